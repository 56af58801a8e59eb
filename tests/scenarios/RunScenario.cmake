# Runs one scenario through the game headless, in a fresh data directory, and checks the exit code
# and, when given, that the output equals an expected file, that two runs agree, and that the
# screenshots it should write are there (once every start has run). With AGAIN the game is started
# a second time over the same data directory with that script (a restart of the game), its output
# following the first run's; SQL is run on the progress store between the two starts (sqlite3), as
# an outside change would be.
#   -DINKLEAP=... -DWORK=... [-DSCRIPT=FILE] [-DARGS=a;b] [-DEXPECT_EXIT=N] [-DEXPECT_OUTPUT=FILE]
#   [-DTWICE=ON] [-DSHOTS=a.png;b.png] [-DAGAIN=FILE [-DSQL=STATEMENTS -DSQLITE3=PROGRAM]]
#   [-DPREFS=REGEX]
# With PREFS a `dump prefs` line keeps only the keys matching REGEX before it is compared, so keys
# that other features store do not change the expected output.
# Screenshots with relative names go into WORK/<run>/shots. With -DWRITE_OUTPUT=FILE the output
# (after PREFS) is also written to FILE, to make or renew an expected file.

if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

# One start of the game with `script` over WORK/<tag>/data.
function(run_game tag script out_var)
  set(command ${INKLEAP})
  if(script)
    list(APPEND command --script ${script})
  endif()
  list(APPEND command ${ARGS} --data-dir ${WORK}/${tag}/data --seed 7 --screenshots ${WORK}/${tag}/shots)
  execute_process(
    COMMAND ${command}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT code EQUAL EXPECT_EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
endfunction()

# The screenshots the scenario should write, once every start of the game has run.
function(check_shots tag)
  foreach(shot ${SHOTS})
    set(file ${WORK}/${tag}/shots/${shot})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "no screenshot ${file}\nstderr:\n${last_err}")
    endif()
    file(SIZE ${file} bytes)
    if(bytes LESS 1000)
      message(FATAL_ERROR "screenshot ${file} is only ${bytes} bytes")
    endif()
  endforeach()
endfunction()

function(run_once tag out_var)
  file(REMOVE_RECURSE ${WORK}/${tag})
  file(MAKE_DIRECTORY ${WORK}/${tag})
  run_game(${tag} "${SCRIPT}" out)
  if(DEFINED AGAIN)
    if(DEFINED SQL)
      execute_process(COMMAND ${SQLITE3} ${WORK}/${tag}/data/prefs.sqlite3 "${SQL}"
        RESULT_VARIABLE code ERROR_VARIABLE err)
      if(NOT code EQUAL 0)
        message(FATAL_ERROR "sqlite3 failed (${code}) on ${WORK}/${tag}/data/prefs.sqlite3:\n${err}")
      endif()
    endif()
    run_game(${tag} ${AGAIN} again)
    string(APPEND out "${again}")
  endif()
  check_shots(${tag})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# `text` with every `dump prefs` line (a JSON object that is not a `dump level` line) cut down to
# the keys matching PREFS.
function(filter_prefs text out_var)
  set(result "")
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    if(line MATCHES "^{" AND NOT line MATCHES "^{\"mode\":")
      string(JSON count LENGTH "${line}")
      set(kept "")
      if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
          string(JSON key MEMBER "${line}" ${i})
          if(key MATCHES "${PREFS}")
            string(JSON value GET "${line}" "${key}")
            string(JSON type TYPE "${line}" "${key}")
            if(type STREQUAL "STRING")
              set(value "\"${value}\"")
            endif()
            list(APPEND kept "\"${key}\":${value}")
          endif()
        endforeach()
      endif()
      list(JOIN kept "," kept)
      set(line "{${kept}}")
    endif()
    string(APPEND result "${line}\n")
  endwhile()
  set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

run_once(first output)
if(DEFINED PREFS)
  filter_prefs("${output}" output)
endif()
if(DEFINED WRITE_OUTPUT)
  file(WRITE ${WRITE_OUTPUT} "${output}")
endif()
if(DEFINED EXPECT_OUTPUT)
  file(READ ${EXPECT_OUTPUT} expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECT_OUTPUT}\n--- got:\n${output}\n--- expected:\n${expected}")
  endif()
endif()
if(TWICE)
  run_once(second again)
  if(DEFINED PREFS)
    filter_prefs("${again}" again)
  endif()
  if(NOT output STREQUAL again)
    message(FATAL_ERROR "two runs with the same seed differ\n--- first:\n${output}\n--- second:\n${again}")
  endif()
endif()
