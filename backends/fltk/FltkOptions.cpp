#include "backends/fltk/FltkOptions.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace varerazezidedev {
namespace {

namespace fs = std::filesystem;

// Where FLTK 1.3 keeps the preferences of its own options on Linux: the
// user's and the system's.
std::vector<fs::path> fltkPreferencesFiles() {
    std::vector<fs::path> files;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') files.push_back(fs::path(home) / ".fltk");
    files.push_back("/etc/fltk");
    for (fs::path& folder : files) folder = folder / "fltk.org" / "fltk.prefs";
    return files;
}

// The file and the folders above it (up to its top folder, ".fltk" or
// "fltk") that do not exist now.
std::vector<fs::path> missingParts(const fs::path& file) {
    std::vector<fs::path> missing;
    std::error_code error;
    fs::path part = file;
    for (int level = 0; level < 3; ++level, part = part.parent_path()) {
        if (fs::exists(fs::symlink_status(part, error))) break;
        missing.push_back(part);
    }
    return missing;
}

}  // namespace

void readFltkOptionsLeavingNoFile() {
    std::vector<std::vector<fs::path>> made;
    for (const fs::path& file : fltkPreferencesFiles()) made.push_back(missingParts(file));
    Fl::option(Fl::OPTION_VISIBLE_FOCUS);
    // From the file to its top folder; a folder that has gained anything
    // else meanwhile is not empty and stays.
    std::error_code error;
    for (const std::vector<fs::path>& parts : made) {
        for (const fs::path& part : parts) fs::remove(part, error);
    }
}

}  // namespace varerazezidedev
