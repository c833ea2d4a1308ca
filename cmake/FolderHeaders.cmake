# The order of the folders, held by the compiler: a library sees the headers
# of its own folder and of the folders of the libraries it links, and no
# others. Each folder gets an include root of its own in the build tree that
# holds a link to that folder alone (build/folder-headers/calendar/calendar
# -> calendar/), so "calendar/YearTable.h" is found from calendar/ and from
# everything that links the calendar library, and "form/MainForm.h" from
# calendar/ finds no file: the build fails on an include that points up.
#
# varerazezidedev_folder_headers(TARGET FOLDER): TARGET's headers are those
# of FOLDER (relative to the source tree: "solar", "backends/gtk"), for it
# and for whatever links it.
function(varerazezidedev_folder_headers target folder)
  string(REPLACE "/" "_" rootName "${folder}")
  set(root ${CMAKE_BINARY_DIR}/folder-headers/${rootName})
  set(link ${root}/${folder})
  if(NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
