list(APPEND KEROVAN_UI_SOURCES
  src/shell/ui/placeholder.cpp
)
