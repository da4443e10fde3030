list(APPEND KEROVAN_CORE_SOURCES
  src/shell/engine/UserRecords.h src/shell/engine/UserRecords.cpp
)
