kerovan_gtest(practice_files_tests
  tests/practice/test_practice_files.cpp
  tests/practice/test_long_catalogue.cpp
)
