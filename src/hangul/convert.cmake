list(APPEND KEROVAN_CORE_SOURCES
  src/hangul/clsConvert.h src/hangul/clsConvert.cpp
)
