# cmake -DEXECUTABLE=... -DVERSION=... -P check_command_line.cmake: the program, started with an
# empty environment (no display, no platform), answers --help and --version, and without them
# says in one line that it has no display and ends with status 1.
set(failures 0)
macro(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Only the sanitizers' options, when a sanitizer build is tested, are passed on.
set(keep)
foreach(name ASAN_OPTIONS UBSAN_OPTIONS)
  if(DEFINED ENV{${name}})
    list(APPEND keep "${name}=$ENV{${name}}")
  endif()
endforeach()

macro(run)
  execute_process(COMMAND env -i ${keep} "${EXECUTABLE}" ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
endmacro()

run(--help)
if(NOT status EQUAL 0 OR NOT out MATCHES "--help" OR NOT out MATCHES "--version" OR err)
  fail("kerovan --help: status ${status}, output [${out}], errors [${err}]")
endif()
# The help in the interface's language: Korean without a language (C), English for an English
# desktop, and --lang wins over the desktop.
foreach(case "LANG=C|--help|^사용법: kerovan" "LANG=en_US.UTF-8|--help|^Usage: kerovan"
        "LANG=ko_KR.UTF-8|--help|^사용법:" "LANG=de_DE.UTF-8|--help|^Usage:"
        "LANG=en_US.UTF-8|--lang;ko;--help|^사용법:" "LANG=ko_KR.UTF-8|--lang=en;--help|^Usage:"
        "LANGUAGE=ko:en+LANG=en_US.UTF-8|--help|^사용법:")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 locale)
  string(REPLACE "+" ";" locale "${locale}")
  list(GET parts -1 expected)
  list(LENGTH parts count)
  math(EXPR last "${count} - 2")
  list(SUBLIST parts 1 ${last} arguments)
  string(REPLACE ";" " " shown_arguments "${arguments}")
  execute_process(COMMAND env -i ${keep} ${locale} HOME=${CMAKE_CURRENT_BINARY_DIR}/no-home
                          "${EXECUTABLE}" ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT status EQUAL 0 OR NOT out MATCHES "${expected}" OR NOT out MATCHES "--lang")
    fail("${locale} kerovan ${shown_arguments}: status ${status}, output [${out}], errors [${err}]")
  endif()
endforeach()

foreach(option -h --help)
  run(-platform xcb ${option})
  if(NOT status EQUAL 0)
    fail("kerovan -platform xcb ${option}: status ${status}, errors [${err}]")
  endif()
endforeach()

run(--version)
if(NOT status EQUAL 0 OR NOT out STREQUAL "kerovan ${VERSION}\n" OR err)
  fail("kerovan --version: status ${status}, output [${out}], errors [${err}]")
endif()

run()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines line_count)
if(NOT status EQUAL 1 OR out OR NOT line_count EQUAL 1 OR NOT err MATCHES "^kerovan: .*DISPLAY")
  fail("kerovan without a display: status ${status}, output [${out}], errors [${err}]")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} problem(s) with the command line of ${EXECUTABLE}")
endif()
message(STATUS "--help, --version and no display answered")
