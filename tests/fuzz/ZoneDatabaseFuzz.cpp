// Fuzz target: the zone database on disk as the run reads it, through the
// bounded file reader: an index (tzdata.zi) and a zone file of any bytes, a
// zone name looked up in them, and the rules read from the file found. The
// input is the name, a line feed, the index, a zero byte and the zone
// file's bytes; the two files go into a folder of the target's own.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "calendar/TimeZoneRules.h"
#include "platform/TimeZoneDatabase.h"

using namespace varerazezidedev;

namespace {

// A folder of this process's own, made once, emptied for each input and
// removed when the process ends.
struct DatabaseFolder {
    std::string path;
    DatabaseFolder() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("zone-database-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        path = folder.string() + "/";
    }
    ~DatabaseFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nameEnd = input.find('\n');
    if (nameEnd == std::string::npos) return 0;
    const std::string name = input.substr(0, nameEnd);
    const std::size_t indexEnd = input.find('\0', nameEnd + 1);
    const std::string index = input.substr(nameEnd + 1, indexEnd == std::string::npos ? std::string::npos
                                                                                       : indexEnd - nameEnd - 1);
    const std::string zone = indexEnd == std::string::npos ? std::string() : input.substr(indexEnd + 1);

    static const DatabaseFolder database;
    const std::string& folder = database.path;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    std::ofstream(folder + "tzdata.zi", std::ios::binary) << index;
    // The zone's file where its name says, if the name can be a path at all.
    if (hasZoneNameForm(name)) {
        const std::filesystem::path file = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream(file, std::ios::binary) << zone;
    }
    const TimeZoneLoad load = loadTimeZone(folder, name);
    if (load.status == TimeZoneLoad::Status::Loaded) {
        const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(load.bytes);
        if (rules) rules->at(0);
    }
    return 0;
}
