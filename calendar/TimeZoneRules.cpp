#include "calendar/TimeZoneRules.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "calendar/CivilDate.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int32_t secondsPerHour = 3600;
// RFC 8536 lets the rule times of a footer run to 167 hours either way;
// POSIX offsets stop at 24.
constexpr int longestRuleHours = 167;
constexpr int longestOffsetHours = 24;
// The offsets a zone file may give (RFC 8536, 3.2: more than -25 h, less
// than 26 h), and the farthest instant it may store a change at: 2^59 s
// either way, some 18 billion years, so that no sum of an instant and an
// offset or a day leaves 64 bits.
constexpr std::int32_t lowestOffset = -89999;
constexpr std::int32_t highestOffset = 93599;
constexpr std::int64_t latestInstant = std::int64_t{1} << 59;

bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(std::int64_t year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// ---- The POSIX TZ rule -------------------------------------------------

// Reads the text from `pos` on; each reader moves `pos` past what it took.
class RuleText {
public:
    explicit RuleText(const std::string& text) : text_(text) {}
    bool atEnd() const { return pos_ == text_.size(); }
    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // "CET" (three or more letters) or "<-03>" (three or more letters,
    // digits, '+' and '-').
    std::optional<std::string> name() {
        std::string taken;
        if (take('<')) {
            while (pos_ < text_.size() && text_[pos_] != '>') {
                const char c = text_[pos_++];
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') return std::nullopt;
                taken += c;
            }
            if (!take('>')) return std::nullopt;
        } else {
            while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
                taken += text_[pos_++];
            }
        }
        if (taken.size() < 3) return std::nullopt;
        return taken;
    }

    // [+-]hh[:mm[:ss]] in seconds, the hours up to `longestHours`.
    std::optional<std::int32_t> signedTime(int longestHours) {
        int sign = 1;
        if (take('-')) {
            sign = -1;
        } else {
            take('+');
        }
        const std::optional<int> hours = number(3);
        if (!hours || *hours > longestHours) return std::nullopt;
        int minutes = 0;
        int seconds = 0;
        if (take(':')) {
            const std::optional<int> m = number(2);
            if (!m || *m > 59) return std::nullopt;
            minutes = *m;
            if (take(':')) {
                const std::optional<int> s = number(2);
                if (!s || *s > 59) return std::nullopt;
                seconds = *s;
            }
        }
        return sign * (*hours * secondsPerHour + minutes * 60 + seconds);
    }

    // One to `longestDigits` decimal digits.
    std::optional<int> number(std::size_t longestDigits) {
        std::size_t digits = 0;
        int value = 0;
        while (digits < longestDigits && pos_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    // ",Jn[/time]", ",n[/time]" or ",Mm.w.d[/time]".
    std::optional<PosixRuleDay> ruleDay() {
        if (!take(',')) return std::nullopt;
        PosixRuleDay day;
        if (take('M')) {
            const std::optional<int> m = number(2);
            if (!m || *m < 1 || *m > 12 || !take('.')) return std::nullopt;
            const std::optional<int> w = number(1);
            if (!w || *w < 1 || *w > 5 || !take('.')) return std::nullopt;
            const std::optional<int> d = number(1);
            if (!d || *d > 6) return std::nullopt;
            day.kind = PosixRuleDay::Kind::MonthWeekDay;
            day.month = *m;
            day.week = *w;
            day.weekday = *d;
        } else if (take('J')) {
            const std::optional<int> n = number(3);
            if (!n || *n < 1 || *n > 365) return std::nullopt;
            day.kind = PosixRuleDay::Kind::JulianNoLeap;
            day.day = *n;
        } else {
            const std::optional<int> n = number(3);
            if (!n || *n > 365) return std::nullopt;
            day.kind = PosixRuleDay::Kind::ZeroBased;
            day.day = *n;
        }
        if (take('/')) {
            const std::optional<std::int32_t> time = signedTime(longestRuleHours);
            if (!time) return std::nullopt;
            day.time = *time;
        }
        return day;
    }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

// Seconds from 1 January 1970 0 h to 0 h of the rule's day in a year, both
// counted in the same local time.
std::int64_t ruleDayStart(const PosixRuleDay& rule, std::int64_t year) {
    const std::int64_t newYear = daysFromCivil(year, 1, 1);
    switch (rule.kind) {
        case PosixRuleDay::Kind::JulianNoLeap: {
            // Day 60 is always 1 March.
            const int skipped = rule.day >= 60 && isLeapYear(year) ? 1 : 0;
            return (newYear + rule.day - 1 + skipped) * secondsPerDay;
        }
        case PosixRuleDay::Kind::ZeroBased: return (newYear + rule.day) * secondsPerDay;
        case PosixRuleDay::Kind::MonthWeekDay: break;
    }
    const std::int64_t first = daysFromCivil(year, rule.month, 1);
    // The rule counts the weekdays from Sunday (0).
    const int firstWeekday = (weekdayOf(first) + 1) % 7;
    int dayOfMonth = 1 + (rule.weekday - firstWeekday + 7) % 7 + (rule.week - 1) * 7;
    if (dayOfMonth > monthLength(year, rule.month)) dayOfMonth -= 7;
    return (first + dayOfMonth - 1) * secondsPerDay;
}

// ---- The zone file -----------------------------------------------------

class TzifBytes {
public:
    explicit TzifBytes(const std::string& bytes) : bytes_(bytes) {}
    bool has(std::size_t count) const { return pos_ <= bytes_.size() && bytes_.size() - pos_ >= count; }
    std::size_t position() const { return pos_; }
    void skip(std::size_t count) { pos_ += count; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
        return v;
    }
    std::int64_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t i64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return static_cast<std::int64_t>(v);
    }
    std::size_t find(char c, std::size_t from) const { return bytes_.find(c, from); }
    std::string text(std::size_t from, std::size_t to) const { return bytes_.substr(from, to - from); }

private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

struct TzifHeader {
    char version = 0;
    std::uint32_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;
};

constexpr std::size_t headerLength = 44;

std::optional<TzifHeader> readHeader(TzifBytes& in) {
    if (!in.has(headerLength)) return std::nullopt;
    if (in.byte() != 'T' || in.byte() != 'Z' || in.byte() != 'i' || in.byte() != 'f') return std::nullopt;
    TzifHeader header;
    header.version = static_cast<char>(in.byte());
    in.skip(15);
    header.isutcnt = in.u32();
    header.isstdcnt = in.u32();
    header.leapcnt = in.u32();
    header.timecnt = in.u32();
    header.typecnt = in.u32();
    header.charcnt = in.u32();
    return header;
}

// The length of a data block with `timeSize`-byte times.
std::uint64_t blockLength(const TzifHeader& h, std::uint64_t timeSize) {
    return h.timecnt * timeSize + h.timecnt + h.typecnt * 6ull + h.charcnt +
           h.leapcnt * (timeSize + 4) + h.isstdcnt + h.isutcnt;
}

}  // namespace

std::optional<PosixTimeZone> parsePosixTimeZone(const std::string& text) {
    RuleText in(text);
    PosixTimeZone zone;
    const std::optional<std::string> standardName = in.name();
    if (!standardName) return std::nullopt;
    const std::optional<std::int32_t> standardWest = in.signedTime(longestOffsetHours);
    if (!standardWest) return std::nullopt;
    zone.standard = {-*standardWest, false, *standardName};
    if (in.atEnd()) return zone;

    const std::optional<std::string> daylightName = in.name();
    if (!daylightName) return std::nullopt;
    zone.hasDaylightSaving = true;
    zone.daylight = {zone.standard.utcOffset + secondsPerHour, true, *daylightName};
    if (in.peek() != ',') {
        const std::optional<std::int32_t> daylightWest = in.signedTime(longestOffsetHours);
        if (!daylightWest) return std::nullopt;
        zone.daylight.utcOffset = -*daylightWest;
    }
    const std::optional<PosixRuleDay> start = in.ruleDay();
    const std::optional<PosixRuleDay> end = in.ruleDay();
    if (!start || !end || !in.atEnd()) return std::nullopt;
    zone.start = *start;
    zone.end = *end;
    return zone;
}

std::int64_t PosixTimeZone::startInstant(std::int64_t year) const {
    return ruleDayStart(start, year) + start.time - standard.utcOffset;
}

std::int64_t PosixTimeZone::endInstant(std::int64_t year) const {
    return ruleDayStart(end, year) + end.time - daylight.utcOffset;
}

const ZoneTimeType& PosixTimeZone::typeAt(std::int64_t instant) const {
    if (!hasDaylightSaving) return standard;
    // The periods of the years beside the instant's count as well: a rule
    // time beyond 24 h (RFC 8536's "EST5EDT,0/0,J365/25", saving all year)
    // carries a period over the new year.
    const std::int64_t year = civilFromDays(floorDivide(instant, secondsPerDay)).year;
    const bool northern = startInstant(year) < endInstant(year);
    for (std::int64_t y = year - 1; y <= year + 1; ++y) {
        const std::int64_t from = startInstant(y);
        const std::int64_t to = endInstant(y);
        // A southern rule starts late in the year and ends early in it: its
        // standard time lies between the end and the start.
        if (northern && from <= instant && instant < to) return daylight;
        if (!northern && to <= instant && instant < from) return standard;
    }
    return northern ? standard : daylight;
}

namespace {

// ---- Reading and checking the zone file ---------------------------------

// What a zone file says, checked against RFC 8536: the changes of the
// clocks, the local time types they begin and the rule after the last one.
struct TzifContent {
    std::vector<std::int64_t> changes;      // the instants of the changes, rising
    std::vector<std::uint8_t> changeTypes;  // the index of the type each change begins
    std::vector<ZoneTimeType> types;        // at least one; types[0] holds before the first change
    std::optional<PosixTimeZone> footer;    // none where the file gives no rule
};

// The changes of a data block with `timeSize`-byte times (4 or 8) and the
// type each begins.
bool readChanges(TzifBytes& in, const TzifHeader& header, std::size_t timeSize, TzifContent& content) {
    content.changes.resize(header.timecnt);
    for (std::int64_t& t : content.changes) t = timeSize == 4 ? in.i32() : in.i64();
    content.changeTypes.resize(header.timecnt);
    for (std::uint8_t& t : content.changeTypes) {
        t = in.byte();
        if (t >= header.typecnt) return false;
    }
    for (std::size_t i = 0; i < content.changes.size(); ++i) {
        const std::int64_t t = content.changes[i];
        if (t < -latestInstant || t > latestInstant) return false;
        if (i > 0 && t <= content.changes[i - 1]) return false;
    }
    return true;
}

// The local time types of a data block, their abbreviations and the
// standard/wall and UT/local indicators, which the program does not need
// but which must hold only 0 or 1, one per type or none.
bool readTypes(TzifBytes& in, const TzifHeader& header, TzifContent& content) {
    std::vector<ZoneTimeType>& types = content.types;
    types.resize(header.typecnt);
    std::vector<std::uint8_t> nameAt(header.typecnt);
    for (std::size_t i = 0; i < types.size(); ++i) {
        types[i].utcOffset = static_cast<std::int32_t>(in.u32());
        const std::uint8_t isDst = in.byte();
        nameAt[i] = in.byte();
        if (types[i].utcOffset < lowestOffset || types[i].utcOffset > highestOffset || isDst > 1) return false;
        types[i].isDst = isDst == 1;
    }
    const std::size_t namesStart = in.position();
    const std::size_t namesEnd = namesStart + header.charcnt;
    in.skip(header.charcnt);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (nameAt[i] >= header.charcnt) return false;
        const std::size_t from = namesStart + nameAt[i];
        const std::size_t to = in.find('\0', from);
        if (to == std::string::npos || to >= namesEnd) return false;
        types[i].abbreviation = in.text(from, to);
    }
    for (const std::uint32_t count : {header.isstdcnt, header.isutcnt}) {
        if (count != 0 && count != header.typecnt) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (in.byte() > 1) return false;
        }
    }
    return true;
}

// The footer behind the second data block: a line feed, the rule (empty
// where there is none), a line feed.
bool readFooter(TzifBytes& in, TzifContent& content) {
    if (!in.has(1) || in.byte() != '\n') return false;
    const std::size_t ruleStart = in.position();
    const std::size_t ruleEnd = in.find('\n', ruleStart);
    if (ruleEnd == std::string::npos) return false;
    const std::string rule = in.text(ruleStart, ruleEnd);
    if (rule.empty()) return true;
    content.footer = parsePosixTimeZone(rule);
    return content.footer.has_value();
}

// The content of a zone file.
//
// Returns:  nothing for bytes that are no zone file, hold a value RFC 8536
//           does not allow, or list leap seconds (the "right/" files count
//           them in their instants).
// Notes:    a file of version 2 or later repeats its data with 8-byte times
//           behind a second header and ends with the footer; the first
//           header's block of 4-byte times is skipped. A file of version 1
//           (RFC 8536, 3.1: the version byte 0) holds the one block and
//           nothing after it: no footer, so the type of its last change
//           holds for ever after, as the RFC reads it.
std::optional<TzifContent> readTzif(const std::string& bytes) {
    TzifBytes in(bytes);
    const std::optional<TzifHeader> first = readHeader(in);
    if (!first) return std::nullopt;
    const bool versionOne = first->version == '\0';
    if (!versionOne && first->version < '2') return std::nullopt;
    std::optional<TzifHeader> header = first;
    std::size_t timeSize = 4;
    if (!versionOne) {
        const std::uint64_t firstLength = blockLength(*first, timeSize);
        if (!in.has(firstLength)) return std::nullopt;
        in.skip(firstLength);
        header = readHeader(in);
        timeSize = 8;
    }
    if (!header || header->typecnt == 0 || header->leapcnt != 0) return std::nullopt;
    if (!in.has(blockLength(*header, timeSize))) return std::nullopt;
    TzifContent content;
    if (!readChanges(in, *header, timeSize, content) || !readTypes(in, *header, content)) return std::nullopt;
    if (versionOne) {
        if (in.has(1)) return std::nullopt;
    } else if (!readFooter(in, content)) {
        return std::nullopt;
    }
    return content;
}

// ---- Which periods are summer time --------------------------------------

// The time of a footer rule at an instant.
ZoneInstant footerTime(const PosixTimeZone& rule, std::int64_t instant) {
    const ZoneTimeType& type = rule.typeAt(instant);
    ZoneInstant time;
    time.utcOffset = type.utcOffset;
    time.isDst = type.isDst;
    time.standardOffset = type.utcOffset;
    if (rule.hasDaylightSaving) {
        const ZoneTimeType& other = type.isDst ? rule.standard : rule.daylight;
        time.summerTime = type.utcOffset > other.utcOffset;
        if (time.summerTime) time.standardOffset = other.utcOffset;
    }
    return time;
}

// The periods of a zone file, the time before its first change first: each
// one's first second (none for the first) and its type.
struct FilePeriods {
    std::vector<std::int64_t> starts;
    std::vector<const ZoneTimeType*> types;
    std::size_t size() const { return types.size(); }
};

FilePeriods filePeriods(const TzifContent& content) {
    FilePeriods periods;
    periods.starts.push_back(0);
    periods.types.push_back(&content.types[0]);
    for (std::size_t i = 0; i < content.changes.size(); ++i) {
        periods.starts.push_back(content.changes[i]);
        periods.types.push_back(&content.types[content.changeTypes[i]]);
    }
    return periods;
}

// For each period, the offset of the nearest period before it (`before`)
// or after it whose `counts` holds; nothing where there is none.
template <typename Counts>
std::vector<std::optional<std::int32_t>> nearestOffsets(const std::vector<std::int32_t>& offsets, bool before,
                                                        Counts counts) {
    const std::size_t count = offsets.size();
    std::vector<std::optional<std::int32_t>> nearest(count);
    std::optional<std::int32_t> last;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t i = before ? step : count - 1 - step;
        nearest[i] = last;
        if (counts(i)) last = offsets[i];
    }
    return nearest;
}

