list(APPEND KEROVAN_CORE_SOURCES
  src/practice/engine/ShortLevels.h src/practice/engine/ShortLevels.cpp
  src/practice/engine/LongPages.h src/practice/engine/LongPages.cpp
)
