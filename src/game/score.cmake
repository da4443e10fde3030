list(APPEND KEROVAN_CORE_SOURCES
  src/game/engine/ScoreTable.h src/game/engine/ScoreTable.cpp
)
