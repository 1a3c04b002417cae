/*
 * Turns attribute texts of the package into numbers, colours, lengths, dates and cell positions.
 * Date-times and durations are both cut into whole fields, each held within a limit, and then put
 * together by one carrying routine, so fields beyond their usual range still give a date. Cell
 * addresses pass from the table form to the A1 form to the column letters. Some parsers report
 * failure as an empty optional, while others fall back to a zero, a limit or a default, so callers
 * have to know which they use.
 */
#include "import/ods/OdsValueParsers.h"

#include <algorithm>
#include <limits>

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {

namespace {

constexpr std::u16string_view kHexDigits = u"0123456789abcdef";
constexpr std::u16string_view kColumnLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view kDecimalDigits = u"1234567890";
constexpr std::u16string_view kNumberCharacters = u"0123456789E.";

constexpr int64_t kSecondsPerDay = 86400;

// The number at the start of the text, truncated toward zero and kept within limit either way;
// 0 when the text does not begin with one.
int64_t leadingWhole(std::u16string_view text, int64_t limit)
{
    core::Numeric number;
    core::Numeric::parsePrefix(text, number);
    if (number > core::Numeric(limit)) return limit;
    if (number < core::Numeric(-limit)) return -limit;
    return number.toInt64();
}

std::u16string_view between(std::u16string_view text, size_t from, size_t to)
{
    // substr would throw for a start past the end. A caller must not use the result when to lies
    // below from, as the length would wrap.
    if (from > text.size()) return {};
    return text.substr(from, to == std::u16string_view::npos ? std::u16string_view::npos : to - from);
}

// The date of the fields, each allowed beyond its range: months carry into years, days, hours,
// minutes and seconds into the time since the month began.
std::optional<core::Date> carriedDate(int64_t year, int64_t month, int64_t day, int64_t seconds)
{
    // Months are counted from January of year 0: month 14 of 2023 gives 24289, which splits into
    // year 2024 and month 2.
    const int64_t months = year * 12 + (month - 1);
    // Division truncates toward zero, so negative counts are shifted to round down: -1 gives year
    // -1, month 12.
    const int64_t wholeYear = months >= 0 ? months / 12 : (months - 11) / 12;
    const int64_t monthOfYear = months - wholeYear * 12 + 1;
    if (wholeYear < core::Date::kMinYear || wholeYear > core::Date::kMaxYear) return std::nullopt;
    const core::Date monthStart(int(wholeYear), int(monthOfYear), 1);
    // Bounded: the callers limit the fields, so the sum stays far within 64 bits.
    const int64_t ticks = monthStart.getTicks() + ((day - 1) * kSecondsPerDay + seconds) * core::Date::kTicksPerSecond;
    // The year check above does not cover the days and seconds, which can still carry the date out
    // of range.
    try {
        return core::Date::fromTicks(ticks);
    } catch (const core::IllegalArgumentException&) {
        return std::nullopt;
    }
}

// Field limits that keep every sum of carriedDate within 64 bits and beyond any date.
constexpr int64_t kYearLimit = 1'000'000;
constexpr int64_t kDayLimit = 100'000'000;
constexpr int64_t kSecondLimit = int64_t{1} << 44;

}  // namespace

void splitNumberExponent(NumberPair& pair, std::u16string_view text)
{
    // Only a capital E splits: "1.5E3" gives "1.5" and "3". Without one, pair.exponent stays as
    // the caller had it.
    const size_t mark = text.find(u'E');
    if (mark == std::u16string_view::npos) {
        pair.mantissa = std::u16string(text);
        return;
    }
    pair.mantissa = std::u16string(text.substr(0, mark));
    pair.exponent = std::u16string(text.substr(mark + 1));
}

std::optional<core::Numeric> scaleNumericByExponent(const NumberPair& pair)
{
    core::Numeric exponent, mantissa;
    if (!core::Numeric::parse(pair.exponent, exponent) || !core::Numeric::parse(pair.mantissa, mantissa)) return std::nullopt;
    // Checked before toInt and pow10 see the exponent; the product itself can still fail, hence
    // the catch below.
    if (exponent > core::Numeric(core::Numeric::kMaxExponent) || exponent < core::Numeric(core::Numeric::kMinExponent))
        return std::nullopt;
    try {
        return mantissa * core::Numeric::pow10(exponent.toInt());
    } catch (const core::Exception&) {
        return std::nullopt;
    }
}

std::optional<uint32_t> parseHexColor(std::u16string_view text)
{
    // The last six characters are the colour; what stands before them is not examined, but
    // something must.
    if (text.size() < 7) return std::nullopt;
    const std::u16string rgb = core::to_lower(text.substr(text.size() - 6));
    // "#FF8000" becomes 0x0080FF, with red in the lowest byte. A character that is no hex digit
    // counts as 0.
    uint32_t value = 0;
    // Blue, green, red: the pairs read as one number, most significant first.
    for (size_t pair : {4u, 2u, 0u})
        for (size_t i = pair; i < pair + 2; ++i) {
            const size_t digit = kHexDigits.find(rgb[i]);
            value = value * 16 + (digit == std::u16string_view::npos ? 0 : uint32_t(digit));
        }
    return value;
}

// The result is in millimetres: "12pt" gives 12 x 25.4 / 72, about 4.23. An unreadable number
// gives no value, but a readable one with an unknown unit gives -1, so callers have to tell the
// two apart.
std::optional<core::Numeric> parseLength(std::u16string_view text)
{
    if (text.size() < 2) return std::nullopt;
    const std::u16string_view unit = text.substr(text.size() - 2);
    core::Numeric number;
    if (!core::Numeric::parse(text.substr(0, text.size() - 2), number)) return std::nullopt;
    const core::Numeric inch = core::Numeric::fromDouble(25.4);
    const core::Numeric points = core::Numeric(72);
    if (unit == u"mm") return number;
    if (unit == u"cm") return number * core::Numeric(10);
    if (unit == u"in") return number * inch;
    if (unit == u"pt") return number * inch / points;
    if (unit == u"pc") return number * inch / points * core::Numeric(12);
    // A pixel is 0.75 point, so 96px make 72 points, or 25.4 mm.
    if (unit == u"px") return number * inch / points * core::Numeric::fromDouble(0.75);
    return core::Numeric(-1);
}

std::optional<core::Date> parseIsoDateTime(std::u16string_view text)
{
    const size_t t = text.find(u'T');
    const std::u16string_view datePart = text.substr(0, t);
    const size_t firstHyphen = datePart.find(u'-');
    const size_t secondHyphen = firstHyphen == std::u16string_view::npos ? firstHyphen : datePart.find(u'-', firstHyphen + 1);
    // A missing month or day counts as 0 and carries backwards: "2024-03" gives 29 February 2024.
    const int64_t year = leadingWhole(datePart.substr(0, firstHyphen), kYearLimit);
    const int64_t month = firstHyphen == std::u16string_view::npos ? 0 : leadingWhole(between(datePart, firstHyphen + 1, secondHyphen), kYearLimit);
    const int64_t day = secondHyphen == std::u16string_view::npos ? 0 : leadingWhole(between(datePart, secondHyphen + 1, std::u16string_view::npos), kDayLimit);
    int64_t hour = 0, minute = 0, second = 0;
    if (t != std::u16string_view::npos) {
        const std::u16string_view time = text.substr(t + 1);
        // Two characters are read per time field, so fractions of a second are dropped. Hour 24
        // carries into the next day.
        hour = leadingWhole(time.substr(0, 2), 99);
        const size_t firstColon = time.find(u':');
        if (firstColon != std::u16string_view::npos) {
            minute = leadingWhole(between(time, firstColon + 1, firstColon + 3), 99);
            const size_t secondColon = time.find(u':', firstColon + 1);
            if (secondColon != std::u16string_view::npos) second = leadingWhole(between(time, secondColon + 1, secondColon + 3), 99);
        }
    }
    return carriedDate(year, month, day, hour * 3600 + minute * 60 + second);
}

std::optional<core::Date> parseIsoDuration(std::u16string_view text)
{
    int64_t years = 0, months = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    size_t last = 0;
    bool inTime = false;
    const bool negative = !text.empty() && text.front() == u'-';
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The text since the last designator; digits leave last alone, so the number grows until
        // its letter comes.
        const std::u16string_view number = between(text, last + 1, i);
        switch (c) {
        case u'P': last = i; continue;
        case u'T': last = i; inTime = true; continue;
        case u'Y': years = leadingWhole(number, kYearLimit); break;
        case u'M':
            // M means months before the T and minutes after it.
            if (inTime)
                minutes = leadingWhole(number, kSecondLimit / 60);
            else
                months = leadingWhole(number, kYearLimit);
            break;
        case u'D': days = leadingWhole(number, kDayLimit); break;
        // Dividing the limit keeps the hours, once turned into seconds, within kSecondLimit;
        // minutes do the same.
        case u'H': hours = leadingWhole(number, kSecondLimit / 3600); break;
        case u'S': seconds = leadingWhole(number, kSecondLimit); break;
        default: continue;
        }
        last = i;
    }
    // The sign applies to every field. "PT36H15M" gives 1899-12-31 12:15, counted from 1899-12-30.
    const int64_t sign = negative ? -1 : 1;
    // From 1900-01-01, two days after day 0.
    return carriedDate(1900 + sign * years, 1 + sign * months, 1 + sign * days - 2,
                       sign * (hours * 3600 + minutes * 60 + seconds));
}

