kerovan_gtest(records_tests
  tests/shell/test_user_records.cpp
)
