# Installed, the program keeps DATA/, README/ and its sound module beside it in its own folder, reached through a
# link in bin/. A read-only program folder makes it work on a per-user copy of DATA
# (~/.local/share/Kerovan2/DATA), made at its first start.
include(GNUInstallDirs)

set(KEROVAN_INSTALL_DIR "lib/kerovan" CACHE STRING
    "The program folder (the executable with DATA/ and README/), relative to the prefix")
set(KEROVAN_APPSTREAM_ID "org.kerovan.Kerovan")

install(TARGETS kerovan RUNTIME DESTINATION ${KEROVAN_INSTALL_DIR})
# The sound module, loaded from the executable's folder at the first sound when the program's own
# client cannot talk to the sound server.
if(TARGET kerovan_sound)
  install(TARGETS kerovan_sound LIBRARY DESTINATION ${KEROVAN_INSTALL_DIR})
endif()
install(DIRECTORY DATA/ DESTINATION ${KEROVAN_INSTALL_DIR}/DATA
        PATTERN ".keep" EXCLUDE PATTERN ".gitattributes" EXCLUDE)
install(DIRECTORY README/ DESTINATION ${KEROVAN_INSTALL_DIR}/README)

# The launcher on the PATH: a relative link, so the tree can be moved as a whole (DESTDIR, a
# package's staging folder). The program finds its folder through the resolved executable.
file(RELATIVE_PATH _kerovan_link_target "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${KEROVAN_INSTALL_DIR}/kerovan")
install(CODE "
  set(_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kerovan\")
  message(STATUS \"Installing: \${_link} -> ${_kerovan_link_target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"${_kerovan_link_target}\" \"\${_link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kerovan\")
")
unset(_kerovan_link_target)

# The desktop: menu entry, icon in the hicolor theme, AppStream metainfo for software centres.
install(FILES resources/kerovan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/images/kerovan-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kerovan.svg)
install(FILES resources/${KEROVAN_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
