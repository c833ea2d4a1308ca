# Copies the time-zone database that the Windows program reads beside it:
# every zone and every other name of one that SOURCE/tzdata.zi lists (the
# names the program accepts), each as a file of its own (Windows has no
# links), and tzdata.zi itself. The posix/ and right/ trees and the files
# that are no zones stay behind.
#
#   cmake -DSOURCE=/usr/share/zoneinfo -DDEST=<bin>/DatenA/zoneinfo -P CopyZoneInfo.cmake
if(NOT EXISTS "${SOURCE}/tzdata.zi")
  message(FATAL_ERROR "No time-zone database in ${SOURCE} (Debian: apt-get install tzdata)")
endif()
file(REMOVE_RECURSE "${DEST}")
file(STRINGS "${SOURCE}/tzdata.zi" lines REGEX "^[ZL] ")
configure_file("${SOURCE}/tzdata.zi" "${DEST}/tzdata.zi" COPYONLY)
set(count 0)
foreach(line IN LISTS lines)
  string(REPLACE " " ";" words "${line}")
  list(GET words 0 kind)
  if(kind STREQUAL "Z")
    list(GET words 1 name)
  else()
    list(GET words 2 name)
  endif()
  # configure_file reads through a link and writes the zone's own bytes.
  configure_file("${SOURCE}/${name}" "${DEST}/${name}" COPYONLY)
  math(EXPR count "${count} + 1")
endforeach()
message(STATUS "Copied ${count} zones from ${SOURCE} to ${DEST}")