std::vector<std::int32_t> offsetsOf(const FilePeriods& periods) {
    std::vector<std::int32_t> offsets;
    for (const ZoneTimeType* type : periods.types) offsets.push_back(type->utcOffset);
    return offsets;
}

// The standard time each period flagged as daylight saving saves on (0 for
// the others).
//
// Notes:    the saving is the period's offset less that standard time. Of
//           the nearest standard period before it and the nearest after it,
//           the one that makes the saving smallest and still positive
//           counts: Samoa's +14 of 2011/12 saved one hour on its +13, not 25
//           on the -11 before it. Where neither does, the saving of another
//           period of the same type (Paris's WEST of the winter 1944/45
//           between two CET periods saved on WET, as in the 1930s); else a
//           neighbour ahead of it makes it a negative saving (Dublin's
//           winter); else (no standard time beside it, or one of the same
//           offset, as Samara's in 1991) the flag counts: an hour on the
//           offset an hour less.
std::vector<std::int32_t> savedOnStandards(const FilePeriods& periods) {
    const std::size_t count = periods.size();
    const std::vector<std::int32_t> offsets = offsetsOf(periods);
    const auto isStandard = [&](std::size_t i) { return !periods.types[i]->isDst; };
    const auto standardBefore = nearestOffsets(offsets, true, isStandard);
    const auto standardAfter = nearestOffsets(offsets, false, isStandard);
    std::vector<std::optional<std::int32_t>> positiveStandard(count);
    std::map<const ZoneTimeType*, std::int32_t> positiveStandardOfType;
    for (std::size_t i = 0; i < count; ++i) {
        if (isStandard(i)) continue;
        for (const std::optional<std::int32_t>& standard : {standardBefore[i], standardAfter[i]}) {
            if (standard && *standard < offsets[i] && (!positiveStandard[i] || *standard > *positiveStandard[i])) {
                positiveStandard[i] = standard;
            }
        }
        if (positiveStandard[i]) positiveStandardOfType.emplace(periods.types[i], *positiveStandard[i]);
    }
    std::vector<std::int32_t> standardOf(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (isStandard(i)) continue;
        std::optional<std::int32_t> chosen = positiveStandard[i];
        const auto ofType = positiveStandardOfType.find(periods.types[i]);
        if (!chosen && ofType != positiveStandardOfType.end()) chosen = ofType->second;
        if (!chosen && standardBefore[i] && *standardBefore[i] > offsets[i]) chosen = standardBefore[i];
        if (!chosen && standardAfter[i] && *standardAfter[i] > offsets[i]) chosen = standardAfter[i];
        standardOf[i] = chosen ? *chosen : offsets[i] - secondsPerHour;
    }
    return standardOf;
}

