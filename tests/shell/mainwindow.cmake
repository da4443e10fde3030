kerovan_qtest(shell_mainwindow_tests tests/shell/test_mdimain.cpp tests/shell/ShellTestSupport.h)
