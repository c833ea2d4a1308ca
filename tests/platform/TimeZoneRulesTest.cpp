// The footer rules and zone names that the database of today does not use
// or that must be refused; every zone of the database itself is judged by
// Python's zoneinfo (zone_judge.py).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <tuple>

#include "calendar/CivilDate.h"
#include "calendar/TimeZoneRules.h"
#include "platform/TimeZoneDatabase.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Seconds at 86400 to the day, without leap seconds, to match the instants the rules work with.
// utc(2023, 1, 1, 4, 59, 59) lies 17999 seconds after utc(2023, 1, 1, 0).
std::int64_t utc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// POSIX counts offsets westward, while the expected values count seconds east of UT: CET-1 is 3600
// and NST3:30 is -12600. Without an offset of its own, daylight time is one hour ahead of
// standard, so NDT is -9000. A missing rule time means 02:00, 7200 seconds, and hours may run from
// -167 to 167, which reaches into neighbouring days.
TEST(PosixTimeZone, ReadsEveryFormOfTheRule) {
    struct Case {
        const char* rule;
        std::int32_t standard, daylight;
        PosixRuleDay::Kind startKind;
        int startDay;
        std::int32_t startTime, endTime;
    };
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 3600, 7200, PosixRuleDay::Kind::MonthWeekDay, 0, 7200, 10800},
        {"NST3:30NDT,M3.2.0,M11.1.0", -12600, -9000, PosixRuleDay::Kind::MonthWeekDay, 0, 7200, 7200},
        {"<+0330>-3:30<+0430>,J79/24,J263/24", 12600, 16200, PosixRuleDay::Kind::JulianNoLeap, 79, 86400, 86400},
        {"XXX3YYY2:30:15,59/2,300/-167", -10800, -9015, PosixRuleDay::Kind::ZeroBased, 59, 7200, -167 * 3600},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", -7200, -3600, PosixRuleDay::Kind::MonthWeekDay, 0, -3600, 0},
        {"AAA-10BBB,J1/167:59:59,J365/+0", 36000, 39600, PosixRuleDay::Kind::JulianNoLeap, 1, 167 * 3600 + 3599, 0},
    };
    for (const Case& c : cases) {
        const std::optional<PosixTimeZone> zone = parsePosixTimeZone(c.rule);
        ASSERT_TRUE(zone) << c.rule;
        EXPECT_EQ(zone->standard.utcOffset, c.standard) << c.rule;
        EXPECT_TRUE(zone->hasDaylightSaving) << c.rule;
        EXPECT_EQ(zone->daylight.utcOffset, c.daylight) << c.rule;
        EXPECT_EQ(zone->start.kind, c.startKind) << c.rule;
        // Rules of the M form are given by month, week and weekday, so the zero in their startDay
        // column is a filler and is not compared.
        if (c.startKind != PosixRuleDay::Kind::MonthWeekDay) {
            EXPECT_EQ(zone->start.day, c.startDay) << c.rule;
        }
        EXPECT_EQ(zone->start.time, c.startTime) << c.rule;
        EXPECT_EQ(zone->end.time, c.endTime) << c.rule;
    }
    // A name without a daylight part is a complete rule with one fixed offset. The angle brackets
    // only delimit the name and are not part of the abbreviation.
    const std::optional<PosixTimeZone> fixed = parsePosixTimeZone("<-03>3");
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(fixed->hasDaylightSaving);
    EXPECT_EQ(fixed->standard.utcOffset, -10800);
    EXPECT_EQ(fixed->standard.abbreviation, "-03");
}

// Each string breaks one rule: a name under three letters, a missing offset, a daylight name
// without dates or with only one, a value just out of range, an unclosed bracket or trailing text.
// The ranges differ by form: J runs from 1 to 365, so J0 is refused, while the plain count runs
// from 0 to 365, so 366 is.
TEST(PosixTimeZone, RefusesWhatIsNoRule) {
    for (const char* rule : {"", "CE-1", "CET", "CET-1CEST", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
                             "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,J0,J365",
                             "CET-1CEST,0,366", "CET-1CEST,M3.5.0/168,M10.5.0", "CET-25", "<+01-1",
                             "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-1:60"}) {
        EXPECT_FALSE(parsePosixTimeZone(rule)) << '"' << rule << '"';
    }
}