// Whether each period is summer time.
//
// Notes:    a saving period is where it is ahead of the standard time it
//           saves on; a standard period is where it is ahead of a negative
//           saving beside it (Dublin's summer), lasts less than a year
//           (Namibia's CAT of 1990 to 1994 was its standard time before its
//           winters of negative saving began) and is not the standard time
//           that a saving beside it saves on: Prague's CET of the autumn
//           1946, between its CEST and a winter of GMT flagged as a negative
//           saving, was standard time, as the database's flag says.
std::vector<bool> summerPeriods(const FilePeriods& periods, const std::vector<std::int32_t>& standardOf) {
    constexpr std::int64_t longestSeason = 366 * secondsPerDay;
    const std::size_t count = periods.size();
    const auto negativeSaving = [&](std::size_t j) {
        return periods.types[j]->isDst && periods.types[j]->utcOffset < standardOf[j];
    };
    std::vector<bool> summer(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const ZoneTimeType& type = *periods.types[i];
        if (type.isDst) {
            summer[i] = type.utcOffset > standardOf[i];
            continue;
        }
        const bool season =
            i > 0 && (i + 1 == count || periods.starts[i + 1] - periods.starts[i] < longestSeason);
        const auto behind = [&](std::size_t j) {
            return negativeSaving(j) && periods.types[j]->utcOffset < type.utcOffset;
        };
        const auto savesOnIt = [&](std::size_t j) {
            return periods.types[j]->isDst && standardOf[j] == type.utcOffset &&
                   periods.types[j]->utcOffset > standardOf[j];
        };
        const bool hasBefore = i > 0;
        const bool hasAfter = i + 1 < count;
        summer[i] = season && ((hasBefore && behind(i - 1)) || (hasAfter && behind(i + 1))) &&
                    !(hasBefore && savesOnIt(i - 1)) && !(hasAfter && savesOnIt(i + 1));
    }
    return summer;
}

