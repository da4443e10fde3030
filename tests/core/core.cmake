kerovan_gtest(core_tests
  tests/core/test_legacy_numbers.cpp
  tests/core/test_cp949.cpp
)
