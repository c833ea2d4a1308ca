#pragma once
// The arguments of a console program as UTF-8.

#include <string>
#include <vector>

namespace varerazezidedev {

// The arguments after the program's name, in UTF-8. On Linux they are taken
// as they are; on Windows they are read from the wide command line, since
// argv holds them in the ANSI code page, which loses every character it
// lacks.
std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace varerazezidedev
