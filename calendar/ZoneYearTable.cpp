#include "calendar/ZoneYearTable.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "calendar/CivilDate.h"
#include "solar/DateAngle.h"
#include "solar/DayEntry.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr double secondsPerHour = 3600.0;
// The least shift of a jump across the date line; summer time and the
// changes of standard time shift by a few hours.
constexpr std::int64_t halfDay = secondsPerDay / 2;
constexpr const char* enDash = "\x96";

// A time of the solver in the civil time of its instant; `offset` receives
// the offset, `summer` whether it is summer time. An offset half a day or
// more away from the day's standard time is the other side of a jump across
// the date line: the instant lies on the date before or after the row's, and
// the time is left out (NaN). Summer time moves a time by an hour or two and
// keeps it on its row, a set after midnight as "24:30'37".
float civilTime(float time, std::int64_t dayStartUt, std::int32_t standard, const TimeZoneRules& zone,
                std::int32_t& offset, bool& summer) {
    if (std::isnan(time)) return time;
    const double instant = static_cast<double>(dayStartUt) + time * secondsPerHour;
    const ZoneInstant civil = zone.at(static_cast<std::int64_t>(std::floor(instant)));
    offset = civil.utcOffset;
    summer = civil.summerTime;
    if (civil.utcOffset == standard) return time;
    const std::int64_t shift = std::int64_t{civil.utcOffset} - standard;
    if (shift >= halfDay || shift <= -halfDay) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(time + static_cast<double>(shift) / secondsPerHour);
}

// Whether the clocks show summer time at noon of a day (days since 1970).
bool summerAtNoon(const TimeZoneRules& zone, std::int64_t unixDay) {
    return zone.atLocalTime(unixDay * secondsPerDay + secondsPerDay / 2).summerTime;
}

// Whether the clocks skip the whole of a date (days since 1970): a change
// whose old time ends before the date begins and whose new time begins
// after it has ended.
bool skipsDate(const TimeZoneRules& zone, std::int64_t unixDay) {
    const std::int64_t dayStart = unixDay * secondsPerDay;
    // The changes that a date can lie in, whatever the offsets (less than
    // 26 hours either way).
    constexpr std::int64_t margin = 2 * secondsPerDay;
    for (const ZoneTransition& change : zone.transitionsBetween(dayStart - margin, dayStart + secondsPerDay + margin)) {
        if (change.instant + change.before.utcOffset <= dayStart &&
            change.instant + change.after.utcOffset >= dayStart + secondsPerDay) {
            return true;
        }
    }
    return false;
}

// The offset of a date's other showing where the clocks showed it twice:
// a jump of half a day or more whose old time reaches into the date and
// whose new time does too. Nothing on every other date.
std::optional<std::int32_t> otherShowing(const TimeZoneRules& zone, std::int64_t unixDay, std::int32_t standard) {
    const std::int64_t dayStart = unixDay * secondsPerDay;
    constexpr std::int64_t margin = 2 * secondsPerDay;
    for (const ZoneTransition& change : zone.transitionsBetween(dayStart - margin, dayStart + secondsPerDay + margin)) {
        const std::int64_t jump = std::int64_t{change.after.utcOffset} - change.before.utcOffset;
        if (jump > -halfDay) continue;
        const bool shownBefore = dayStart - change.before.utcOffset < change.instant;
        const bool shownAfter = dayStart + secondsPerDay - change.after.utcOffset > change.instant;
        if (!shownBefore || !shownAfter) continue;
        const ZoneInstant other = std::abs(std::int64_t{change.before.standardOffset} - standard) >= halfDay
                                      ? change.before
                                      : change.after;
        return other.standardOffset;
    }
    return std::nullopt;
}

std::string dayMonth(std::int64_t unixDay) {
    const CivilDate date = civilFromDays(unixDay);
    return std::to_string(date.day) + "." + std::to_string(date.month) + ".";
}

// A day in the civil time of a zone before its text is written: its two
// times in clock hours after 0 h of its date, with their offsets.
struct ZoneRow {
    CivilRow row;
    CivilOffsets offsets;
    std::int32_t standard = 0;  // the standard offset the day was solved in
};

std::string entryOf(const CivilRow& row) {
    return formatDayEntry(packClockTime(row.rise.hours), packClockTime(row.set.hours));
}

