# Installed, the executable goes to bin/; README/ and the practice files (DATA/), which are the
# same on every architecture, to share/kerovan/; the sound module to lib/kerovan/ (lib/<arch>/
# where the libraries go there). The program finds those folders relative to its own, so the
# tree can be moved as a whole (DESTDIR, a package's staging folder). An installed program never
# writes its own files: each learner works on a copy of DATA (~/.local/share/Kerovan2/DATA).
include(GNUInstallDirs)

set(KEROVAN_FILES_DIR "${CMAKE_INSTALL_DATADIR}/kerovan" CACHE STRING
    "The folder of README/ and DATA/, relative to the prefix")
set(KEROVAN_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/kerovan" CACHE STRING
    "The folder of the sound module, relative to the prefix")
set(KEROVAN_APPSTREAM_ID "org.kerovan.Kerovan")

# The two folders as the executable reaches them, written into the program (BuildInfo.h).
file(RELATIVE_PATH KEROVAN_FILES_FROM_EXECUTABLE "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${KEROVAN_FILES_DIR}")
file(RELATIVE_PATH KEROVAN_MODULES_FROM_EXECUTABLE "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${KEROVAN_MODULE_DIR}")
configure_file(cmake/BuildInfo.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)
target_include_directories(kerovan_core PUBLIC ${CMAKE_BINARY_DIR}/generated)

install(TARGETS kerovan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, loaded at the first sound when the program's own client cannot talk to the
# sound server.
if(TARGET kerovan_sound)
  install(TARGETS kerovan_sound LIBRARY DESTINATION ${KEROVAN_MODULE_DIR})
endif()
install(DIRECTORY DATA/ DESTINATION ${KEROVAN_FILES_DIR}/DATA
        PATTERN ".keep" EXCLUDE PATTERN ".gitattributes" EXCLUDE)
install(DIRECTORY README/ DESTINATION ${KEROVAN_FILES_DIR}/README)
install(FILES resources/kerovan.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop: menu entry, icon in the hicolor theme, AppStream metainfo for software centres.
install(FILES resources/kerovan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/images/kerovan-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kerovan.svg)
install(FILES resources/${KEROVAN_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
