kerovan_gtest(hangul_composer_tests
  tests/hangul/test_composer.cpp
)
