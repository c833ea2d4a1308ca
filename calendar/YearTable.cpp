// The year table: every day's sunrise and sunset text of a run's year.

#include "calendar/YearTable.h"

#include "solar/DayEntry.h"

namespace varerazezidedev {

namespace {

// Days up to this one (exclusive) move the progress bar and pause; the
// run carries the bar on from here once the document is saved.
constexpr std::int16_t firstDayWithoutProgress = 330;

// The pause after each progress update, in milliseconds.
constexpr int pausePerDayMs = 7;

}  // namespace

int monthLength(int month, const LeapYear& leap) {
    switch (month) {
        case 2: return leap.isLeapYear() ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        default: return 31;
    }
}

void buildEveryDay(const LeapYear& leap, const ProgressSink& progress, const PauseFunction& pause,
                   const DayOfYearFunction& computeDay) {
    std::int16_t dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
        const int length = monthLength(month, leap);
        for (int day = 1; day <= length; ++day) {
            ++dayOfYear;
            computeDay(static_cast<std::int8_t>(month), static_cast<std::int8_t>(day), dayOfYear);
            if (dayOfYear < firstDayWithoutProgress) {
                if (progress) progress(dayOfYear);
                if (pause) pause(pausePerDayMs);
            }
        }
    }
}

void buildYearTable(const RunParameters& parameters, const LeapYear& leap,
                    const DstPeriod& period, YearTable& table,
                    const ProgressSink& progress, const PauseFunction& pause) {
    const SolverPlace place(parameters.place());
    const SummerTimeDays summerTime = period.days();
    buildEveryDay(leap, progress, pause, [&](std::int8_t month, std::int8_t day, std::int16_t dayOfYear) {
        table[month * 100 + day] = computeDayEntry(place, parameters.year, month, day, dayOfYear, summerTime);
    });
}

}  // namespace varerazezidedev
