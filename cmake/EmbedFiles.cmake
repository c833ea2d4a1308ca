# Writes a C++ header that holds files as byte arrays, for a program that
# must carry them inside itself (the window icon's PNG pictures).
#
#   cmake -DOUTPUT=<header> -DPREFIX=<name> -DFILES=<a;b;...> -DBASE=<folder> -P EmbedFiles.cmake
#
# The header defines <PREFIX>0, <PREFIX>1, ... as unsigned char arrays in
# the order of FILES, and <PREFIX>s[] with {data, size} of each.
set(text "// Made by cmake/EmbedFiles.cmake at build time; do not edit.\n#pragma once\n#include <cstddef>\n\n")
set(index 0)
set(entries "")
foreach(file IN LISTS FILES)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(RELATIVE_PATH name "${BASE}" "${file}")
  string(APPEND text "// ${name}\nstatic const unsigned char ${PREFIX}${index}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    {${PREFIX}${index}, sizeof ${PREFIX}${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND text "struct ${PREFIX}Entry {\n    const unsigned char* data;\n    std::size_t size;\n};\n\n")
string(APPEND text "static const ${PREFIX}Entry ${PREFIX}s[] = {\n${entries}};\n")
file(WRITE "${OUTPUT}" "${text}")
