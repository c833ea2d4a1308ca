#pragma once
// The sunrise and sunset text of every day of a year, addressed by DayKey.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/RunParameters.h"

namespace varerazezidedev {

// A day of the year as month * 100 + day (101 to 1231).
using DayKey = int;

constexpr int yearTableSlots = 1233;

// 1233 text slots, 0 to 1232. A slot written by the build holds the
// 17-character entry of its day (see formatDayEntry); the document writers
// put 17 blanks in the slots of the missing days they show (229 in a common
// year, 230, 231, 431, 631, 931, 1131). Nothing empties the table: slot 229
// keeps what an earlier run left there after a common year's build.
struct YearTable {
    std::array<std::string, yearTableSlots> slots;
    std::string& operator[](DayKey key) { return slots.at(key); }
    const std::string& operator[](DayKey key) const { return slots.at(key); }
};

// Receives the position of the progress bar during the build.
using ProgressSink = std::function<void(int position)>;
// Pauses for the given milliseconds; empty for no pause.
using PauseFunction = std::function<void(int milliseconds)>;

// The days of a month of the run's year: February has 29 in a leap year,
// else 28.
int monthLength(int month, const LeapYear& leap);

// The day walk of a table build: calls computeDay for every day from
// 1 January to 31 December (February as monthLength gives it), dayOfYear
// counting from 1, and after each shows the progress, with a pause of 7 ms,
// for the days 1 to 329 (see buildYearTable).
using DayOfYearFunction = std::function<void(std::int8_t month, std::int8_t day, std::int16_t dayOfYear)>;
void buildEveryDay(const LeapYear& leap, const ProgressSink& progress, const PauseFunction& pause,
                   const DayOfYearFunction& computeDay);

// One printed time of a row before it is written: clock hours after 0 h of
// the row's date (NaN for none), and with a named zone the offset it is
// printed in and whether that is summer time.
struct RowTime {
    float hours = NAN;
    std::int32_t offset = 0;
    bool summerTime = false;
};

// One row of a year table before it is written.
struct CivilRow {
    std::int32_t dayNumber = 0;  // modifiedJulianDay of the row's date
    float clockAhead = 0;        // hours the row's clocks show more than on a row with 0 (the whole-day summer hour)
    RowTime rise;
    RowTime set;
};

// Every crossing onto the row of its own civil date.
//
// Given:    rows  consecutive rows, each with the rise and the set that the
//                 solver's day gives it (from one lower culmination to the
//                 next: where the clocks are far from the sun, or a night or
//                 a day is only minutes long, its crossings can fall on the
//                 date before or after)
// Returns:  nothing; a rise before 0:00 or a set before 0:00 moves to the row
//           before, a rise from 24:00 on or a set from 25:00 on to the row
//           after, each in that row's clock (its offset goes with it). A set
//           from 24:00 to 24:59 stays on the evening's row, as the table
//           has always printed it, unless that row holds a set of its own
//           date: then it goes to the next row (0:58'12), as do the sets
//           after midnight of the days that follow while they keep coming
//           after midnight. Where a row has two rises it keeps the first;
//           where it has two sets of its own date, the last. A time that
//           would land outside its kind's hours on the other row, or on a
//           row that is not the next date (the calendar change of 1582),
//           stays.
// Notes:    a row whose times all lie within its hours and that receives
//           none keeps them bit for bit, so that every table whose times lie
//           within 0:00 and 24:59 is unchanged. The first and the last row
//           (the days before and after the year) only give and take: their
//           own times are not printed.
void moveToCivilDays(std::vector<CivilRow>& rows);

// The crossings of one more solve of a row's date (in another standard
// time, where a zone's changes from one date to the next, so that the two
// solver days do not meet) on the rows of their own dates, where the field
// of that kind is empty; the rows as moveToCivilDays leaves them.
void fillEmptyFields(std::vector<CivilRow>& rows, std::size_t index, const CivilRow& solvedAgain);

// Fills the year table of a run, day by day from 1 January to 31 December.
//
// Given:    parameters  the run's place (parameters.place()) and year
//           leap        the year's verdict; February has 29 days in a
//                       leap year, else 28
//           period      the summer-time days handed to every day's entry
//           table       the program's one table, overwritten in place
//           progress    shown the running day number dayOfYear (1 = 1 January)
//                       after each of the days 1 to 329; empty for none
//           pause       called with 7 (milliseconds) after each of these
//                       progress updates; empty for none
// Returns:  nothing; slot month * 100 + day of every real day of the year
//           holds the 17 characters of that day's crossings: the times of
//           computeDayEntry, each on the row of its own civil date
//           (moveToCivilDays, with the days before and after the year).
// Notes:    only the slots of real days are written: slot 229 is left as it
//           was in a common year (an earlier leap year's entry, the blanks a
//           writer put there, or nothing), and slots such as 0, 132, 230 or
//           1232 are never touched. dayOfYear is a 16-bit counter that ends
//           at 365 or 366; it is what the summer-time test of each entry
//           compares with the period. From day 330 on there is neither an
//           update nor a pause, so every build shows 329 positions (the
//           run carries the bar on from 330 once the document is saved)
//           and pauses 329 times 7 ms, about 2.3 s. The build has no failure path and no cancel.
void buildYearTable(const RunParameters& parameters, const LeapYear& leap,
                    const DstPeriod& period, YearTable& table,
                    const ProgressSink& progress, const PauseFunction& pause);

}  // namespace varerazezidedev
