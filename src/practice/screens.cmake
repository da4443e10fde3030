list(APPEND KEROVAN_UI_SOURCES
  src/practice/ui/PracticeFont.h src/practice/ui/PracticeFont.cpp
  src/practice/ui/CheckLabel.h src/practice/ui/CheckLabel.cpp
  src/practice/ui/PracticeKeys.h src/practice/ui/PracticeKeys.cpp
  src/practice/ui/frmShort.h src/practice/ui/frmShort.cpp
  src/practice/ui/frmLong.h src/practice/ui/frmLong.cpp
  src/practice/ui/frmLongSel.h src/practice/ui/frmLongSel.cpp
)
