list(APPEND KEROVAN_UI_SOURCES
  src/practice/ui/PracticeInput.h src/practice/ui/PracticeInput.cpp
)
