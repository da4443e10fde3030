kerovan_qtest(practice_input_tests
  tests/practice/test_input.cpp
)
