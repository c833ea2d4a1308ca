#pragma once
// The days of a run's year table as the calendar and spreadsheet files read
// them back: each day's date and day number, whether its clocks show summer
// time, and its two printed times as numbers. Both files take the times
// from the printed text, so they show the same seconds as the RTF table.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/CalculationState.h"

namespace varerazezidedev {

// One printed time of the table, read back.
struct PrintedTime {
    bool present = false;  // false for a day without this event
    int hours = 0;         // 0 to 99: a set after midnight keeps counting (24:30'37)
    int minutes = 0;
    int seconds = 0;

    // Seconds after 0 h of the table's day; 88237 for "24:30'37".
    int secondsOfDay() const { return hours * 3600 + minutes * 60 + seconds; }
};

// One 8-character field of a slot: " 8:07'55" or "24:30'37". The markers of
// a missing time (" -:--'--", "--:--'--"), and any other text, read as
// absent.
PrintedTime readPrintedTime(const std::string& field);

// Seconds as "H:MM:SS", the hours without a leading zero and not reduced to
// a day: 29275 gives "8:07:55", 88237 gives "24:30:37".
std::string hoursMinutesSeconds(int seconds);

// One day of the table.
struct TableDay {
    int month = 0;
    int day = 0;
    std::int16_t dayOfYear = 0;  // 1 = 1 January, counted as the table's build counts
    std::int32_t dayNumber = 0;  // modifiedJulianDay of the date, the day the sun was computed for
    bool summerTime = false;     // the printed times are one hour ahead of standard time
    // With a named zone: the offsets (seconds east of Greenwich) in which
    // the two times are printed, 0 otherwise; summerTime is then whether the
    // clocks show summer time at the day's noon.
    std::int32_t riseOffset = 0;
    std::int32_t setOffset = 0;
    bool dateSkipped = false;  // with a named zone: its clocks skipped the date
    // With a named zone whose clocks showed the date twice: the rise and
    // the set of its other showing, and their offsets; absent otherwise.
    PrintedTime otherRise;
    PrintedTime otherSet;
    std::int32_t otherRiseOffset = 0;
    std::int32_t otherSetOffset = 0;

    PrintedTime rise;
    PrintedTime set;
};

// Every day of the state's year in calendar order (365 or 366, February as
// long as the leap year has it), with the times of its filled slot.
std::vector<TableDay> tableDays(const CalculationState& state);

// Whether the program reads a date of the Julian calendar: every date up to
// 4 October 1582 (see modifiedJulianDay).
bool isJulianDate(int year, int month, int day);

}  // namespace varerazezidedev