// computeZoneDay's times, for a place made ready once.
ZoneRow zoneRow(const SolverPlace& place, const TimeZoneRules& zone, std::int16_t year, std::int8_t month,
                std::int8_t day, std::optional<std::int32_t> inStandard = std::nullopt) {
    const std::int64_t unixDay = modifiedJulianDay(year, month, day) - dayNumberOf1970;
    const double meanNoon = static_cast<double>(unixDay * secondsPerDay + secondsPerDay / 2) -
                            place.settings.longitude / 15.0 * secondsPerHour;
    const std::int32_t standard =
        inStandard.value_or(zone.at(static_cast<std::int64_t>(std::floor(meanNoon))).standardOffset);
    SolverPlace inStandardTime = place;
    inStandardTime.settings.timeZone = static_cast<float>(standard / secondsPerHour);
    const RiseSet times = dayRiseSet(inStandardTime, year, month, day);
    const std::int64_t dayStartUt = unixDay * secondsPerDay - standard;
    ZoneRow result;
    result.standard = standard;
    result.offsets.rise = result.offsets.set = standard;
    result.row.dayNumber = static_cast<std::int32_t>(unixDay + dayNumberOf1970);
    result.row.rise.hours = civilTime(times.rise, dayStartUt, standard, zone, result.offsets.rise,
                                      result.offsets.riseInSummerTime);
    result.row.set.hours =
        civilTime(times.set, dayStartUt, standard, zone, result.offsets.set, result.offsets.setInSummerTime);
    result.row.rise.offset = result.offsets.rise;
    result.row.rise.summerTime = result.offsets.riseInSummerTime;
    result.row.set.offset = result.offsets.set;
    result.row.set.summerTime = result.offsets.setInSummerTime;
    result.offsets.noonInSummerTime = summerAtNoon(zone, unixDay);
    // Solved in a standard time given (a neighbour's, or a doubled date's
    // other showing), the day is asked for its times only.
    if (inStandard) return result;
    result.offsets.dateSkipped = skipsDate(zone, unixDay);
    // A date the clocks showed twice: its other showing's rise and set, in
    // that showing's standard time, each left out where it lies across the
    // jump.
    if (const std::optional<std::int32_t> other = otherShowing(zone, unixDay, standard)) {
        const ZoneRow shown = zoneRow(place, zone, year, month, day, *other);
        result.offsets.otherEntry = entryOf(shown.row);
        result.offsets.otherRise = shown.offsets.rise;
        result.offsets.otherSet = shown.offsets.set;
    }
    return result;
}

}  // namespace

ZoneDay computeZoneDay(const PlaceSettings& place, const TimeZoneRules& zone, std::int16_t year,
                       std::int8_t month, std::int8_t day) {
    const ZoneRow computed = zoneRow(SolverPlace(place), zone, year, month, day);
    return {entryOf(computed.row), computed.offsets};
}

void buildZoneYearTable(const RunParameters& parameters, const LeapYear& leap, const TimeZoneRules& zone,
                        YearTable& table, CivilOffsetTable& offsets, const ProgressSink& progress,
                        const PauseFunction& pause) {
    const SolverPlace place(parameters.place());
    // The days before and after the year give their crossings of its first
    // and last dates (moveToCivilDays); a time carries its offset along.
    const std::int16_t year = parameters.year;
    struct Date { std::int16_t year; std::int8_t month, day; };
    std::vector<ZoneRow> days;
    std::vector<Date> dates;
    std::vector<DayKey> keys;
    const auto addDay = [&](std::int16_t y, std::int8_t month, std::int8_t day) {
        days.push_back(zoneRow(place, zone, y, month, day));
        dates.push_back({y, month, day});
    };
    addDay(static_cast<std::int16_t>(year - 1), 12, 31);
    buildEveryDay(leap, progress, pause, [&](std::int8_t month, std::int8_t day, std::int16_t) {
        addDay(year, month, day);
        keys.push_back(month * 100 + day);
    });
    addDay(static_cast<std::int16_t>(year + 1), 1, 1);
    std::vector<CivilRow> rows;
    for (const ZoneRow& day : days) rows.push_back(day.row);
    moveToCivilDays(rows);
    // Where the standard time changes from one date to the next, the two
    // solver days do not meet (Kanton's change from 0 to -12 h on 31 August
    // 1937 leaves half a day between them): each date is solved once more
    // in the other's standard time, for the crossings that neither holds.
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        if (days[i].standard == days[i + 1].standard) continue;
        for (const auto& [index, standard] :
             {std::pair{i, days[i + 1].standard}, std::pair{i + 1, days[i].standard}}) {
            const Date& date = dates[index];
            fillEmptyFields(rows, index, zoneRow(place, zone, date.year, date.month, date.day, standard).row);
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CivilRow& row = rows[i + 1];
        CivilOffsets dayOffsets = days[i + 1].offsets;
        dayOffsets.rise = row.rise.offset;
        dayOffsets.riseInSummerTime = row.rise.summerTime;
        dayOffsets.set = row.set.offset;
        dayOffsets.setInSummerTime = row.set.summerTime;
        table[keys[i]] = entryOf(row);
        offsets[keys[i]] = dayOffsets;
    }
}

std::string zoneSummerTimeText(const TimeZoneRules& zone, std::int16_t year) {
    const std::int64_t newYear = daysFromCivil(year, 1, 1);
    const std::int64_t lastDay = daysFromCivil(year + 1, 1, 1) - 1;

    // The runs of days with summer time at noon, as texts: "bis 4.4.",
    // "29.3.-24.10.", "ab 27.9.".
    std::vector<std::string> parts;
    for (std::int64_t day = newYear; day <= lastDay; ++day) {
        if (!summerAtNoon(zone, day)) continue;
        const std::int64_t first = day;
        while (day < lastDay && summerAtNoon(zone, day + 1)) ++day;
        if (first == newYear && day == lastDay) return "SZ ganzj\xE4hrig";
        if (first == newYear) {
            parts.push_back("bis " + dayMonth(day));
        } else if (day == lastDay) {
            parts.push_back("ab " + dayMonth(first));
        } else {
            parts.push_back(dayMonth(first) + enDash + dayMonth(day));
        }
    }
    if (parts.empty()) return "keine SZ";
    const std::string& front = parts.front();
    std::string text = front.rfind("bis ", 0) == 0 || front.rfind("ab ", 0) == 0 ? "SZ " : "mit SZ: ";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? " und " : "") + parts[i];
    return text;
}

}  // namespace varerazezidedev
