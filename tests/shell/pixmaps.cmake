kerovan_qtest(shell_pixmaps_tests tests/shell/test_pixmaps.cpp)
kerovan_qtest(shell_resources_tests tests/shell/test_resources.cpp)

# tools/contact-sheet OUT.png [RATIO]: every picture of the shell on one sheet, for looking at.
add_executable(contact-sheet tools/contact-sheet.cpp)
target_link_libraries(contact-sheet PRIVATE kerovan_ui)
