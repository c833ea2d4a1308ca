#pragma once
// Where the program finds its data folder and where it saves documents,
// decided by what lies around the program file.
//
// Portable: the program was unpacked or built into a folder of its own,
// with DatenA beside it (the build folder, the Windows zip). The data
// folder is that DatenA and documents are saved beside the program; where
// that folder may not be written, in the user's documents folder.
//
// Installed: the program lies in PREFIX/bin of a system installation (the
// Debian package), with no DatenA beside it but PREFIX/share/
// varerazezidedev/DatenA; or the Windows setup put it into the user's
// programs folder with DatenA beside it and the setup's mark, the file
// `installedMarkName`, beside it too. The program folder is not one the
// user looks into: documents go into the user's documents folder.

#include <string>

#include "platform/Platform.h"

namespace varerazezidedev {

// The file the Windows setup writes beside the programs it installs (and
// its uninstaller removes): a short German note that says so. The setup's
// script (packaging/windows/Setup.nsi) and its build rule
// (backends/win32/CMakeLists.txt) name it too.
constexpr const char* installedMarkName = "Installiert.txt";

struct ProgramLayout {
    bool installed = false;
    std::string dataFolder;  // the DatenA folder, UTF-8, with trailing separator
};

// The layout of a program in `programFolder` (UTF-8, with trailing
// separator).
ProgramLayout findProgramLayout(const std::string& programFolder);

}  // namespace varerazezidedev
