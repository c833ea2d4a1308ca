#include "platform/TimeZoneDatabase.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "platform/FileNames.h"
#include "platform/Platform.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestZoneName = 255;
constexpr const char* indexFileName = "tzdata.zi";
// The largest files of their kinds the database may hold: a zone file of a
// few kilobytes (the largest of today's some 3.6 KB) and the index of some
// 110 KB, with room for the growth of decades.
constexpr std::size_t longestZoneFile = 256 * 1024;
constexpr std::size_t longestIndexFile = 4 * 1024 * 1024;

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-';
}

bool isIndexSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Whether the index names the zone: a line "Z name ..." of a zone or
// "L target name" of another name for one. One pass over the bytes, the
// words of a line split at blanks and tabs, nothing copied.
bool indexNames(const std::string& index, const std::string& name) {
    const char* at = index.data();
    const char* const end = at + index.size();
    while (at < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd) lineEnd = end;
        // The first three words of the line.
        std::string_view words[3];
        for (std::string_view& word : words) {
            while (at < lineEnd && isIndexSpace(*at)) ++at;
            const char* const wordStart = at;
            while (at < lineEnd && !isIndexSpace(*at)) ++at;
            word = std::string_view(wordStart, static_cast<std::size_t>(at - wordStart));
        }
        if ((words[0] == "Z" && words[1] == name) || (words[0] == "L" && words[2] == name)) return true;
        at = lineEnd + 1;
    }
    return false;
}

// Whether the index has a line "Z name ..." at all.
bool listsAnyZone(const std::string& index) {
    return index.rfind("Z ", 0) == 0 || index.find("\nZ ") != std::string::npos;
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
        // "Europe/Berlin" gives "Europe" and then, from position 7, "Berlin". A leading, trailing
        // or doubled '/' gives an empty component, which is refused.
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
    std::string index;
    const FileRead indexRead = readWholeFile(load.file, longestIndexFile, index);
    if (indexRead == FileRead::Missing) {
        load.status = TimeZoneLoad::Status::MissingIndex;
        return load;
    }
    // An index that lists no zone at all is as damaged as one that cannot
    // be read: it would refuse every name as unknown.
    if (indexRead != FileRead::Read || !listsAnyZone(index)) {
        load.status = TimeZoneLoad::Status::DamagedIndex;
        return load;
    }
    if (!indexNames(index, name)) return load;
    load.file = folder + withSeparators(name);
    std::string bytes;
    if (readWholeFile(load.file, longestZoneFile, bytes) != FileRead::Read) {
        load.status = TimeZoneLoad::Status::Unreadable;
        return load;
    }
    load.status = TimeZoneLoad::Status::Loaded;
    load.bytes = std::move(bytes);
    return load;
}

}  // namespace varerazezidedev
