// The year table: every day's sunrise and sunset text of a run's year.

#include "calendar/YearTable.h"

#include "solar/DateAngle.h"
#include "solar/DayEntry.h"
#include "solar/RiseSet.h"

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

namespace {

// The hours of a row's date in which each kind of time stays on it.
constexpr float hoursPerDay = 24.0f;
constexpr float riseHoursEnd = 24.0f;
// A set up to an hour after midnight stays on the evening's row (24:30'37).
constexpr float setHoursEnd = 25.0f;

bool withinRow(float hours, float end) { return hours >= 0.0f && hours < end; }

// A time of row `from` in the clock of row `to`, the next or the previous
// date; NaN where `to` is not that date or the time falls outside `end`.
float onRow(const std::vector<CivilRow>& rows, std::size_t from, std::size_t to, float hours, float end) {
    const std::int32_t step = to > from ? 1 : -1;
    if (rows[to].dayNumber != rows[from].dayNumber + step) return NAN;
    const float moved = static_cast<float>(hours - step * static_cast<double>(hoursPerDay) +
                                           (static_cast<double>(rows[to].clockAhead) - rows[from].clockAhead));
    return withinRow(moved, end) ? moved : NAN;
}

// One kind of time of every row moved to its own date (see moveToCivilDays).
void moveKind(std::vector<CivilRow>& rows, RowTime CivilRow::*kind, float end, bool isRise) {
    const std::size_t count = rows.size();
    std::vector<RowTime> fromBefore(count), fromAfter(count);
    for (std::size_t i = 0; i < count; ++i) {
        RowTime& time = rows[i].*kind;
        if (std::isnan(time.hours) || withinRow(time.hours, end)) continue;
        const bool toBefore = time.hours < 0.0f;
        if (toBefore ? i == 0 : i + 1 == count) continue;
        const std::size_t target = toBefore ? i - 1 : i + 1;
        RowTime moved = time;
        moved.hours = onRow(rows, i, target, time.hours, end);
        if (std::isnan(moved.hours)) continue;
        (toBefore ? fromAfter : fromBefore)[target] = moved;
        // The row keeps the time's offset, as a day without the time has it.
        time.hours = NAN;
        time.summerTime = false;
    }
    // Date by date, so that a set after midnight that gives way to its
    // evening's own set can take the next row's place in turn.
    for (std::size_t i = 0; i < count; ++i) {
        RowTime& own = rows[i].*kind;
        RowTime early, late;  // a set before 24:00 and one after it
        for (const RowTime& candidate : {own, fromBefore[i], fromAfter[i]}) {
            if (std::isnan(candidate.hours)) continue;
            if (isRise) {
                if (std::isnan(early.hours) || candidate.hours < early.hours) early = candidate;
            } else if (candidate.hours >= hoursPerDay) {
                late = candidate;
            } else if (std::isnan(early.hours) || candidate.hours > early.hours) {
                early = candidate;
            }
        }
        if (std::isnan(early.hours)) {
            own = late.hours >= hoursPerDay ? late : own;
            continue;
        }
        own = early;
        // The evening's row has a set of its own date: the one after
        // midnight goes to the next date's row.
        if (!std::isnan(late.hours) && i + 1 < count) {
            late.hours = onRow(rows, i, i + 1, late.hours, end);
            if (!std::isnan(late.hours)) fromBefore[i + 1] = late;
        }
    }
}

// One day's row of a table in a numeric zone: its times with the whole-day
// summer hour.
CivilRow numericRow(const SolverPlace& place, std::int16_t year, std::int8_t month, std::int8_t day,
                    std::int16_t dayOfYear, const SummerTimeDays& summerTime) {
    const RiseSet times = dayRiseSet(place, year, month, day);
    CivilRow row;
    row.dayNumber = modifiedJulianDay(year, month, day);
    row.clockAhead = isSummerTimeDay(dayOfYear, summerTime) ? 1.0f : 0.0f;
    row.rise.hours = applySummerTime(times.rise, dayOfYear, summerTime);
    row.set.hours = applySummerTime(times.set, dayOfYear, summerTime);
    return row;
}

}  // namespace

void moveToCivilDays(std::vector<CivilRow>& rows) {
    moveKind(rows, &CivilRow::rise, riseHoursEnd, true);
    moveKind(rows, &CivilRow::set, setHoursEnd, false);
}

void fillEmptyFields(std::vector<CivilRow>& rows, std::size_t index, const CivilRow& solvedAgain) {
    for (const auto& [kind, end] : {std::pair{&CivilRow::rise, riseHoursEnd}, std::pair{&CivilRow::set, setHoursEnd}}) {
        const RowTime& time = solvedAgain.*kind;
        if (std::isnan(time.hours)) continue;
        const int step = time.hours < 0.0f ? -1 : withinRow(time.hours, end) ? 0 : 1;
        if ((step < 0 && index == 0) || (step > 0 && index + 1 == rows.size())) continue;
        const std::size_t target = index + step;
        RowTime moved = time;
        if (step != 0) moved.hours = onRow(rows, index, target, time.hours, end);
        if (!std::isnan(moved.hours) && std::isnan((rows[target].*kind).hours)) rows[target].*kind = moved;
    }
}

void buildYearTable(const RunParameters& parameters, const LeapYear& leap,
                    const DstPeriod& period, YearTable& table,
                    const ProgressSink& progress, const PauseFunction& pause) {
    const SolverPlace place(parameters.place());
    const SummerTimeDays summerTime = period.days();
    // The days before and after the year give their crossings of its first
    // and last dates; neither lies in summer time.
    const std::int16_t year = parameters.year;
    std::vector<CivilRow> rows;
    std::vector<DayKey> keys;
    rows.push_back(numericRow(place, static_cast<std::int16_t>(year - 1), 12, 31, 0, summerTime));
    buildEveryDay(leap, progress, pause, [&](std::int8_t month, std::int8_t day, std::int16_t dayOfYear) {
        rows.push_back(numericRow(place, year, month, day, dayOfYear, summerTime));
        keys.push_back(month * 100 + day);
    });
    rows.push_back(numericRow(place, static_cast<std::int16_t>(year + 1), 1, 1, 0, summerTime));
    moveToCivilDays(rows);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        table[keys[i]] = formatDayEntry(packClockTime(rows[i + 1].rise.hours), packClockTime(rows[i + 1].set.hours));
    }
}

}  // namespace varerazezidedev
