# Run after gtest_discover_tests has written a program's test lists (cmake -P, with CARPETA and
# PROGRAMA): removes the rule that shows a test as skipped when "[  SKIPPED ]" is in its output.
# GoogleTest prints that for every test of a suite whose set-up failed, and the rule wins over
# the exit code, so the run would be green; a skip is told by SKIP_RETURN_CODE alone.
set(regla [=[SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==] ]=])
file(GLOB todas "${CARPETA}/*_tests.cmake")
set(listas)
foreach(f IN LISTS todas)
  get_filename_component(nombre "${f}" NAME)
  if(nombre MATCHES "^${PROGRAMA}\\[[0-9]+\\]_tests\\.cmake$")
    list(APPEND listas "${f}")
  endif()
endforeach()
if(NOT listas)
  message(FATAL_ERROR "No test list of ${PROGRAMA} in ${CARPETA}")
endif()
foreach(lista IN LISTS listas)
  file(READ "${lista}" texto)
  string(FIND "${texto}" "add_test(" hayPruebas)
  string(FIND "${texto}" "${regla}" hayRegla)
  if(hayPruebas GREATER -1 AND hayRegla EQUAL -1)
    # A CMake that writes the rule otherwise: better to stop than to let it stand unseen.
    message(FATAL_ERROR "${lista}: the output skip rule is not where it is looked for")
  endif()
  string(REPLACE "${regla}" "" texto "${texto}")
  file(WRITE "${lista}" "${texto}")
endforeach()
