# The application shell: global state, chrome arithmetic, sounds and start-up (engine), and the
# main window with its helpers, message boxes and start-up chooser (screens).
list(APPEND KEROVAN_CORE_SOURCES
  src/shell/engine/AppState.h
  src/shell/engine/Chrome.h src/shell/engine/Chrome.cpp
  src/shell/engine/DataFolder.h src/shell/engine/DataFolder.cpp
  src/shell/engine/ShellText.h src/shell/engine/ShellText.cpp
  src/shell/engine/WavImage.h src/shell/engine/WavImage.cpp
)
list(APPEND KEROVAN_UI_SOURCES
  src/shell/ui/Helpers.h src/shell/ui/Helpers.cpp
  src/shell/ui/MessageBoxes.h src/shell/ui/MessageBoxes.cpp
  src/shell/ui/Pane.h src/shell/ui/Pane.cpp
  src/shell/ui/PaneFactory.h src/shell/ui/PaneFactory.cpp
  src/shell/ui/PaneHost.h
  src/shell/ui/PictureButton.h src/shell/ui/PictureButton.cpp
  src/shell/ui/PlaceholderPane.h src/shell/ui/PlaceholderPane.cpp
  src/shell/ui/Sound.h src/shell/ui/Sound.cpp
  src/shell/ui/Startup.h src/shell/ui/Startup.cpp
  src/shell/ui/frmSplash.h src/shell/ui/frmSplash.cpp
  src/shell/ui/mdiMain.h src/shell/ui/mdiMain.cpp
)
