#pragma once
// The sunrise and sunset text of every day of a year, addressed by DayKey.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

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

// Fills the slots of every day of parameters.year, from 1 January on. For
// each day below day 330 of the year the sink is given the day's number and
// the build pauses 7 ms (329 updates and pauses in every year).
void buildYearTable(const RunParameters& parameters, const LeapYear& leap,
                    const DstPeriod& period, YearTable& table,
                    const ProgressSink& progress, const PauseFunction& pause);

}  // namespace varerazezidedev