// The time of each period: its offset, flag, summer time and the standard
// offset beside it.
//
// Notes:    the standard offset is the period's own outside summer time; in
//           a saving period the standard time it saves on (an hour less
//           where the file has no standard time at all); in Dublin's summer
//           the nearest time that is not summer time. The footer rule goes on
//           from the last change: the time that change begins is the
//           footer's (Casablanca's +01 after its last stored Ramadan of 2087
//           is standard time, not a summer between negative savings).
std::vector<ZoneInstant> periodTimes(const FilePeriods& periods, const std::optional<PosixTimeZone>& footer) {
    const std::size_t count = periods.size();
    const std::vector<std::int32_t> offsets = offsetsOf(periods);
    const std::vector<std::int32_t> standardOf = savedOnStandards(periods);
    const std::vector<bool> summer = summerPeriods(periods, standardOf);
    const auto notSummer = [&](std::size_t i) { return !summer[i]; };
    const auto notSummerBefore = nearestOffsets(offsets, true, notSummer);
    const auto notSummerAfter = nearestOffsets(offsets, false, notSummer);
    std::vector<ZoneInstant> times(count);
    for (std::size_t i = 0; i < count; ++i) {
        ZoneInstant& time = times[i];
        time.utcOffset = offsets[i];
        time.isDst = periods.types[i]->isDst;
        time.summerTime = summer[i];
        time.standardOffset = time.utcOffset;
        if (!time.summerTime) continue;
        if (time.isDst) {
            time.standardOffset = standardOf[i];
        } else if (notSummerBefore[i]) {
            time.standardOffset = *notSummerBefore[i];
        } else if (notSummerAfter[i]) {
            time.standardOffset = *notSummerAfter[i];
        } else {
            time.standardOffset = time.utcOffset - secondsPerHour;
        }
    }
    if (footer && count > 1) {
        ZoneInstant& last = times.back();
        const ZoneInstant rule = footerTime(*footer, periods.starts.back());
        if (rule.utcOffset == last.utcOffset && rule.isDst == last.isDst) {
            last.summerTime = rule.summerTime;
            last.standardOffset = rule.standardOffset;
        }
    }
    return times;
}

}  // namespace

