kerovan_gtest(store_tests
  tests/core/test_ini_settings_store.cpp
)
