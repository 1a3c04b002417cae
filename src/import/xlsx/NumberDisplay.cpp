/*
 * Makes display text for number and date cells from the value and its format code, without
 * carrying out the code's exact layout. A number is tried as elapsed time first, then as a date or
 * time, and last as a plain number, so a value that the earlier forms cannot show still gets text.
 * The order matters because an elapsed code such as "[h]:mm" also counts as a date and time
 * format. Dates are worked out as whole day counts by two inverse calendar helpers, after the
 * serial has been rounded to seconds.
 */
#include "import/xlsx/NumberDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Utf.h"

namespace tabra::xlsx {

namespace {

char16_t lower(char16_t c) noexcept { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Days from 0001-01-01 (day 0) to the date, proleptic Gregorian.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) noexcept
{
    // January and February are counted with the year before, so that a year starts in March and
    // the leap day falls at its end. Years are then grouped in eras of 400, each exactly 146097
    // days long. The last constant sets the zero point: 1970-01-01 gives 0 and 1899-12-31 gives
    // -25568.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same zero point and the same years from March; the two
// constants 719468 must stay equal. Month index 0 is March, so indexes 10 and 11 are January and
// February of the next year.
void civilFromDays(int64_t z, int& year, unsigned& month, unsigned& day) noexcept
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (month <= 2));
}

// "[h]", "[mm]", "[ss]": elapsed hours, minutes or seconds (and not a colour such as "[Magenta]").
bool isElapsedPart(std::u16string_view inside) noexcept
{
    if (inside.empty()) return false;
    const char16_t first = lower(inside[0]);
    if (first != u'h' && first != u'm' && first != u's') return false;
    // The whole bracket must repeat one letter, in either case: "[HH]" passes, while "[Magenta]"
    // fails at its "a".
    for (char16_t c : inside)
        if (lower(c) != first) return false;
    return true;
}

}  // namespace

bool isDateTimeFormat(std::u16string_view code)
{
    bool quoted = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // These three characters take the next one with them as a literal or a filler, so the
            // "d" in "\d0" does not make a date format.
            ++i;
        } else if (c == u'[') {
            const size_t close = code.find(u']', i);
            if (close == std::u16string_view::npos) return false;
            const std::u16string_view inside = code.substr(i + 1, close - i - 1);
            if (isElapsedPart(inside)) return true;
            // Jumping to the closing bracket keeps the letters of colours and conditions out of
            // the test: the "d" of "[Red]0.00" is not a day.
            i = close;
        } else {
            const char16_t l = lower(c);
            if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's') return true;
        }
    }
    return false;
}

std::optional<std::u16string> serialDateText(double serial, bool date1904, bool timeOnly)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 3.0e6) return std::nullopt;
    // Rounding to seconds before splitting off the days lets a carry reach the date: 1.999999
    // becomes 172800 seconds, which is day 2 at 00:00:00 and not day 1 at 24:00:00. The range
    // check above keeps the product well within 64 bits.
    int64_t seconds = std::llround(serial * 86400.0);
    int64_t days = seconds / 86400;
    seconds %= 86400;
    // Day 1 is 1900-01-01; serial 60 is the 29 February 1900 the 1900 system counts.
    int64_t base = date1904 ? daysFromCivil(1904, 1, 1) : daysFromCivil(1899, 12, 31);
    // Serial 59 is 1900-02-28 and serial 61 is 1900-03-01, though the calendar has no day between
    // them; moving the base back by one from 60 on absorbs the extra number.
    if (!date1904 && days >= 60) --base;
    int year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(base + days, year, month, day);
    if (year < 1 || year > 9999) return std::nullopt;
    char text[32];
    const int h = static_cast<int>(seconds / 3600), mi = static_cast<int>(seconds / 60 % 60), s = static_cast<int>(seconds % 60);
    if (timeOnly && days == 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, mi, s);
    else if (seconds == 0)
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    else
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", year, month, day, h, mi, s);
    return core::utf8_to_utf16(text);
}

std::u16string generalNumberText(double value)
{
    // Negative zero compares equal to zero too, and so is shown without a sign.
    if (value == 0) return u"0";
    char text[64];
    // Plain digits for the numbers a sheet shows so ("4000000", "0.000001"); the exponent form beyond.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-9 && magnitude < 1e15;
    const auto result = plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                              : std::to_chars(text, text + sizeof text, value);
    return core::utf8_to_utf16(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

std::u16string isoDateCellText(std::u16string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    const std::string ascii = core::utf16_to_utf8(text);
    const int dateParts = std::sscanf(ascii.c_str(), "%4d-%2d-%2d", &year, &month, &day);
    if (dateParts != 3 || month < 1 || month > 12 || day < 1 || day > 31) return std::u16string(text);
    const size_t t = ascii.find('T');
    const int timeParts = t == std::string::npos ? 0 : std::sscanf(ascii.c_str() + t + 1, "%2d:%2d:%lf", &hour, &minute, &second);
    char out[32];
    // A time is shown only when hours and minutes were both read and something other than midnight
    // remains. The 0.5 matches the rounding below: 0.4 seconds would print as 00, so such a time
    // counts as midnight and is left out.
    if (timeParts >= 2 && (hour || minute || second >= 0.5))
        std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                      static_cast<int>(std::lround(second)));
    else
        std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return core::utf8_to_utf16(out);
}

bool isElapsedTimeFormat(std::u16string_view code)
{
    for (size_t open = code.find(u'['); open != std::u16string_view::npos; open = code.find(u'[', open + 1)) {
        const size_t close = code.find(u']', open);
        if (close == std::u16string_view::npos) return false;
        if (isElapsedPart(code.substr(open + 1, close - open - 1))) return true;
    }
    return false;
}

std::u16string numberDisplayText(double value, std::u16string_view code, bool date1904)
{
    if (isElapsedTimeFormat(code) && std::isfinite(value) && std::fabs(value) < 1e9) {
        // The size is split without its sign, because division of a negative number would put a
        // minus on each part: -0.25 becomes 21600 seconds and shows as "-6:00:00". The limit of
        // 1e9 days keeps the seconds within 64 bits and the text within its buffer.
        const int64_t seconds = std::llround(std::fabs(value) * 86400.0);
        char text[48];
        std::snprintf(text, sizeof text, "%s%lld:%02d:%02d", value < 0 ? "-" : "", static_cast<long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        return core::utf8_to_utf16(text);
    }
    if (isDateTimeFormat(code)) {
        bool hasDate = false;
        for (char16_t c : code) {
            // An "m" decides nothing, as it stands for months or minutes, so only "d" and "y" mark
            // a date: "mm:ss" is time only, and 0.5 shows as "12:00:00".
            const char16_t l = lower(c);
            hasDate = hasDate || l == u'd' || l == u'y';
        }
        if (auto text = serialDateText(value, date1904, !hasDate)) return *text;
    }
    return generalNumberText(value);
}

}  // namespace tabra::xlsx
