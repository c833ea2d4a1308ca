#include "platform/ProgramLayout.h"

#include "platform/FileNames.h"

namespace varerazezidedev {
namespace {

const std::string dataFolderName = "DatenA";
// The setup's mark is a note of a few lines.
constexpr std::size_t longestMarkFile = 64 * 1024;

// PREFIX/share/varerazezidedev/DatenA, seen from PREFIX/bin/.
std::string installedDataFolder(const std::string& programFolder) {
    return programFolder + ".." + pathSeparator + "share" + pathSeparator + "varerazezidedev" +
           pathSeparator + dataFolderName + pathSeparator;
}

}  // namespace

ProgramLayout findProgramLayout(const std::string& programFolder) {
    const std::string besideProgram = programFolder + dataFolderName + pathSeparator;
    if (isFolder(besideProgram)) {
        std::string mark;
        const FileRead read = readWholeFile(programFolder + installedMarkName, longestMarkFile, mark);
        return {read == FileRead::Read, besideProgram};
    }
    const std::string installed = installedDataFolder(programFolder);
    if (isFolder(installed)) return {true, installed};
    // Neither: the program's own folder, where the help and the map then
    // show that their files are missing.
    return {false, besideProgram};
}

}  // namespace varerazezidedev
