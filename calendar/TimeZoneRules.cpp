#include "calendar/TimeZoneRules.h"

#include <algorithm>
#include <cctype>

#include "calendar/CivilDate.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int32_t secondsPerHour = 3600;
// RFC 8536 lets the rule times of a footer run to 167 hours either way;
// POSIX offsets stop at 24.
constexpr int longestRuleHours = 167;
constexpr int longestOffsetHours = 24;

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
    std::int64_t i64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return static_cast<std::int64_t>(v);
    }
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

std::optional<TimeZoneRules> TimeZoneRules::fromTzif(const std::string& bytes) {
    TzifBytes in(bytes);
    const std::optional<TzifHeader> first = readHeader(in);
    if (!first || first->version < '2') return std::nullopt;
    const std::uint64_t firstLength = blockLength(*first, 4);
    if (!in.has(firstLength)) return std::nullopt;
    in.skip(firstLength);
    const std::optional<TzifHeader> header = readHeader(in);
    if (!header || header->typecnt == 0 || header->leapcnt != 0) return std::nullopt;
    if (!in.has(blockLength(*header, 8))) return std::nullopt;

    std::vector<std::int64_t> times(header->timecnt);
    for (std::int64_t& t : times) t = in.i64();
    std::vector<std::uint8_t> typeOf(header->timecnt);
    for (std::uint8_t& t : typeOf) {
        t = in.byte();
        if (t >= header->typecnt) return std::nullopt;
    }
    std::vector<ZoneTimeType> types(header->typecnt);
    std::vector<std::uint8_t> nameAt(header->typecnt);
    for (std::size_t i = 0; i < types.size(); ++i) {
        types[i].utcOffset = static_cast<std::int32_t>(in.u32());
        types[i].isDst = in.byte() != 0;
        nameAt[i] = in.byte();
    }
    const std::size_t namesStart = in.position();
    in.skip(header->charcnt);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (nameAt[i] >= header->charcnt) return std::nullopt;
        const std::size_t from = namesStart + nameAt[i];
        const std::size_t to = bytes.find('\0', from);
        if (to == std::string::npos || to >= namesStart + header->charcnt) return std::nullopt;
        types[i].abbreviation = in.text(from, to);
    }
    in.skip(header->isstdcnt + header->isutcnt);
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] <= times[i - 1]) return std::nullopt;
    }

    // The footer: a line feed, the rule (empty when there is none), a line feed.
    TimeZoneRules rules;
    if (!in.has(1) || in.byte() != '\n') return std::nullopt;
    const std::size_t ruleStart = in.position();
    const std::size_t ruleEnd = bytes.find('\n', ruleStart);
    if (ruleEnd == std::string::npos) return std::nullopt;
    const std::string rule = bytes.substr(ruleStart, ruleEnd - ruleStart);
    if (!rule.empty()) {
        rules.footer_ = parsePosixTimeZone(rule);
        if (!rules.footer_) return std::nullopt;
    }

    // The periods, the time before the first change first.
    std::vector<const ZoneTimeType*> periodType{&types[0]};
    rules.periods_.push_back({});
    for (std::size_t i = 0; i < times.size(); ++i) {
        periodType.push_back(&types[typeOf[i]]);
        rules.periods_.push_back({times[i], {}});
    }
    const std::size_t count = periodType.size();
    // Summer time: a saving period ahead of the standard time next to it
    // (before it, else after it), or a standard period ahead of a saving
    // period beside it (a negative saving, as in Dublin).
    auto nearestStandard = [&](std::size_t i) -> const ZoneTimeType* {
        for (std::size_t j = i; j-- > 0;) {
            if (!periodType[j]->isDst) return periodType[j];
        }
        for (std::size_t j = i + 1; j < count; ++j) {
            if (!periodType[j]->isDst) return periodType[j];
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const ZoneTimeType& type = *periodType[i];
        ZoneInstant& time = rules.periods_[i].time;
        time.utcOffset = type.utcOffset;
        time.isDst = type.isDst;
        if (type.isDst) {
            const ZoneTimeType* standard = nearestStandard(i);
            time.summerTime = standard == nullptr || type.utcOffset > standard->utcOffset;
        } else {
            auto behind = [&](std::size_t j) {
                return periodType[j]->isDst && periodType[j]->utcOffset < type.utcOffset;
            };
            time.summerTime = (i > 0 && behind(i - 1)) || (i + 1 < count && behind(i + 1));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        ZoneInstant& time = rules.periods_[i].time;
        time.standardOffset = time.utcOffset;
        if (!time.summerTime) continue;
        bool found = false;
        for (std::size_t j = i; j-- > 0 && !found;) {
            if (!rules.periods_[j].time.summerTime) {
                time.standardOffset = rules.periods_[j].time.utcOffset;
                found = true;
            }
        }
        for (std::size_t j = i + 1; j < count && !found; ++j) {
            if (!rules.periods_[j].time.summerTime) {
                time.standardOffset = rules.periods_[j].time.utcOffset;
                found = true;
            }
        }
        if (!found) time.standardOffset = time.utcOffset - secondsPerHour;
    }
    return rules;
}

ZoneInstant TimeZoneRules::footerAt(std::int64_t instant) const {
    const PosixTimeZone& rule = *footer_;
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
    for (std::size_t i = 1; i < periods_.size(); ++i) {
        const std::int64_t t = periods_[i].start;
        if (t >= from && t <= to) found.push_back({t, at(t - 1), at(t)});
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

}  // namespace varerazezidedev
