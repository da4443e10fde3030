kerovan_gtest(score_tests
  tests/game/test_score_table.cpp
)
