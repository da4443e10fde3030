list(APPEND KEROVAN_BENCH_SOURCES bench_line_matcher.cpp)
