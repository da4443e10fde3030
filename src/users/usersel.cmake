# The user dialog.
list(APPEND KEROVAN_UI_SOURCES
  src/users/ui/frmUserSel.h src/users/ui/frmUserSel.cpp
)
