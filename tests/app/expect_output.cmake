# Runs EXE with ARGS in a fresh data folder FRESH and fails unless it exits with WANT and its
# standard output (or STREAM=stderr) matches MATCH and, when REJECT is given, not REJECT.
file(REMOVE_RECURSE ${FRESH})
execute_process(COMMAND ${EXE} ${ARGS} --data-dir ${FRESH} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL WANT)
  message(FATAL_ERROR "exit code ${rc}, wanted ${WANT}\nstdout: ${out}\nstderr: ${err}")
endif()
# Log lines go to standard error: STREAM=stderr checks them instead.
if(STREAM STREQUAL "stderr")
  set(out "${err}")
endif()
if(NOT out MATCHES "${MATCH}")
  message(FATAL_ERROR "stdout does not match '${MATCH}':\n${out}")
endif()
if(DEFINED REJECT AND out MATCHES "${REJECT}")
  message(FATAL_ERROR "stdout matches '${REJECT}':\n${out}")
endif()
message(STATUS "${out}")
