// Lengths, colours, numbers and point sizes of style attributes.
#include "import/ods/styles/StyleValues.h"

#include <gtest/gtest.h>

#include "import/ods/OdsSupport.h"
#include "import/ods/OdsValueParsers.h"
#include "model/measure/ZoomScale.h"

namespace tabra::ods {
namespace {

// Checks how the text of a style attribute becomes a length, colour or number, and how a length
// becomes row heights, pixels, point sizes, line widths and indents. Lengths pass through
// parseStyleLength as millimetres, and the conversions start from that result. The tests share no
// state; this helper turns a missing length into a recorded failure and 0.
double millimetres(std::u16string_view text)
{
    const std::optional<core::Numeric> length = parseStyleLength(text);
    // ASSERT_TRUE would return without a value, which a function returning double cannot do.
    EXPECT_TRUE(length.has_value());
    return length ? length->toDouble() : 0;
}

TEST(StyleValues, LengthsAreMillimetresByTheirUnit)
{
    EXPECT_DOUBLE_EQ(millimetres(u"2cm"), 20);
    EXPECT_DOUBLE_EQ(millimetres(u"1in"), 25.4);
    EXPECT_NEAR(millimetres(u"72pt"), 25.4, 1e-12);
    EXPECT_NEAR(millimetres(u"96px"), 25.4, 1e-12);
    EXPECT_NEAR(millimetres(u"1pc"), 25.4 / 6, 1e-12);
    EXPECT_DOUBLE_EQ(millimetres(u"3.5mm"), 3.5);
    // A unit it does not know, in another case too or missing (the last two characters are then
    // digits), is -1 mm; a unit without a number before it is none.
    EXPECT_DOUBLE_EQ(millimetres(u"2CM"), -1);
    EXPECT_DOUBLE_EQ(millimetres(u"10"), -1);
    EXPECT_FALSE(parseStyleLength(u"mm"));
}

TEST(StyleValues, ColoursAreReadFromTheirLastSixCharactersAndShortOnesAreNone)
{
    // Red ends up in the low byte, so FF8000 becomes 0x0080FF. The pair GG counts as 0 instead of
    // spoiling the colour, while six digits with nothing before them are refused.
    EXPECT_EQ(parseHexColor(u"#FF8000"), 0x80FFu);
    EXPECT_EQ(parseHexColor(u"#ff8000"), 0x80FFu);
    EXPECT_EQ(parseHexColor(u"#GG8000"), 0x8000u);
    EXPECT_EQ(parseHexColor(u"##99CCFF"), 0xFFCC99u);
    EXPECT_FALSE(parseHexColor(u"#FFF"));
    EXPECT_FALSE(parseHexColor(u"FFFFFF"));
}

TEST(StyleValues, RowHeightsAndColumnPixelsRoundHalfUp)
{
    // 4.52 mm * 288 / 25.4 is 51.25, so 51; the 3.5 mm below give 39.69, so 40.
    EXPECT_EQ(millimetresTo288ths(millimetres(u"0.452cm")), 51);
    EXPECT_EQ(millimetresTo288ths(millimetres(u"1in")), 288);
    EXPECT_EQ(millimetresTo288ths(millimetres(u"0.35cm")), 40);
    ZoomScale scale;
    scale.horizontalResolution = 96;
    EXPECT_EQ(scaleToDevice(scale, millimetres(u"2.54cm")), 96);
    EXPECT_EQ(scaleToDevice(scale, millimetres(u"2.258cm")), 85);
}

TEST(StyleValues, ATextTooShortOrTooLargeIsNoLength)
{
    EXPECT_FALSE(parseStyleLength(u"1"));
    EXPECT_FALSE(parseStyleLength(u""));
    EXPECT_FALSE(parseStyleLength(u"9e999cm"));
    // Unlike the text above, this one still gives a length, held at 10^12 mm.
    EXPECT_EQ(parseStyleLength(u"1e900mm"), core::Numeric(int64_t{1'000'000'000'000}));
}

TEST(StyleValues, PointSizesRoundToOneDecimal)
{
    // Point sizes round but line widths drop the fraction and are at least 1: 1mm is 2.83 points,
    // giving 2.8 and 2, and 0.06pt gives 0.1 and 1.
    const struct {
        const char16_t* length;
        double points;
        uint32_t lineWidth;
    } cases[] = {
        {u"10pt", 10.0, 10}, {u"8pt", 8.0, 8}, {u"0.06pt", 0.1, 1}, {u"0.1mm", 0.3, 1}, {u"2pt", 2.0, 2}, {u"2.54cm", 72.0, 72}, {u"1mm", 2.8, 2},
    };
    for (const auto& c : cases) {
        const core::Numeric mm = *parseStyleLength(c.length);
        EXPECT_DOUBLE_EQ(pointSize(mm).toDouble(), c.points) << std::string(c.length, c.length + 4);
        EXPECT_EQ(lineWidth(mm), c.lineWidth);
    }
}

TEST(StyleValues, IndentsAreCharacterWidthsOfTheUnitScale)
{
    ZoomScale scale;
    scale.fixedCharWidth = 21;
    EXPECT_NEAR(indentCharacters(*parseStyleLength(u"2.54cm"), scale), 288.0 / 21, 1e-12);
    // The length is rounded to whole 288ths before the division: 39.69 becomes 40, then 40 / 21.
    EXPECT_NEAR(indentCharacters(*parseStyleLength(u"0.35cm"), scale), 40.0 / 21, 1e-12);
}

TEST(StyleValues, HugeWidthsAndNumbersStayInRange)
{
    EXPECT_EQ(lineWidth(*parseStyleLength(u"99999999999999999999pt")), static_cast<uint32_t>(INT32_MAX));
    EXPECT_EQ(leadingNumber(u"90deg").toDouble(), 90);
    EXPECT_TRUE(leadingNumber(u"deg").isZero());
}

}  // namespace
}  // namespace tabra::ods
