kerovan_qtest(shell_mainwindow_tests tests/shell/test_mdimain.cpp tests/shell/ShellTestSupport.h)
kerovan_qtest(shell_splash_tests tests/shell/test_splash.cpp tests/shell/ShellTestSupport.h)
kerovan_qtest(shell_startup_tests tests/shell/test_startup.cpp tests/shell/ShellTestSupport.h)
