# Runs the synthesizer into a scratch folder and fails unless its sounds and the committed ones
# are the same files with the same bytes. Inputs: TOOL, OUT, DATA.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "soundsynth failed: ${result}")
endif()

file(GLOB_RECURSE made RELATIVE "${OUT}" "${OUT}/Sounds/*.wav")
file(GLOB_RECURSE committed RELATIVE "${DATA}" "${DATA}/Sounds/*.wav")
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "The sounds differ in name.\n made: ${made}\n committed: ${committed}\n"
                      "Run soundsynth <repository>/data to refresh them.")
endif()
foreach(sound IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${sound}" "${DATA}/${sound}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${sound} differs from what soundsynth makes; run soundsynth <repository>/data")
  endif()
endforeach()
list(LENGTH made count)
message(STATUS "${count} sounds match")
