# The folders' order has one hole that the header roots of
# FolderHeaders.cmake cannot close: a quoted include is looked for beside
# the including file first, so `#include "../form/FormValues.h"` written in
# calendar/ finds the form's header however the libraries are linked. This
# check refuses every include whose path climbs with "..": a header of
# another folder is named from the top ("form/FormValues.h"), where the
# header roots decide whether it may be seen.
#
# cmake -DROOT=<tree> -DFOLDERS=<a,b,...> [-DSTAMP=<file>] -P IncludeClimbs.cmake
# looks at every C and C++ file under the folders of ROOT, names each
# climbing include with its file and fails; without one it touches STAMP.

if(NOT ROOT OR NOT FOLDERS)
  message(FATAL_ERROR "IncludeClimbs.cmake needs ROOT and FOLDERS")
endif()

string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(climbs "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp
       ${ROOT}/${folder}/*.c ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.cc)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include ${includes})
      if(include MATCHES "include[ \t]*[<\"]([^\">]*)[\">]")
        set(path "${CMAKE_MATCH_1}")
        if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)")
          file(RELATIVE_PATH shown ${ROOT} ${file})
          string(STRIP "${include}" include)
          list(APPEND climbs "  ${shown}: ${include}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(climbs)
  string(REPLACE ";" "\n" climbs "${climbs}")
  message(FATAL_ERROR "An include climbs out of its folder with \"..\"; name the header from the "
                      "top of the tree (\"form/FormValues.h\") instead:\n${climbs}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
