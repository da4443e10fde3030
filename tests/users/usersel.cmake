kerovan_qtest(users_usersel_tests tests/users/test_frmusersel.cpp)
