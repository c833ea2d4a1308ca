#pragma once
// The time-zone database on disk: a folder of compiled zone files, one per
// zone name ("Europe/Berlin" is the file Europe/Berlin), and the index
// tzdata.zi that lists every zone and every other name of one ("Eire").
//
// Linux reads the system's database (/usr/share/zoneinfo, Debian's tzdata);
// the Windows program reads the copy of the same files that its zip carries
// in DatenA/zoneinfo beside the program. Both read the same bytes with the
// same code, so both print the same tables.

#include <string>

namespace varerazezidedev {

// The database folder of this system, with its trailing separator, UTF-8.
// programFolder: the program's folder (Platform::programFolder()).
std::string timeZoneFolder(const std::string& programFolder);

// Whether a text has the form of a zone name: components of letters, digits,
// '_', '+' and '-', joined by single '/', none of them "." or ".."; nothing
// before the first component (no absolute path) and at most 255 characters.
// Whether such a zone exists is for loadTimeZone to find out.
bool hasZoneNameForm(const std::string& name);

struct TimeZoneLoad {
    enum class Status {
        Loaded,
        UnknownName,   // not a name of the database's index (case counts)
        MissingIndex,  // the folder holds no tzdata.zi
        DamagedIndex,  // its tzdata.zi cannot be read whole, or lists no zone
        Unreadable,    // the zone's file cannot be read
    };
    Status status = Status::UnknownName;
    // Loaded: the zone file's bytes, for TimeZoneRules::fromTzif
    // (calendar/TimeZoneRules.h), which judges whether they are a zone file.
    std::string bytes;
    std::string file;  // the file that was read or could not be read, UTF-8
};

// The zone file of a zone from the database folder `folder`. The name must be
// listed in the folder's tzdata.zi exactly as written there, so that a name
// in another case is refused on Windows too, whose file system would find
// the file; names outside the index ("localtime", "posix/...") are refused.
TimeZoneLoad loadTimeZone(const std::string& folder, const std::string& name);

}  // namespace varerazezidedev
