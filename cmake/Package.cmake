# The Debian package: `cpack -G DEB` in the build folder. The program goes to /usr/lib/kerovan with
# the launcher /usr/bin/kerovan. Library dependencies come from dpkg-shlibdeps; what the program
# loads at run time without linking it is listed by hand.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kerovan")
set(CPACK_PACKAGE_VENDOR "The Kerovan developers")
set(CPACK_PACKAGE_CONTACT "The Kerovan developers <kerovan@kerovan.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing tutor for Korean (two-set Hangul) and English")
set(CPACK_PACKAGE_DESCRIPTION
    "Kerovan leads a learner from key positions to whole texts: a key drill on an on-screen
keyboard with finger hints, short-sentence practice level by level, long-text practice scored in
strokes per minute and accuracy, a word-shooting game, a 14-day progress chart, guide pages, an
editor for your own material, and up to eight learners. It composes Hangul itself, so no input
method is needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt 6, libhangul, the C++ runtime: whatever the executable links; PulseAudio's client library
# (libpulse0): what the sound module, for servers the program cannot talk to itself, links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time: the letters of every screen (fonts-nanum-coding), the Korean captions of the
# standard buttons (qt6-translations-l10n), the SVG image and icon plugins (libqt6svg6) and the
# X11 platform plugin (libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-nanum-coding, qt6-translations-l10n, libqt6svg6, libqt6gui6")
# The word lists of the adaptive course's lines; without them the program's own words serve.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-ko, hunspell-en-us")

include(CPack)
