# Runs EXE with ARGS and fails unless it exits with WANT and prints a message on stderr.
execute_process(COMMAND ${EXE} ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL WANT)
  message(FATAL_ERROR "exit code ${rc}, wanted ${WANT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(err STREQUAL "")
  message(FATAL_ERROR "exit code ${rc} but no message on stderr")
endif()
message(STATUS "exit ${rc}: ${err}")
