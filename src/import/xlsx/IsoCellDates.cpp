/*
 * Reads ISO text into calendar parts and gives them out as a core::Date or as plain text. Both
 * public functions go through isoParts, where year 0 marks a time without a date; written dates
 * with a year below 1 are refused, so the mark is unambiguous.
 */
#include "import/xlsx/IsoCellDates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Utf.h"

namespace tabra::xlsx {

namespace {

struct IsoParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; isoParts tests it first.
int daysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// "HH:MM" or "HH:MM:SS" with an optional fraction of a second; false when it is no time of day.
bool readTime(const char* text, IsoParts& parts)
{
    double second = 0;
    // Two matches are enough: "12:30" leaves second at 0. Text after the seconds, such as "Z", is
    // ignored.
    if (std::sscanf(text, "%2d:%2d:%lf", &parts.hour, &parts.minute, &second) < 2) return false;
    // The negated form also refuses NaN, which %lf can read.
    if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 || !(second >= 0 && second < 60)) return false;
    // Rounded to the nearest second but held at 59, so that 59.7 does not become 60 and need a
    // carry into the minute.
    parts.second = std::min(static_cast<int>(std::lround(second)), 59);
    return true;
}

// The parts of a date with an optional time, or of a time alone (year 0).
std::optional<IsoParts> isoParts(std::u16string_view text)
{
    IsoParts parts;
    const std::string ascii = core::utf16_to_utf8(text);
    // A colon in third place selects the time-only form, leaving the year at 0.
    if (ascii.size() > 2 && ascii[2] == ':') return readTime(ascii.c_str(), parts) ? std::optional(parts) : std::nullopt;
    if (std::sscanf(ascii.c_str(), "%4d-%2d-%2d", &parts.year, &parts.month, &parts.day) != 3) return std::nullopt;
    if (parts.year < 1 || parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > daysInMonth(parts.year, parts.month))
        return std::nullopt;
    const size_t t = ascii.find('T');
    if (t != std::string::npos && !readTime(ascii.c_str() + t + 1, parts)) return std::nullopt;
    return parts;
}

}  // namespace

std::optional<IsoCellDate> isoCellDate(std::u16string_view text, const core::Date& timeDay)
{
    const std::optional<IsoParts> p = isoParts(text);
    if (!p) return std::nullopt;
    // "12:30:05" adds 43200 + 1800 + 5 = 45005 seconds to timeDay.
    if (p->year == 0) return IsoCellDate{timeDay.addSeconds(int64_t{p->hour} * 3600 + p->minute * 60 + p->second), true};
    return IsoCellDate{core::Date(p->year, p->month, p->day, p->hour, p->minute, p->second)};
}

std::u16string isoDateCellText(std::u16string_view text)
{
    const std::optional<IsoParts> p = isoParts(text);
    if (!p || p->year == 0) return std::u16string(text);
    char out[32];
    // Midnight counts as no time: "2024-03-01T00:00:00" gives "2024-03-01".
    if (p->hour || p->minute || p->second)
        std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", p->year, p->month, p->day, p->hour, p->minute, p->second);
    else
        std::snprintf(out, sizeof out, "%04d-%02d-%02d", p->year, p->month, p->day);
    return core::utf8_to_utf16(out);
}

}  // namespace tabra::xlsx
