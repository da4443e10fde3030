list(APPEND KEROVAN_CORE_SOURCES
  src/core/Clock.h src/core/Clock.cpp
  src/core/Random.h
  src/core/SettingsStore.h
  src/core/LegacyNumbers.h src/core/LegacyNumbers.cpp
  src/core/Cp949.h src/core/Cp949.cpp
)
