list(APPEND KEROVAN_BENCH_SOURCES bench_strokes.cpp)
