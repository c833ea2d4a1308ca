#include "platform/TimeZoneDatabase.h"

#include <optional>
#include <sstream>

#include "platform/FileNames.h"
#include "platform/Platform.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestZoneName = 255;
constexpr const char* indexFileName = "tzdata.zi";

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-';
}

std::optional<std::string> readZoneFile(const std::string& utf8Path) {
    std::string bytes;
    if (!readWholeFile(utf8Path, bytes)) return std::nullopt;
    return bytes;
}

// Whether the index names the zone: a line "Z name ..." of a zone or
// "L target name" of another name for one.
bool indexNames(const std::string& index, const std::string& name) {
    std::istringstream lines(index);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind, first, second;
        words >> kind >> first >> second;
        if ((kind == "Z" && first == name) || (kind == "L" && second == name)) return true;
    }
    return false;
}

std::string withSeparators(const std::string& name) {
    std::string path = name;
    for (char& c : path) {
        if (c == '/') c = pathSeparator;
    }
    return path;
}

}  // namespace

std::string timeZoneFolder(const std::string& programFolder) {
#ifdef _WIN32
    return programFolder + "DatenA\\zoneinfo\\";
#else
    (void)programFolder;
    return "/usr/share/zoneinfo/";
#endif
}

bool hasZoneNameForm(const std::string& name) {
    if (name.empty() || name.size() > longestZoneName) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string component = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (component.empty() || component == "." || component == "..") return false;
        for (const char c : component) {
            if (!isNameCharacter(c)) return false;
        }
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

TimeZoneLoad loadTimeZone(const std::string& folder, const std::string& name) {
    TimeZoneLoad load;
    if (!hasZoneNameForm(name)) return load;
    load.file = folder + indexFileName;
    const std::optional<std::string> index = readZoneFile(load.file);
    if (!index) {
        load.status = TimeZoneLoad::Status::MissingIndex;
        return load;
    }
    if (!indexNames(*index, name)) return load;
    load.file = folder + withSeparators(name);
    const std::optional<std::string> bytes = readZoneFile(load.file);
    if (!bytes) {
        load.status = TimeZoneLoad::Status::Unreadable;
        return load;
    }
    load.status = TimeZoneLoad::Status::Loaded;
    load.bytes = *bytes;
    return load;
}

}  // namespace varerazezidedev
