# varerazezidedev-tabelle --ortsname BERLIN --breitengrad 52.3100 --laengengrad 13.2400
# writes BERLIN.RTF into the current folder and says where.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} --ortsname BERLIN --breitengrad 52.3100 --laengengrad 13.2400
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${err}")
endif()
if(NOT EXISTS ${WORK}/BERLIN.RTF)
  message(FATAL_ERROR "no BERLIN.RTF in ${WORK}; output: ${out}")
endif()
if(NOT out MATCHES "speichere: BERLIN.RTF\n.*/BERLIN.RTF\n$")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
execute_process(COMMAND ${PROGRAM} --laengengrad 13,24 WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "^Achtung bei --laengengrad !")
  message(FATAL_ERROR "a refused input must exit 1 with its message, got ${status}: ${err}")
endif()
execute_process(COMMAND ${PROGRAM} --gibtesnicht WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                ERROR_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "an unknown option must exit 2, got ${status}")
endif()