uint32_t columnLettersToNumber(std::u16string_view text)
{
    uint64_t value = 0;
    for (char16_t c : text) {
        const size_t letter = kColumnLetters.find(c);
        // Letters count from 1, so "Z" is 26 and "AB" is 1 x 26 + 2 = 28. Other characters act as
        // a zero digit, which changes nothing in front of the letters.
        value = value * 26 + (letter == std::u16string_view::npos ? 0 : letter + 1);
        // Stopping here also keeps the 64-bit value from overflowing on long texts.
        if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
    }
    return uint32_t(value);
}

CellPosition parseA1Cell(std::u16string_view text)
{
    const size_t digit = text.find_first_of(kDecimalDigits);
    if (digit == std::u16string_view::npos) return {};
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    const int64_t column = std::min<int64_t>(columnLettersToNumber(text.substr(0, digit)), kLimit);
    const int64_t row = leadingWhole(text.substr(digit), kLimit);
    // Positions count from 0, column first: "C7" gives {2, 6}. Missing letters or a row of 0 give
    // -1.
    return {int32_t(column - 1), int32_t(row - 1)};
}

CellPosition parseTableCellAddress(std::u16string_view text)
{
    const size_t point = text.find(u'.');
    // The table name has to go first, or a digit in it would be taken for the row: "Sheet1.B3" is
    // read as "B3".
    return parseA1Cell(point == std::u16string_view::npos ? text : text.substr(point + 1));
}

bool isPlainNumberText(std::u16string_view text)
{
    // Tests only the characters and that E is neither first nor last. Signs fail, while "1.2.3"
    // and an empty text pass, so true does not promise a number.
    for (size_t i = 0; i < text.size(); ++i) {
        if (kNumberCharacters.find(text[i]) == std::u16string_view::npos) return false;
        if (text[i] == u'E' && (i == 0 || i + 1 == text.size())) return false;
    }
    return true;
}

// A lone quote mark is both first and last character and so counts as quoted.
bool isQuotedText(std::u16string_view text) { return !text.empty() && text.front() == u'"' && text.back() == u'"'; }

}  // namespace tabra
