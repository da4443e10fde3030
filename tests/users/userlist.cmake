kerovan_gtest(userlist_tests
  tests/users/test_user_list.cpp
)
