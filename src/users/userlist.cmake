list(APPEND KEROVAN_CORE_SOURCES
  src/users/engine/UserList.h src/users/engine/UserList.cpp
)
