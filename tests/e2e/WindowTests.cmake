# The real windows' scenarios, the GTK program's and the Windows program's under wine,
# are test functions of the pytest modules in tests/e2e/: the one list of
# them. This adds one CTest test per scenario, PREFIX and the function's
# name without "test_" (e2e_typing), collected from MODULE when CMake
# configures (again whenever the module changes). A function with
# parameters is a scenario per parameter, its value appended
# (windows_e2e_notice_at_dpi_120 for test_notice_at_dpi[120]).
#
#   varerazezidedev_window_tests(MODULE test_main_window.py PREFIX e2e_
#                                LABELS e2e TIMEOUT 600 ARGUMENTS --program ...)
#
# LAUNCHER: a command that starts pytest (dbus-run-session --, for a D-Bus
# session of the scenario's own).
find_program(PYTEST NAMES pytest-3 pytest REQUIRED)

function(varerazezidedev_window_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "MODULE;PREFIX;LABELS;TIMEOUT" "ARGUMENTS;ENVIRONMENT;LAUNCHER")
  set(folder ${PROJECT_SOURCE_DIR}/tests/e2e)
  set(module ${folder}/${arg_MODULE})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${module})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
                          PYTEST_DISABLE_PLUGIN_AUTOLOAD=1 ${PYTEST} -p no:cacheprovider --collect-only -q -m "not installed" ${module}
                  WORKING_DIRECTORY ${folder}
                  OUTPUT_VARIABLE collected RESULT_VARIABLE status)
  string(REGEX MATCHALL "::test_[A-Za-z0-9_]+(\\[[A-Za-z0-9_.-]+\\])?" scenarios "${collected}")
  if(NOT status EQUAL 0 OR NOT scenarios)
    message(FATAL_ERROR "pytest finds no scenarios in ${module}:\n${collected}")
  endif()
  foreach(scenario ${scenarios})
    string(REPLACE "::test_" "" name ${scenario})
    string(REGEX REPLACE "\\[(.*)\\]$" "_\\1" name "${name}")
    add_test(NAME ${arg_PREFIX}${name}
             COMMAND ${arg_LAUNCHER} ${PYTEST} -p no:cacheprovider -q -rs -s ${module}${scenario} ${arg_ARGUMENTS}
             WORKING_DIRECTORY ${folder})
    set_tests_properties(${arg_PREFIX}${name} PROPERTIES
      LABELS "${arg_LABELS}" TIMEOUT ${arg_TIMEOUT}
      # A skipped scenario (a tool missing) must not pass unseen.
      FAIL_REGULAR_EXPRESSION "[0-9]+ skipped"
      # Only pytest itself: plugins that a machine has installed for other
      # projects (astropy's writes ~/.astropy) are not loaded.
      ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;PYTEST_DISABLE_PLUGIN_AUTOLOAD=1;${arg_ENVIRONMENT}")
  endforeach()
endfunction()
