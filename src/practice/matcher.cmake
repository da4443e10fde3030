list(APPEND KEROVAN_CORE_SOURCES
  src/practice/engine/LineMatcher.h src/practice/engine/LineMatcher.cpp
)
