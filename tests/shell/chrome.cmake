kerovan_gtest(shell_chrome_tests
  tests/shell/test_chrome.cpp
  tests/shell/test_shell_text.cpp
  tests/shell/test_wav_image.cpp
  tests/shell/test_data_folder.cpp
)
