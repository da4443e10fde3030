list(APPEND KEROVAN_CORE_SOURCES
  src/core/IniSettingsStore.h src/core/IniSettingsStore.cpp
)
