# Plays the executable in a window without a display and checks its exit status, its closing
# report and the screenshot it saved (the frame-rate readout on, so the interface renderer and
# the font take part). Called by CTest with GAME, SHOT and DATA set.
file(REMOVE "${SHOT}")
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(
  COMMAND "${GAME}" --scene 1 --frames 12 --seed 1 --fps --screenshot "${SHOT}" --screenshot-frame 10 --data-dir "${DATA}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run ended with ${status}:\n${errors}")
endif()
if(NOT output MATCHES "\"frames\":12,[^\n]*\"activeScene\":\"Battle\"")
  message(FATAL_ERROR "unexpected report:\n${output}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}:\n${errors}")
endif()
file(READ "${SHOT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG file")
endif()
