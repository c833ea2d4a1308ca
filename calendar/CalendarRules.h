#pragma once
// Leap year and summer-time period of a run's year.

#include <cstdint>
#include <string>

#include "solar/DayEntry.h"

namespace varerazezidedev {

struct LeapYear {
    int leapFactor = 2;    // 1 for a leap year, 2 for a common year
    std::string leapText;  // "ist ein Schaltjahr!" or "ist kein Schaltjahr!"
};

// Summer time from the last Sunday of March to the Saturday before the last
// Sunday of October, both days included. The dates are computed for every
// year, also when summer time is not applied.
struct DstPeriod {
    bool active = false;           // summer time is applied in this run
    int startKey = 0;              // 300 + day of the last Sunday of March
    int endKey = 0;                // 1000 + day of the Saturday before the last Sunday of October
    std::int16_t startDayOfYear = 0;
    std::int16_t endDayOfYear = 0;

    SummerTimeDays days() const { return {active, startDayOfYear, endDayOfYear}; }
};

LeapYear determineLeapYear(std::int16_t year);

struct DstResult {
    DstPeriod period;
    std::string statusLine;  // e.g. "ist ein Schaltjahr! mit SZ-Umschaltung:30.3.- 25.10."
};

DstResult determineDstPeriod(std::int16_t year, const LeapYear& leap, bool summerTime);

}  // namespace varerazezidedev
