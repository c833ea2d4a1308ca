// A zone name typed into the form whose database cannot give its rules:
// the message names the file that failed and says what to do instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "run/ZoneEntry.h"
#include "platform/Cp1252.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

namespace fs = std::filesystem;

// The cases run in order in one temporary folder, and each sets up the index and the zone file
// anew, so none sees what the one before it left there.
TEST(ZoneEntry, ADamagedDatabaseIsNamedByItsFile) {
    const testing::TemporaryFolder temporary("zone-entry-");
    const std::string folder = temporary.text() + "/";
    const std::string index = folder + "tzdata.zi";
    const std::string berlin = folder + "Europe/Berlin";
    fs::create_directory(folder + "Europe");
    struct Case {
        std::string indexBytes;  // none: no index
        // A named pipe stands at the zone's path: the name exists there but is not a regular file.
        bool zoneIsPipe;
        std::string start;  // of the message
        std::string file;   // the file it names
    };
    // Which file gets the blame depends on the index. One without any zone line is itself damaged,
    // one that lists only Paris makes Berlin an unknown zone, and one that lists Berlin moves the
    // blame to the zone's own file.
    const Case cases[] = {
        {"", false, "Die Zeitzonen-Datenbank ist besch\xE4" "digt: Ihr Verzeichnis der Zonen, die Datei ", index},
        {"\n\n", false, "Die Zeitzonen-Datenbank ist besch\xE4" "digt", index},
        {"Z Europe/Paris 0:9:21 - LMT 1891 Mar 16\n", false, "Die Zeitzone \"Europe/Berlin\" kennt die", ""},
#ifndef _WIN32
        {"Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n", true, "Die Datei " + berlin + " der Zeitzone", berlin},
#endif
    };
    for (const Case& c : cases) {
        // Opening truncates the index of the case before, and the temporary stream closes at the
        // end of the statement, so the bytes are on file before readZoneEntry opens it.
        std::ofstream(index, std::ios::binary) << c.indexBytes;
        fs::remove(berlin);
#ifndef _WIN32
        if (c.zoneIsPipe) {
            ASSERT_EQ(mkfifo(berlin.c_str(), 0600), 0);
        }
#endif
        const ZoneEntry entry = readZoneEntry("Europe/Berlin", folder);
        EXPECT_FALSE(entry.rules);
        // Searching backwards from position 0 can match only there, so this tests how the message
        // begins.
        EXPECT_EQ(entry.refusal.rfind(c.start, 0), 0u) << "want " << c.start << " got " << entry.refusal;
        if (!c.file.empty()) {
            // The path is UTF-8 but the message is Windows-1252, so the path is converted before
            // the search.
            EXPECT_NE(entry.refusal.find(utf8ToCp1252(c.file)), std::string::npos) << entry.refusal;
        }
    }
    fs::remove(index);
    EXPECT_EQ(readZoneEntry("Europe/Berlin", folder).refusal.rfind("Die Zeitzonen-Datenbank fehlt: Die Datei " + index, 0),
              0u);
}

}  // namespace
}  // namespace varerazezidedev
