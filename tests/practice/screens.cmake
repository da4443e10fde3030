kerovan_qtest(practice_short_screen_tests tests/practice/test_short_screen.cpp
  tests/practice/PracticeScreenFixture.h)
kerovan_qtest(practice_long_screen_tests tests/practice/test_long_screen.cpp
  tests/practice/PracticeScreenFixture.h)