TEST(PosixTimeZone, SavesAllYearWhenTheRuleTimeRunsPastTheNewYear) {
    // RFC 8536, 3.3.1: "EST5EDT,0/0,J365/25" is four hours behind UT all year.
    const std::optional<PosixTimeZone> zone = parsePosixTimeZone("EST5EDT,0/0,J365/25");
    ASSERT_TRUE(zone);
    // J365/25 is 01:00 on 1 January in daylight time, UT-4, which is 05:00 UT. 0/0 is midnight on
    // 1 January in standard time, UT-5, also 05:00 UT. One year's end thus meets the next year's
    // start with no gap. The instants on both sides of 05:00 check that the end of the previous
    // year's rule is taken into account.
    for (const std::int64_t t : {utc(2023, 1, 1, 0), utc(2023, 1, 1, 4, 59, 59), utc(2023, 1, 1, 5),
                                 utc(2023, 7, 1, 12), utc(2023, 12, 31, 23, 59, 59), utc(2024, 1, 1, 5)}) {
        EXPECT_EQ(zone->typeAt(t).utcOffset, -14400) << t;
    }
}

TEST(PosixTimeZone, EndsInTheLastSecondOfDecember) {
    // glibc's answers for the same rule (TZ=... date -d ...).
    const std::optional<PosixTimeZone> zone =
        parsePosixTimeZone("<-0330>3:30:15<+01>-1,M1.1.0,M12.5.6/23:59:59");
    ASSERT_TRUE(zone);
    // The last Saturday of December 2022 is the 31st, and 23:59:59 at UT+1 is 22:59:59 UT, so
    // standard time holds from then on. The first Sunday of January 2023 is the 1st; 02:00 at
    // 3:30:15 behind UT is 05:30:15 UT, where daylight time begins again. Standard time therefore
    // lasts only a few hours across the new year, and the two changes come from different years'
    // rules.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {utc(2022, 12, 31, 22, 59, 58), 3600}, {utc(2022, 12, 31, 23), -12615},
        {utc(2023, 1, 1, 0), -12615},          {utc(2023, 1, 1, 5, 30, 14), -12615},
        {utc(2023, 1, 1, 5, 30, 15), 3600},
    };
    for (const auto& [instant, offset] : cases) EXPECT_EQ(zone->typeAt(instant).utcOffset, offset) << instant;
}

TEST(PosixTimeZone, CountsTheDaysOfTheYearAsPosixDoes) {
    // "n" counts 29 February (day 59 is 1 March only in a common year);
    // "Jn" never does (J60 is always 1 March). glibc agrees.
    const std::optional<PosixTimeZone> zero = parsePosixTimeZone("XXX3YYY,59/2,300/2");
    const std::optional<PosixTimeZone> julian = parsePosixTimeZone("XXX3YYY,J60/2,J300/2");
    ASSERT_TRUE(zero && julian);
    // The rule says 02:00 in standard time, three hours behind UT, hence 05:00 here. Counted from
    // zero, day 59 follows the 31 days of January and 28 of February, so it is 1 March in 2026 but
    // 29 February in 2024.
    EXPECT_EQ(zero->startInstant(2026), utc(2026, 3, 1, 5));
    EXPECT_EQ(zero->startInstant(2024), utc(2024, 2, 29, 5));
    EXPECT_EQ(julian->startInstant(2024), utc(2024, 3, 1, 5));
    EXPECT_EQ(julian->startInstant(2026), utc(2026, 3, 1, 5));
}

