# Runs one scenario through the game headless, in a fresh data directory, and checks the exit code
# and, when given, that the output equals an expected file, that two runs agree, and that the
# screenshots it should write are there.
#   -DINKLEAP=... -DWORK=... [-DSCRIPT=FILE] [-DARGS=a;b] [-DEXPECT_EXIT=N] [-DEXPECT_OUTPUT=FILE]
#   [-DTWICE=ON] [-DSHOTS=a.png;b.png]
# Screenshots with relative names go into WORK/<run>/shots.

if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

function(run_once tag out_var)
  file(REMOVE_RECURSE ${WORK}/${tag})
  file(MAKE_DIRECTORY ${WORK}/${tag})
  set(command ${INKLEAP})
  if(DEFINED SCRIPT)
    list(APPEND command --script ${SCRIPT})
  endif()
  list(APPEND command ${ARGS} --data-dir ${WORK}/${tag}/data --seed 7 --screenshots ${WORK}/${tag}/shots)
  execute_process(
    COMMAND ${command}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT code EQUAL EXPECT_EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  foreach(shot ${SHOTS})
    set(file ${WORK}/${tag}/shots/${shot})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "no screenshot ${file}\nstderr:\n${err}")
    endif()
    file(SIZE ${file} bytes)
    if(bytes LESS 1000)
      message(FATAL_ERROR "screenshot ${file} is only ${bytes} bytes")
    endif()
  endforeach()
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
