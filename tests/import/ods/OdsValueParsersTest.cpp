/*
 * Pins what the ODS text parsers return for well-formed, odd and unreadable attribute texts. Most
 * tests run a table of inputs through one parser; optional dates and numbers are first turned into
 * text, so an absent result can sit in the table as "none". The failing input is streamed with
 * most expectations, because the cases share one line of code. The last two tests cover the
 * support helpers that round lengths and bound repeat counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Utf.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsValueParsers.h"

namespace tabra {
namespace {

std::string textOf(const std::optional<core::Date>& date)
{
    if (!date) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date->getYear(), date->getMonth(), date->getMonthDay(),
                  date->getHour(), date->getMinute(), date->getSecond());
    return text;
}

std::string textOf(const std::optional<core::Numeric>& number) { return number ? core::utf16_to_utf8(number->toString()) : "none"; }

// Only a capital E splits. "1.5e3" stays whole with exponent "0" and still scales to 1500, so the
// small e is read when the mantissa is converted. Splitting does not check the mantissa: "xE2"
// gives "x" and "2", and only scaling reports it as absent.
TEST(OdsValueParsers, NumbersAreSplitAtACapitalExponentAndScaled)
{
    const struct {
        const char16_t* text;
        const char* mantissa;
        const char* exponent;
        const char* scaled;
    } cases[] = {
        {u"1.5E3", "1.5", "3", "1500"}, {u"25E-1", "25", "-1", "2.5"}, {u"1.5e3", "1.5e3", "0", "1500"},
        {u"7", "7", "0", "7"},          {u"-2E2", "-2", "2", "-200"},  {u"xE2", "x", "2", "none"},
        {u"1E99999", "1", "99999", "none"},
    };
    for (const auto& c : cases) {
        NumberPair pair;
        splitNumberExponent(pair, c.text);
        EXPECT_EQ(core::utf16_to_utf8(pair.mantissa), c.mantissa) << c.mantissa;
        EXPECT_EQ(core::utf16_to_utf8(pair.exponent), c.exponent) << c.mantissa;
        EXPECT_EQ(textOf(scaleNumericByExponent(pair)), c.scaled) << c.mantissa;
    }
}

// Red ends up in the lowest byte: ##99CCFF gives 0xFFCC99. Digits that are not hexadecimal count
// as zero, so GG leaves red at 0. "#FFFFF", six characters with its sign, is still too short.
TEST(OdsValueParsers, ColoursAreTheLastSixHexDigitsAndShortTextsAreAbsent)
{
    const struct {
        const char16_t* text;
        std::optional<uint32_t> value;
    } cases[] = {
        {u"#ff8000", 0x80FF}, {u"#FF8000", 0x80FF}, {u"#GG8000", 0x8000}, {u"##99CCFF", 0xFFCC99},
        {u"#FFF", std::nullopt}, {u"", std::nullopt}, {u"#FFFFF", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHexColor(c.text), c.value) << core::utf16_to_utf8(c.text);
}

// An unknown unit gives the value -1, which differs from an absent result: "2CM" and "10" give -1,
// while "1" and "abcm" give none. Units are case-sensitive.
TEST(OdsValueParsers, LengthsAreMillimetresByTheirUnit)
{
    const struct {
        const char16_t* text;
        const char* millimetres;
    } cases[] = {
        {u"2cm", "20"}, {u"1in", "25.4"}, {u"72pt", "25.4"}, {u"96px", "25.4"}, {u"3.5mm", "3.5"},
        {u"2CM", "-1"}, {u"10", "-1"},    {u"1", "none"},    {u"", "none"},     {u"abcm", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(parseLength(c.text)), c.millimetres) << core::utf16_to_utf8(c.text);
    // A pica is 12 points.
    const std::optional<core::Numeric> pica = parseLength(u"1pc");
    ASSERT_TRUE(pica);
    EXPECT_NEAR(pica->toDouble(), 25.4 / 6, 1e-9);
}

// A zone is cut off without shifting the time, so 08:00+02:00 stays 08:00. Month 13 of 2023
// becomes January 2024, and 30 February 2024 becomes 1 March, as that February has 29 days.
TEST(OdsValueParsers, IsoDatesDropFractionsAndZonesAndCarryFieldsBeyondTheirRanges)
{
    const struct {
        const char16_t* text;
        const char* date;
    } cases[] = {
        {u"2024-03-15T14:30:05.250", "2024-03-15 14:30:05"},
        {u"2024-03-15", "2024-03-15 00:00:00"},
        {u"2024-01-15T08:00:00+02:00", "2024-01-15 08:00:00"},
        {u"2023-13-01", "2024-01-01 00:00:00"},
        {u"2024-02-30", "2024-03-01 00:00:00"},
        {u"garbage", "none"},
        {u"99999-01-01", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(parseIsoDateTime(c.text)), c.date) << core::utf16_to_utf8(c.text);
}

// P1Y2M3D fits adding the days first: 1899-12-30 plus three days is 1900-01-02, and fourteen
// months later is 1901-03-02. A minus sign turns the time back too, so -PT6H is 18:00 on the day
// before.
TEST(OdsValueParsers, DurationsCountFromDayZeroWithTheirSign)
{
    const struct {
        const char16_t* text;
        const char* date;
    } cases[] = {
        {u"PT12H30M", "1899-12-30 12:30:00"},
        {u"P1D", "1899-12-31 00:00:00"},
        {u"PT0S", "1899-12-30 00:00:00"},
        {u"P1Y2M3DT4H5M6S", "1901-03-02 04:05:06"},
        {u"PT36H", "1899-12-31 12:00:00"},
        {u"-P1D", "1899-12-29 00:00:00"},
        {u"-PT6H", "1899-12-29 18:00:00"},
        {u"PT1.5S", "1899-12-30 00:00:01"},
        {u"PT99999999999999999999H", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(parseIsoDuration(c.text)), c.date) << core::utf16_to_utf8(c.text);
}

// Positions are column, then row. Without capital letters the column is -1, as for "12" and "ab7",
// but a text with no address at all gives {0, 0}.
TEST(OdsValueParsers, CellAddressesCountFromZero)
{
    const struct {
        const char16_t* text;
        CellPosition position;
    } cases[] = {
        {u"B12", {1, 11}}, {u"Sheet1.D5", {3, 4}}, {u"D5", {3, 4}}, {u"12", {-1, 11}},
        {u"ab7", {-1, 6}}, {u"AA1", {26, 0}},     {u"nothing", {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTableCellAddress(c.text), c.position) << core::utf16_to_utf8(c.text);
    // Letters count from one here: AA is 26 + 1 = 27, which the address turns into column 26.
    EXPECT_EQ(columnLettersToNumber(u"Z"), 26u);
    EXPECT_EQ(columnLettersToNumber(u""), 0u);
    // Too many letters stop at the largest value instead of wrapping round to a small column.
    EXPECT_EQ(columnLettersToNumber(u"ZZZZZZZZZZZZZZ"), 0xFFFFFFFFu);
}

// The number check is loose: empty text and "1.2.3" pass, while a sign, a blank, a small e or an E
// at either end fails. A lone quote counts as quoted.
TEST(OdsValueParsers, OperandsOfMapConditions)
{
    for (const char16_t* text : {u"", u"1E5", u"1.2.3", u"42"}) EXPECT_TRUE(isPlainNumberText(text)) << core::utf16_to_utf8(text);
    for (const char16_t* text : {u"E5", u"5E", u"-1", u"1e5", u" 1"}) EXPECT_FALSE(isPlainNumberText(text)) << core::utf16_to_utf8(text);
    EXPECT_TRUE(isQuotedText(u"\"a\""));
    EXPECT_TRUE(isQuotedText(u"\""));
    EXPECT_FALSE(isQuotedText(u""));
    EXPECT_FALSE(isQuotedText(u"\"a"));
}

// 22.67 mm at 96 dots per inch is 85.68, hence 86. For -1.9 mm the exact value is -21.54; the
// expected -21 is what adding a half and cutting toward zero gives.
TEST(OdsSupport, MillimetresRoundHalvesUpward)
{
    ZoomScale metrics;
    metrics.horizontalResolution = metrics.verticalResolution = 96;
    EXPECT_EQ(ods::scaleToDevice(metrics, 22.67), 86);
    EXPECT_EQ(ods::millimetresTo288ths(4.53), 51);
    EXPECT_EQ(ods::millimetresTo288ths(25.4), 288);
    EXPECT_EQ(ods::millimetresTo288ths(-1.9), -21);
}

// 2147483648 does not fit int32_t and must end at the limit, not turn negative. Leading zeros do
// not count towards the size, and reading stops at the first character that is no digit: "2.9" is
// 2 and "3x" is 3.
TEST(OdsSupport, RepeatCountsAreAtLeastOneAndAtMostTheLimit)
{
    const struct {
        const char16_t* text;
        int32_t count;
    } cases[] = {
        {u"", 1},    {u"0", 1},     {u"-5", 1},    {u"3", 3},         {u"2147483648", 100}, {u"x", 1},
        {u"2.9", 2}, {u"100", 100}, {u"101", 100}, {u"000000007", 7}, {u"999999999", 100},  {u"00000000003", 3},
        {u"3x", 3}};
    for (const auto& c : cases) EXPECT_EQ(ods::repeatCount(c.text, 100), c.count) << core::utf16_to_utf8(c.text);
}

}  // namespace
}  // namespace tabra