std::optional<TimeZoneRules> TimeZoneRules::fromTzif(const std::string& bytes) {
    const std::optional<TzifContent> content = readTzif(bytes);
    if (!content) return std::nullopt;
    const FilePeriods periods = filePeriods(*content);
    const std::vector<ZoneInstant> times = periodTimes(periods, content->footer);
    TimeZoneRules rules;
    rules.footer_ = content->footer;
    for (std::size_t i = 0; i < periods.size(); ++i) rules.periods_.push_back({periods.starts[i], times[i]});
    return rules;
}

ZoneInstant TimeZoneRules::footerAt(std::int64_t instant) const { return footerTime(*footer_, instant); }

ZoneInstant TimeZoneRules::at(std::int64_t instant) const {
    // The last period whose start is at or before the instant.
    const auto after = std::upper_bound(
        periods_.begin() + 1, periods_.end(), instant,
        [](std::int64_t t, const Period& period) { return t < period.start; });
    const std::size_t index = static_cast<std::size_t>(after - periods_.begin()) - 1;
    // The footer rule takes over after the last stored change, or at every
    // instant of a file that stores none.
    const bool afterLastChange =
        periods_.size() == 1 || (index + 1 == periods_.size() && instant > periods_[index].start);
    if (footer_ && afterLastChange) return footerAt(instant);
    return periods_[index].time;
}

