list(APPEND KEROVAN_UI_SOURCES
  src/shell/ui/Pixmaps.cpp
)
