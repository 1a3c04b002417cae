/*
 * Pins down the edge cases of small free functions: conversions from double to int32_t, font
 * sizes, the order of GUIDs, and text comparison and search. Most tests run a table of inputs and
 * expected results. The three number conversions differ in how they treat fractions, so one can't
 * replace another without changing results for negative or half values.
 */
#include "model/common/ModelUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "model/common/TextUtilities.h"

namespace tabra {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Halves move away from zero on both sides, so -0.5 gives -1. Values outside the range, infinity
// included, stop at the nearest limit, and NaN gives 0; a plain cast would be undefined behaviour
// for these.
TEST(ModelUtilitiesTest, RoundsHalvesAwayFromZeroAndClampsTheRest)
{
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0},         {0.49, 0},        {0.5, 1},         {-0.5, -1},      {2.5, 3},
        {-2.5, -3},       {-2.49, -2},      {1e12, kIntMax},  {-1e12, kIntMin}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), kIntMax},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundToInt(value), expected) << value;
}

TEST(ModelUtilitiesTest, TruncatesTowardsZeroAndClampsTheRest)
{
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0}, {0.99, 0}, {150.7, 150}, {-2.99, -2}, {1e12, kIntMax}, {-1e12, kIntMin}, {std::nan(""), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(truncateToInt(value), expected) << value;
}

// Here halves go towards positive infinity, as floor(x + 0.5) does: -5 * 0.5 is -2.5 and gives -2,
// where roundToInt gives -3. A product above the range stops at the largest int32_t.
TEST(ModelUtilitiesTest, RoundsScaledValuesWithHalvesUp)
{
    EXPECT_EQ(roundScaled(100, 1.25), 125);
    EXPECT_EQ(roundScaled(5, 0.5), 3);    // 2.5 up
    EXPECT_EQ(roundScaled(-5, 0.5), -2);  // -2.5 up
    EXPECT_EQ(roundScaled(kIntMax, 4.0), kIntMax);
}

// A positive size counts tenths of a point and loses its fraction: 105 is 10.5 points and gives
// 10. A negative size counts pixels, is rounded and keeps its sign: 13 * 72 / 96 is 9.75 and gives
// -10.
TEST(ModelUtilitiesTest, TakesFontPointsFromSizeWords)
{
    EXPECT_EQ(fontPointsFromSize(100), 10);
    EXPECT_EQ(fontPointsFromSize(105), 10);
    EXPECT_EQ(fontPointsFromSize(-16), -12);  // 16 pixels at 96 dots per inch
    EXPECT_EQ(fontPointsFromSize(-13), -10);  // -9.75 rounded
    EXPECT_EQ(fontPointsFromSize(0), 0);
}

TEST(ModelUtilitiesTest, OrdersGuidsFieldByField)
{
    // The first field decides, and as an unsigned number: 80000000 would sort before 00000001 if
    // it were read as signed. A comparison of the raw bytes in little-endian memory would also put
    // low after high.
    const GUID low = core::guid("{00000001-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
    const GUID high = core::guid("{80000000-0000-0000-0000-000000000000}");
    const GUID lastByte = core::guid("{80000000-0000-0000-0000-000000000001}");
    // Filled in reverse, so the order seen below comes from GuidLess. If it took high and lastByte
    // for equal, the map would drop one of them and the count would go wrong.
    std::map<GUID, int, GuidLess> map{{lastByte, 3}, {high, 2}, {low, 1}};
    int expected = 1;
    for (const auto& entry : map) EXPECT_EQ(entry.second, expected++);
}

TEST(TextUtilitiesTest, TellsBlankTexts)
{
    EXPECT_TRUE(isBlank(u""));
    EXPECT_TRUE(isBlank(u" \t\r\n\u00A0"));
    EXPECT_FALSE(isBlank(u" x "));
}

TEST(TextUtilitiesTest, Compares)
{
    EXPECT_TRUE(stringEquals(u"Дом", u"Дом"));
    EXPECT_FALSE(stringEquals(u"Дом", u"дом"));
    EXPECT_EQ(compareNoCase(u"Дом", u"дОМ"), 0);
    EXPECT_LT(compareNoCase(u"abc", u"ABD"), 0);
    EXPECT_EQ(compareNoCaseCStr(u"ABC", u"abc"), 0);
    // A null pointer compares like an empty text here.
    EXPECT_EQ(compareNoCaseCStr(u"", nullptr), 0);
    EXPECT_GT(compareCStrings(u"b", u"a"), 0);
    EXPECT_LT(compareCStrings(nullptr, u"a"), 0);
    EXPECT_EQ(boolToString(true), u"true");
    EXPECT_EQ(boolToString(false), u"false");
}

TEST(TextUtilitiesTest, FindsTheEarlierOfTwoMatches)
{
    // begin and end form a half-open range counted from the start of the text, not from the
    // position where the search begins: the brace at 12 gives 12 and 13 even when searching from
    // 5. An empty pattern doesn't match, otherwise the last case would end at 0.
    struct Case {
        const char16_t* text;
        const char16_t* a;
        const char16_t* b;
        size_t from;
        bool found;
        size_t begin;
        size_t end;
    };
    const Case cases[] = {
        {u"one [x] two {y}", u"{", u"[", 0, true, 4, 5},   // b first
        {u"one [x] two {y}", u"[", u"{", 0, true, 4, 5},   // a first
        {u"one [x] two {y}", u"[", u"{", 5, true, 12, 13},  // only b after from
        {u"abc", u"ab", u"a", 0, true, 0, 2},              // equal starts: a
        {u"abc", u"x", u"y", 0, false, 0, 0},
        {u"ABC", u"", u"b", 0, true, 1, 2},                 // no case: b matches B
    };
    for (const Case& c : cases) {
        const core::SubstringMatch match = findTextRange(c.text, c.a, c.b, 0, c.from);
        EXPECT_EQ(match.found, c.found) << std::u16string_view(c.text).size();
        // The range is compared only for a match; the table's zeros for the failed search are
        // fillers.
        if (c.found) {
            EXPECT_EQ(match.begin, c.begin);
            EXPECT_EQ(match.end, c.end);
        }
    }
}

}  // namespace
}  // namespace tabra
