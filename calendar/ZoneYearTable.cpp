#include "calendar/ZoneYearTable.h"

#include <cmath>
#include <vector>

#include "calendar/CivilDate.h"
#include "solar/DateAngle.h"
#include "solar/DayEntry.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr double secondsPerHour = 3600.0;
constexpr const char* enDash = "\x96";

// A time of the solver in the civil time of its instant; `offset` receives
// the offset, `summer` whether it is summer time.
float civilTime(float time, std::int64_t dayStartUt, std::int32_t standard, const TimeZoneRules& zone,
                std::int32_t& offset, bool& summer) {
    if (std::isnan(time)) return time;
    const double instant = static_cast<double>(dayStartUt) + time * secondsPerHour;
    const ZoneInstant civil = zone.at(static_cast<std::int64_t>(std::floor(instant)));
    offset = civil.utcOffset;
    summer = civil.summerTime;
    if (civil.utcOffset == standard) return time;
    return static_cast<float>(time + (civil.utcOffset - standard) / secondsPerHour);
}

std::string dayMonth(std::int64_t instant, std::int32_t offset) {
    const CivilDate date = civilFromDays(floorDivide(instant + offset, secondsPerDay));
    return std::to_string(date.day) + "." + std::to_string(date.month) + ".";
}

}  // namespace

ZoneDay computeZoneDay(const PlaceSettings& place, const TimeZoneRules& zone, std::int16_t year,
                       std::int8_t month, std::int8_t day) {
    const std::int64_t unixDay = modifiedJulianDay(year, month, day) - dayNumberOf1970;
    const double meanNoon = unixDay * secondsPerDay + secondsPerDay / 2 - place.longitude / 15.0 * secondsPerHour;
    const std::int32_t standard = zone.at(static_cast<std::int64_t>(std::floor(meanNoon))).standardOffset;
    PlaceSettings inStandardTime = place;
    inStandardTime.timeZone = static_cast<float>(standard / secondsPerHour);
    const RiseSet times = dayRiseSet(inStandardTime, year, month, day);
    const std::int64_t dayStartUt = unixDay * secondsPerDay - standard;
    ZoneDay result;
    result.offsets.rise = result.offsets.set = standard;
    const float rise = civilTime(times.rise, dayStartUt, standard, zone, result.offsets.rise,
                                 result.offsets.riseInSummerTime);
    const float set =
        civilTime(times.set, dayStartUt, standard, zone, result.offsets.set, result.offsets.setInSummerTime);
    result.entry = formatDayEntry(packClockTime(rise), packClockTime(set));
    return result;
}

void buildZoneYearTable(const RunParameters& parameters, const LeapYear& leap, const TimeZoneRules& zone,
                        YearTable& table, CivilOffsetTable& offsets, const ProgressSink& progress,
                        const PauseFunction& pause) {
    const PlaceSettings place = parameters.place();
    buildEveryDay(leap, progress, pause, [&](std::int8_t month, std::int8_t day, std::int16_t) {
        const DayKey key = month * 100 + day;
        ZoneDay computed = computeZoneDay(place, zone, parameters.year, month, day);
        table[key] = std::move(computed.entry);
        offsets[key] = computed.offsets;
    });
}

std::string zoneSummerTimeText(const TimeZoneRules& zone, std::int16_t year) {
    const std::int64_t newYear = daysFromCivil(year, 1, 1) * secondsPerDay;
    const std::int64_t nextYear = daysFromCivil(year + 1, 1, 1) * secondsPerDay;
    const std::int64_t from = newYear - zone.at(newYear).utcOffset;
    const std::int64_t to = nextYear - zone.at(nextYear).utcOffset - 1;
    bool summer = zone.at(from).summerTime;
    const bool summerAtNewYear = summer;

    // The periods as texts: "bis 5.4.", "29.3.-25.10.", "ab 27.9.".
    std::vector<std::string> parts;
    std::string start;
    bool startsInYear = false;
    for (const ZoneTransition& change : zone.transitionsBetween(from + 1, to)) {
        if (change.after.summerTime == summer) continue;
        summer = change.after.summerTime;
        const std::string date = dayMonth(change.instant, change.before.utcOffset);
        if (summer) {
            start = date;
            startsInYear = true;
        } else {
            parts.push_back(startsInYear ? start + enDash + date : "bis " + date);
            startsInYear = false;
        }
    }
    if (summer) {
        if (!startsInYear) return "SZ ganzj\xE4hrig";
        parts.push_back("ab " + start);
    }
    if (parts.empty()) return "keine SZ";
    std::string text = summerAtNewYear || parts.front().rfind("ab ", 0) == 0 ? "SZ " : "mit SZ: ";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? " und " : "") + parts[i];
    return text;
}

}  // namespace varerazezidedev
