#pragma once
// The arguments of a console program as UTF-8, and a console that shows
// UTF-8 output.

#include <string>
#include <vector>

namespace varerazezidedev {

// The arguments after the program's name, in UTF-8. On Linux they are taken
// as they are; on Windows they are read from the wide command line, since
// argv holds them in the ANSI code page, which loses every character it
// lacks.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// For its lifetime the console shows UTF-8 text as such (the Windows console
// shows its OEM code page otherwise); the console's own code page is given
// back at the end, so the window the program ran in is as it was. Nothing to
// do on Linux.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned int previousCodePage_ = 0;  // 0: nothing to give back
};

}  // namespace varerazezidedev