TEST(PosixTimeZone, TakesTheFifthWeekAsTheLastOfTheMonth) {
    // "M3.5.0" is the last Sunday of March: the 29th in 2026, which has
    // five, the 28th in 2027, which has four; "M10.5.0" the 25th of October
    // 2026 and the 31st in 2027. glibc agrees (TZ=... date -d ...). A rule
    // for week 4 takes the fourth Sunday whatever the month holds.
    const std::optional<PosixTimeZone> europe = parsePosixTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::optional<PosixTimeZone> fourth = parsePosixTimeZone("CET-1CEST,M3.4.0,M10.4.0/3");
    ASSERT_TRUE(europe && fourth);
    struct Case { std::int64_t got, want; const char* what; };
    const Case cases[] = {
        {europe->startInstant(2026), utc(2026, 3, 29, 1), "last Sunday of March 2026, the fifth"},
        {europe->startInstant(2027), utc(2027, 3, 28, 1), "last Sunday of March 2027, the fourth"},
        {europe->endInstant(2026), utc(2026, 10, 25, 1), "last Sunday of October 2026, the fourth"},
        {europe->endInstant(2027), utc(2027, 10, 31, 1), "last Sunday of October 2027, the fifth"},
        {fourth->startInstant(2026), utc(2026, 3, 22, 1), "fourth Sunday of March 2026"},
        {fourth->endInstant(2027), utc(2027, 10, 24, 1), "fourth Sunday of October 2027"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Checks the spelling alone; whether the zone exists is for the index to say. Empty parts, dot
// parts, a leading slash, backslashes and colons must fail because the name is appended to the
// database folder to form a path.
TEST(ZoneName, AcceptsOnlyTheFormOfADatabaseName) {
    for (const char* name : {"Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+5", "Etc/GMT-14",
                             "UTC", "America/Port-au-Prince"}) {
        EXPECT_TRUE(hasZoneNameForm(name)) << name;
    }
    for (const char* name : {"", "/etc/passwd", "../etc/passwd", "Europe/../../etc/passwd", "Europe//Berlin",
                             "Europe/Berlin/", "./UTC", "Europe\\Berlin", "C:Berlin", "Europe/Berlin ",
                             "Europe/Bérlin", "1,5"}) {
        EXPECT_FALSE(hasZoneNameForm(name)) << name;
    }
    // Length is limited as well: these 256 letters would each be acceptable on their own.
    EXPECT_FALSE(hasZoneNameForm(std::string(256, 'A')));
}

TEST(ZoneDatabase, LoadsOnlyTheNamesOfItsIndex) {
    const std::string folder = "/usr/share/zoneinfo/";
    const TimeZoneLoad berlin = loadTimeZone(folder, "Europe/Berlin");
    ASSERT_EQ(berlin.status, TimeZoneLoad::Status::Loaded);
    EXPECT_EQ(berlin.file, folder + "Europe/Berlin");
    EXPECT_EQ(TimeZoneRules::fromTzif(berlin.bytes)->at(utc(2026, 7, 1, 12)).utcOffset, 7200);
    EXPECT_EQ(loadTimeZone(folder, "Eire").status, TimeZoneLoad::Status::Loaded);
    for (const char* name : {"europe/berlin", "EUROPE/BERLIN", "localtime", "posixrules", "posix/Europe/Berlin",
                             "right/Europe/Berlin", "zone.tab", "Europe", "Europe/Atlantis", "../zoneinfo/UTC"}) {
        EXPECT_EQ(loadTimeZone(folder, name).status, TimeZoneLoad::Status::UnknownName) << name;
    }
}

TEST(ZoneDatabase, NamesTheFileItCannotRead) {
    const testing::TemporaryFolder temporary("zones");
    const std::string folder = temporary.text() + "/";
    const TimeZoneLoad noIndex = loadTimeZone(folder, "Europe/Berlin");
    EXPECT_EQ(noIndex.status, TimeZoneLoad::Status::MissingIndex);
    EXPECT_EQ(noIndex.file, folder + "tzdata.zi");
    std::ofstream(folder + "tzdata.zi") << "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\nZ Europe/Paris 0:9:21 - LMT 1891 Mar 16\n"
                                           "Z Europe/Rome 0:49:56 - LMT 1866 D 12\n";
    std::filesystem::create_directory(folder + "Europe");
    std::ofstream(folder + "Europe/Berlin") << "not a zone file";
    const TimeZoneLoad broken = loadTimeZone(folder, "Europe/Berlin");
    EXPECT_EQ(broken.file, folder + "Europe/Berlin");
    EXPECT_FALSE(TimeZoneRules::fromTzif(broken.bytes)) << "read, but no zone file";
    // A folder where the file should be: the read fails (EISDIR), as a disk
    // error (EIO) would; a file the index lists that is gone.
    std::filesystem::create_directory(folder + "Europe/Rome");
    for (const char* name : {"Europe/Paris", "Europe/Rome"}) {
        const TimeZoneLoad unreadable = loadTimeZone(folder, name);
        EXPECT_EQ(unreadable.status, TimeZoneLoad::Status::Unreadable) << name;
        EXPECT_EQ(unreadable.file, folder + name);
    }
}

// The index and a zone file replaced by what is no file of the database: a
// pipe, a device, a file too large. Each is refused at once, unread, and
// the file named; an index without any zone is damaged, not a reason to
// call the typed name unknown.
TEST(ZoneDatabase, RefusesWhatIsNoFileOfItsKind) {
    namespace fs = std::filesystem;
    const testing::TemporaryFolder temporary("zones");
    const std::string folder = temporary.text() + "/";
    fs::create_directory(folder + "Europe");
    const std::string index = folder + "tzdata.zi";
    const std::string berlin = folder + "Europe/Berlin";
    const std::string goodIndex = "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n";
    auto put = [](const std::string& file, const std::string& bytes) {
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    };
    auto pipe = [](const std::string& file) {
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    };
    auto link = [](const std::string& target, const std::string& file) {
        fs::remove(file);
        fs::create_symlink(target, file);
    };
    auto sparse = [](const std::string& file, std::uintmax_t size) {
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << "TZif2";
        fs::resize_file(file, size);
    };
    struct Case {
        std::function<void()> prepare;
        TimeZoneLoad::Status status;
        std::string file;
        const char* what;
    };
    const Case cases[] = {
        {[&] { put(index, ""); }, TimeZoneLoad::Status::DamagedIndex, index, "an empty index"},
        {[&] { put(index, "# tzdb data\nR x 1 2 - 1 1 0 0 -\n"); }, TimeZoneLoad::Status::DamagedIndex, index,
         "an index without a zone"},
        {[&] { pipe(index); }, TimeZoneLoad::Status::DamagedIndex, index, "the index a pipe"},
        {[&] { link("/dev/zero", index); }, TimeZoneLoad::Status::DamagedIndex, index, "the index /dev/zero"},
        {[&] { sparse(index, 3ull << 30); }, TimeZoneLoad::Status::DamagedIndex, index, "an index of 3 GB"},
        {[&] { put(index, goodIndex); pipe(berlin); }, TimeZoneLoad::Status::Unreadable, berlin, "the zone a pipe"},
        {[&] { link("/dev/zero", berlin); }, TimeZoneLoad::Status::Unreadable, berlin, "the zone /dev/zero"},
        {[&] { sparse(berlin, 3ull << 30); }, TimeZoneLoad::Status::Unreadable, berlin, "a zone file of 3 GB"},
        {[&] { sparse(berlin, 300 * 1024); }, TimeZoneLoad::Status::Unreadable, berlin, "a zone file of 300 KB"},
    };
    for (const Case& c : cases) {
        c.prepare();
        const TimeZoneLoad load = loadTimeZone(folder, "Europe/Berlin");
        EXPECT_EQ(load.status, c.status) << c.what;
        EXPECT_EQ(load.file, c.file) << c.what;
        EXPECT_TRUE(load.bytes.empty()) << c.what;
    }
    put(berlin, fileBytes("/usr/share/zoneinfo/Europe/Berlin"));
    EXPECT_EQ(loadTimeZone(folder, "Europe/Berlin").status, TimeZoneLoad::Status::Loaded) << "put right again";
}

TEST(ZoneRules, RefusesCutOrDamagedFilesWithoutReadingPastThem) {
    // Every beginning of a real file, and the file with each byte of its
    // headers and counts changed: refused or read, never read beyond its end
    // (the checked build's sanitizers watch every access).
    std::ifstream in("/usr/share/zoneinfo/America/St_Johns", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    ASSERT_TRUE(TimeZoneRules::fromTzif(bytes));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(TimeZoneRules::fromTzif(bytes.substr(0, length))) << length;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (const unsigned char value : {0x00, 0x7F, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(value);
            const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(damaged);
            if (rules) rules->at(0);
        }
    }
}

// The version 1 file of a zone: the first header, with the version byte 0,
// and its block of 32-bit instants, which a file of version 2 carries first.
std::string versionOneOf(const std::string& bytes) {
    auto count = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return std::uint64_t{v};
    };
    const std::uint64_t isut = count(20), isstd = count(24), leap = count(28), time = count(32),
                        type = count(36), chars = count(40);
    std::string file = bytes.substr(0, 44 + time * 5 + type * 6 + chars + leap * 8 + isstd + isut);
    file[4] = '\0';
    return file;
}

TEST(ZoneRules, ReadsAVersionOneFileAsTheRfcDoes) {
    // Berlin's file as version 1: the same times from 1902 to 2037, the
    // stored changes of its 32-bit instants; after the last one (October
    // 2037) its CET holds, there being no footer rule.
    const std::string berlin = fileBytes("/usr/share/zoneinfo/Europe/Berlin");
    ASSERT_GT(berlin.size(), 1000u);
    const std::optional<TimeZoneRules> full = TimeZoneRules::fromTzif(berlin);
    const std::optional<TimeZoneRules> one = TimeZoneRules::fromTzif(versionOneOf(berlin));
    ASSERT_TRUE(full && one);
    int days = 0;
    for (std::int64_t t = utc(1902, 1, 1, 12); t < utc(2037, 12, 31, 12); t += 86400, ++days) {
        const ZoneInstant want = full->at(t), got = one->at(t);
        ASSERT_EQ(std::make_tuple(got.utcOffset, got.isDst, got.summerTime, got.standardOffset),
                  std::make_tuple(want.utcOffset, want.isDst, want.summerTime, want.standardOffset))
            << "day " << days;
    }
    EXPECT_EQ(one->at(utc(1945, 6, 1, 12)).utcOffset, 10800) << "double summer time";
    for (const std::int64_t after : {utc(2040, 7, 1, 12), utc(9999, 7, 1, 12)}) {
        const ZoneInstant time = one->at(after);
        EXPECT_EQ(time.utcOffset, 3600) << after;
        EXPECT_FALSE(time.summerTime) << after;
    }
    EXPECT_TRUE(one->transitionsBetween(utc(2038, 1, 1, 0), utc(2100, 1, 1, 0)).empty());
    EXPECT_EQ(one->transitionsBetween(utc(2026, 1, 1, 0), utc(2027, 1, 1, 0)).size(), 2u);

    // Cut anywhere, or with bytes behind its block (a footer belongs to
    // version 2 only): refused.
    const std::string file = versionOneOf(berlin);
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(TimeZoneRules::fromTzif(file.substr(0, length))) << length;
    }
    EXPECT_FALSE(TimeZoneRules::fromTzif(file + "\nCET-1CEST,M3.5.0,M10.5.0/3\n"));
    std::string versionOneByte = file;
    versionOneByte[4] = '1';
    EXPECT_FALSE(TimeZoneRules::fromTzif(versionOneByte)) << "no such version";
}

// A version 2 zone file without changes: its types (offset, isdst byte),
// `indicators` standard/wall and UT/local indicators of 0, and the footer.
std::string zoneFileOf(const std::vector<std::pair<std::int32_t, std::uint8_t>>& types, std::uint32_t indicators,
                       const std::string& footer = "") {
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string header = std::string("TZif2") + std::string(15, '\0') + u32(indicators) + u32(indicators) + u32(0) +
                         u32(0) + u32(static_cast<std::uint32_t>(types.size())) + u32(4);
    std::string data;
    for (const auto& [offset, isDst] : types) data += u32(static_cast<std::uint32_t>(offset)) + char(isDst) + '\0';
    data += std::string("ZZZ") + '\0' + std::string(2 * indicators, '\0');
    return header + data + header + data + "\n" + footer + "\n";
}

TEST(ZoneRules, RefusesTheValuesThatAZoneFileCannotHold) {
    // RFC 8536: offsets from -89999 to 93599 s, isdst 0 or 1, no indicators
    // or one of each per type. The first of the refused is libFuzzer's
    // -2^31, whose hour less overflowed.
    struct Case {
        std::vector<std::pair<std::int32_t, std::uint8_t>> types;
        std::uint32_t indicators;
        bool read;
    };
    const Case cases[] = {
        {{{-89999, 1}}, 0, true},
        {{{93599, 0}, {0, 1}}, 2, true},
        {{{INT32_MIN, 1}}, 0, false},
        {{{-90000, 0}}, 0, false},
        {{{93600, 0}}, 0, false},
        {{{INT32_MAX, 0}}, 0, false},
        {{{3600, 2}}, 0, false},
        {{{3600, 0}, {7200, 1}}, 1, false},
        {{{3600, 0}}, 2, false},
    };
    for (const Case& c : cases) {
        const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(zoneFileOf(c.types, c.indicators));
        EXPECT_EQ(rules.has_value(), c.read) << c.types.front().first << " " << int(c.types.front().second);
        if (rules) {
            const ZoneInstant time = rules->at(0);
            EXPECT_EQ(time.utcOffset, c.types.front().first);
        }
    }
    EXPECT_TRUE(TimeZoneRules::fromTzif(zoneFileOf({{3600, 0}}, 0, "CET-1CEST,M3.5.0,M10.5.0/3")));
}

TEST(ZoneRules, TellsSummerTimeAndTheStandardOffsetBesideIt) {
    const std::string folder = "/usr/share/zoneinfo/";
    struct Case {
        const char* zone;
        std::int64_t instant;
        std::int32_t offset, standard;
        bool summer;
    };
    const Case cases[] = {
        {"Europe/Berlin", utc(2026, 1, 15, 12), 3600, 3600, false},
        {"Europe/Berlin", utc(2026, 7, 1, 12), 7200, 3600, true},
        {"Europe/Berlin", utc(1945, 6, 1, 12), 10800, 3600, true},  // double summer time
        {"Europe/Berlin", utc(1500, 1, 1, 12), 3208, 3208, false},  // local mean time
        {"Europe/Dublin", utc(2026, 1, 15, 12), 0, 0, false},       // the database's negative saving
        {"Europe/Dublin", utc(2026, 7, 1, 12), 3600, 0, true},
        {"Europe/Dublin", utc(2040, 7, 1, 12), 3600, 0, true},
        {"Pacific/Auckland", utc(2026, 1, 15, 12), 46800, 43200, true},
        {"America/St_Johns", utc(2026, 7, 1, 12), -9000, -12600, true},
        {"America/St_Johns", utc(2100, 12, 1, 12), -12600, -12600, false},
        // Prague's CET between its CEST and its winter of GMT flagged as a
        // negative saving: standard time on both sides of that winter.
        {"Europe/Prague", utc(1946, 11, 1, 12), 3600, 3600, false},
        {"Europe/Prague", utc(1947, 1, 15, 12), 0, 0, false},
        {"Europe/Prague", utc(1947, 3, 15, 12), 3600, 3600, false},
        {"Europe/Prague", utc(1947, 6, 1, 12), 7200, 3600, true},
    };
    for (const Case& c : cases) {
        const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(loadTimeZone(folder, c.zone).bytes);
        ASSERT_TRUE(rules) << c.zone;
        const ZoneInstant time = rules->at(c.instant);
        EXPECT_EQ(time.utcOffset, c.offset) << c.zone << " " << c.instant;
        EXPECT_EQ(time.standardOffset, c.standard) << c.zone << " " << c.instant;
        EXPECT_EQ(time.summerTime, c.summer) << c.zone << " " << c.instant;
    }
}

}  // namespace
}  // namespace varerazezidedev
