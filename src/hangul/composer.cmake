list(APPEND KEROVAN_CORE_SOURCES
  src/hangul/HangulComposer.h src/hangul/HangulComposer.cpp
)
