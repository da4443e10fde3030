list(APPEND KEROVAN_CORE_SOURCES
  src/practice/engine/LineReader.h src/practice/engine/LineReader.cpp
  src/practice/engine/PracticeFiles.h src/practice/engine/PracticeFiles.cpp
  src/practice/engine/LongCatalogue.h src/practice/engine/LongCatalogue.cpp
)