std::vector<ZoneTransition> TimeZoneRules::transitionsBetween(std::int64_t from, std::int64_t to) const {
    std::vector<ZoneTransition> found;
    const auto first = std::lower_bound(periods_.begin() + 1, periods_.end(), from,
                                        [](const Period& period, std::int64_t t) { return period.start < t; });
    for (auto period = first; period != periods_.end() && period->start <= to; ++period) {
        const std::int64_t t = period->start;
        found.push_back({t, at(t - 1), at(t)});
    }
    if (!footer_ || !footer_->hasDaylightSaving) return found;
    const std::int64_t lastStored = periods_.size() > 1 ? periods_.back().start : from - 1;
    const std::int64_t firstYear = civilFromDays(floorDivide(from, secondsPerDay)).year - 1;
    const std::int64_t lastYear = civilFromDays(floorDivide(to, secondsPerDay)).year + 1;
    std::vector<std::int64_t> candidates;
    for (std::int64_t year = firstYear; year <= lastYear; ++year) {
        candidates.push_back(footer_->startInstant(year));
        candidates.push_back(footer_->endInstant(year));
    }
    std::sort(candidates.begin(), candidates.end());
    for (const std::int64_t t : candidates) {
        if (t < from || t > to || t <= lastStored) continue;
        const ZoneInstant before = at(t - 1);
        const ZoneInstant after = at(t);
        if (before.utcOffset == after.utcOffset && before.isDst == after.isDst) continue;
        found.push_back({t, before, after});
    }
    return found;
}

ZoneInstant TimeZoneRules::atLocalTime(std::int64_t localSeconds) const {
    // Every change that a local time can lie beside falls within a day and
    // the largest offset of it, in UT.
    constexpr std::int64_t margin = 2 * secondsPerDay;
    ZoneInstant time = at(localSeconds - margin);
    for (const ZoneTransition& change : transitionsBetween(localSeconds - margin + 1, localSeconds + margin)) {
        const std::int64_t ahead = std::max(change.before.utcOffset, change.after.utcOffset);
        if (change.instant + ahead <= localSeconds) time = change.after;
    }
    return time;
}

}  // namespace varerazezidedev
