# The README's calendar (also with a reminder) and spreadsheet examples, of the program's own times
# and of the published ones: the lines it shows are the lines the companion
# writes for its entries.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${README} readme)
foreach(format ics csv ganztags erinnerung)
  set(options --format ${format})
  set(folder "")
  if(format STREQUAL ganztags)
    set(options --format ics --ganztags)
  elseif(format STREQUAL erinnerung)
    set(options --format ics --erinnerung 10)
  endif()
  if(format STREQUAL ganztags OR format STREQUAL erinnerung)
    file(MAKE_DIRECTORY ${WORK}/${format})
    set(folder --ordner ${WORK}/${format})
  endif()
  execute_process(COMMAND ${PROGRAM} --ortsname MÜNCHEN --jahr 2026 --breitengrad 48.0814
                          --laengengrad 11.3431 ${options} ${folder}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${options}: exit status ${status}: ${err}")
  endif()
endforeach()
execute_process(COMMAND ${PROGRAM} --ortsname MÜNCHEN --jahr 2026 --breitengrad 48.0814
                        --laengengrad 11.3431 --format csv --horizont amtlich
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--horizont amtlich: exit status ${status}: ${err}")
endif()
file(READ ${WORK}/MÜNCHEN.ics calendar)
file(READ ${WORK}/ganztags/MÜNCHEN.ics allDay)
file(READ ${WORK}/erinnerung/MÜNCHEN.ics reminder)
file(READ ${WORK}/MÜNCHEN.csv spreadsheet)
file(READ ${WORK}/MÜNCHEN-amtlich.csv published)
# The note of the last year's events that a calendar cannot hold.
execute_process(COMMAND ${PROGRAM} --ortsname HONOLULU --jahr 9999 --breitengrad 21.1824
                        --laengengrad 157.5130 --west --zeitzone -10 --format ics
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE leftOut)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "HONOLULU 9999: exit status ${status}: ${leftOut}")
endif()

# `lines` must stand in the README and in the file's content, line after
# line (the line ends of the files are checked by the unit tests).
function(expect_shown content lines)
  string(FIND "${readme}" "${lines}" inReadme)
  string(REPLACE "\r" "" written "${${content}}")
  string(FIND "${written}" "${lines}" inFile)
  if(inReadme EQUAL -1 OR inFile EQUAL -1)
    message(FATAL_ERROR "README ${inReadme}, ${content} ${inFile}: \"${lines}\"")
  endif()
endfunction()

expect_shown(calendar "DTSTART:20261222T070755Z\nDTEND:20261222T070855Z\nSUMMARY:Sonnenaufgang 8:07:55\n")
expect_shown(calendar "DTSTART:20261222T151636Z\nDTEND:20261222T151736Z\nSUMMARY:Sonnenuntergang 16:16:36\n")
expect_shown(calendar "DTSTART:20260621T031944Z\nDTEND:20260621T032044Z\nSUMMARY:Sonnenaufgang 5:19:44\n")
expect_shown(allDay "DTSTART;VALUE=DATE:20261222\nDTEND;VALUE=DATE:20261223\nSUMMARY:SA 8:07:55 · SU 16:16:36\n")
expect_shown(reminder "TRANSP:TRANSPARENT\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT10M\nDESCRIPTION:Sonnenaufgang um 8:07:55 in 10 Minuten\nEND:VALARM\nEND:VEVENT\n")
expect_shown(leftOut "kann:\n  Sonnenuntergang am 31.12.9999\n")
expect_shown(spreadsheet "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Tageslänge\n")
expect_shown(spreadsheet "21.06.2026;Sonntag;5:19:44;21:11:19;15:51:35\n")
expect_shown(spreadsheet "22.12.2026;Dienstag;8:07:55;16:16:36;8:08:41\n")
expect_shown(published "21.06.2026;Sonntag;5:13:27;21:17:36;16:04:09\n")
expect_shown(published "22.12.2026;Dienstag;8:01:43;16:22:48;8:21:05\n")
file(REMOVE_RECURSE ${WORK})
