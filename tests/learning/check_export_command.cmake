# Runs "kerovan --export-stats" as a learner would, without a display, against a store and a
# learner file of its own: the current learner to standard output, a learner by name to a file,
# and an unknown learner, which must fail with a message naming them.
#   cmake -DEXECUTABLE=... -DWORK=... -P check_export_command.cmake
file(REMOVE_RECURSE "${WORK}")
set(id "0f5c2a4e-8b1d-4c3e-9a7f-2d6b8e1c4a90")
file(WRITE "${WORK}/config/Kerovan2/Kerovan2.ini"
  "[CurrentUser]\nName=가람\n\n[user1]\nName=가람\nIsKorean=True\nRecordId=${id}\n\n"
  "[user2]\nName=Nabi\nIsKorean=False\n")
file(WRITE "${WORK}/data/Kerovan2/learners/${id}.txt"
  "Kerovan learner record 1\n[Keys.Korean]\n81 20 2 18 250.5 3 20\n[Wrong.Korean]\n81 87 2\n"
  "[Course]\nKorean.Unlocked 8\nend\n")

function(run_kerovan)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config
            XDG_DATA_HOME=${WORK}/data ${EXECUTABLE} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_kerovan(--export-stats -)
# execute_process gives CR LF as LF.
if(NOT status EQUAL 0 OR NOT out MATCHES "^language,key,presses,misses,accuracy_percent,mean_ms,most_frequent_wrong_key\r?\nKorean,ㅂ,20,2,90[.]0,251,ㅈ\r?\n$")
  message(FATAL_ERROR "export of the current learner: status ${status}\n${out}\n${err}")
endif()

run_kerovan(--export-stats "${WORK}/nabi.csv" --user Nabi)
file(READ "${WORK}/nabi.csv" csv)
string(REGEX MATCHALL "\n" lines "${csv}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR NOT csv MATCHES "^language,key," OR NOT count EQUAL 1)
  message(FATAL_ERROR "export of a learner without a record: status ${status}\n${csv}\n${err}")
endif()

run_kerovan(--export-stats - --user 아무개)
if(status EQUAL 0 OR NOT err MATCHES "아무개" OR NOT out STREQUAL "")
  message(FATAL_ERROR "an unknown learner: status ${status}\n${out}\n${err}")
endif()

# Nothing was made or changed but the exported file.
file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/*")
list(SORT made)
set(expected "config/Kerovan2/Kerovan2.ini;data/Kerovan2/learners/${id}.txt;nabi.csv")
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "files after the exports: ${made}")
endif()
