# The year-table dump of the checked build against the normal build's: the
# sanitizers and the checked build's optimisation must not move a single
# bit of a rise or set.
# cmake -DNORMAL=<dump> -DCHECKED=<dump> -DWORK=<folder> -P CompareYearTables.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(build NORMAL CHECKED)
  execute_process(COMMAND ${${build}} OUTPUT_FILE ${WORK}/year-tables-${build}.txt
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${build}} ended with ${status}")
  endif()
endforeach()
file(SIZE ${WORK}/year-tables-NORMAL.txt size)
if(size LESS 100000)
  message(FATAL_ERROR "the normal build's dump has only ${size} bytes")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/year-tables-NORMAL.txt
                        ${WORK}/year-tables-CHECKED.txt RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the year tables of the checked and the normal build differ: "
                      "${WORK}/year-tables-NORMAL.txt, ${WORK}/year-tables-CHECKED.txt")
endif()
message(STATUS "year tables identical: ${size} bytes")
