#pragma once
// The arguments of a console program as UTF-8, and a console that shows
// UTF-8 output.

#include <string>
#include <vector>

namespace varerazezidedev {

// The arguments after the program's name, in UTF-8. On Linux they are taken
// as they are; on Windows they are read from the wide command line, since
// argv holds them in the ANSI code page.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Makes the console show UTF-8 text as such (the Windows console shows its
// OEM code page otherwise); nothing to do on Linux.
void prepareUtf8Console();

}  // namespace varerazezidedev
