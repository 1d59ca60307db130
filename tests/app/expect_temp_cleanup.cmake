# Starts EXE headless on a data folder FRESH holding a temp file left by an interrupted write
# and a file that only looks like one; fails unless the first is gone and the second kept.
file(REMOVE_RECURSE ${FRESH})
file(WRITE ${FRESH}/.save.json.tmp-Ab12yZ "half a save")
file(WRITE ${FRESH}/save.json.tmp-Ab12yZ "the player's own file")
execute_process(COMMAND ${EXE} --headless --frames 1 --data-dir ${FRESH} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
if(EXISTS ${FRESH}/.save.json.tmp-Ab12yZ)
  message(FATAL_ERROR "the leftover temp file is still there\nstderr: ${err}")
endif()
if(NOT EXISTS ${FRESH}/save.json.tmp-Ab12yZ)
  message(FATAL_ERROR "a file that is not a temp file was removed")
endif()
message(STATUS "${err}")
