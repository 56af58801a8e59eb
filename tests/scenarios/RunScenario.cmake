# Runs one scenario script through the game headless, in a fresh data directory, and checks the
# exit code and, when given, that the output equals an expected file or that two runs agree.
#   -DINKLEAP=... -DSCRIPT=... -DWORK=... [-DEXPECT_EXIT=N] [-DEXPECT_OUTPUT=FILE] [-DTWICE=ON]

if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

function(run_once tag out_var)
  file(REMOVE_RECURSE ${WORK}/${tag})
  file(MAKE_DIRECTORY ${WORK}/${tag})
  execute_process(
    COMMAND ${INKLEAP} --script ${SCRIPT} --data-dir ${WORK}/${tag}/data --seed 7
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT code EQUAL EXPECT_EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_once(first output)
if(DEFINED EXPECT_OUTPUT)
  file(READ ${EXPECT_OUTPUT} expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECT_OUTPUT}\n--- got:\n${output}\n--- expected:\n${expected}")
  endif()
endif()
if(TWICE)
  run_once(second again)
  if(NOT output STREQUAL again)
    message(FATAL_ERROR "two runs with the same seed differ\n--- first:\n${output}\n--- second:\n${again}")
  endif()
endif()
