#include "model/common/ModelUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/Exception.h"
#include "model/NumericUtilities.h"
#include "model/Versions.h"
#include "model/common/TextUtilities.h"

namespace tabra {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(VersionsTest, ComparesPartByPart)
{
    constexpr FormatVersion a{8, 3, 19};
    constexpr FormatVersion b{8, 3, 20};
    static_assert(versionLessOrEqual(a, b) && !versionGreaterOrEqual(a, b));
    static_assert(compareU16Triple(a, b) && !compareU16Triple(b, a) && !compareU16Triple(a, a));
    static_assert(versionEquals(a, a) && !versionEquals(a, b));
    static_assert(compareU16Triple({7, 65535, 65535}, {8, 0, 0}));
    static_assert(versionGreaterOrEqual({8, 4, 0}, {8, 3, 65535}));
}

TEST(ModelUtilitiesTest, RoundsHalvesAwayFromZeroAndClampsTheRest)
{
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0},         {0.49, 0},        {0.5, 1},         {-0.5, -1},      {2.5, 3},
        {-2.5, -3},       {-2.49, -2},      {1e12, kIntMax},  {-1e12, kIntMin}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), kIntMax},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundToInt(value), expected) << value;
}

TEST(ModelUtilitiesTest, RoundsScaledValuesWithHalvesUp)
{
    EXPECT_EQ(roundScaled(100, 1.25), 125);
    EXPECT_EQ(roundScaled(5, 0.5), 3);    // 2.5 up
    EXPECT_EQ(roundScaled(-5, 0.5), -2);  // -2.5 up
    EXPECT_EQ(roundScaled(kIntMax, 4.0), kIntMax);
}

TEST(ModelUtilitiesTest, TakesFontPointsFromSizeWords)
{
    EXPECT_EQ(fontPointsFromSize(100), 10);
    EXPECT_EQ(fontPointsFromSize(105), 10);
    EXPECT_EQ(fontPointsFromSize(-16), -12);  // 16 pixels at 96 dots per inch
    EXPECT_EQ(fontPointsFromSize(-13), -10);  // -9.75 rounded
    EXPECT_EQ(fontPointsFromSize(0), 0);
}

TEST(ModelUtilitiesTest, MarksColoursUnset)
{
    uint32_t colour = 0x123456;
    EXPECT_EQ(&initNoColor(colour), &colour);
    EXPECT_EQ(colour, 0xFF000000u);
}

TEST(ModelUtilitiesTest, OrdersGuidsFieldByField)
{
    const GUID low = core::guid("{00000001-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
    const GUID high = core::guid("{80000000-0000-0000-0000-000000000000}");
    const GUID lastByte = core::guid("{80000000-0000-0000-0000-000000000001}");
    std::map<GUID, int, GuidLess> map{{lastByte, 3}, {high, 2}, {low, 1}};
    int expected = 1;
    for (const auto& entry : map) EXPECT_EQ(entry.second, expected++);
}

TEST(NumericUtilitiesTest, MixesDecimalsWithIntsAndDoubles)
{
    const core::Numeric a = core::Numeric::fromString(u"1.5");
    EXPECT_EQ(numericMulInt(a, 3).toString(), u"4.5");
    EXPECT_EQ(numericMinusInt(a, 2).toString(), u"-0.5");
    EXPECT_EQ(numericPlusUInt(a, 4000000000u).toString(), u"4000000001.5");
    EXPECT_EQ(divideNumericByInt(a, 4).toString(), u"0.375");
    EXPECT_EQ(numericMulDouble(a, 0.1).toString(), u"0.15");
    EXPECT_EQ(numericDivDouble(a, 0.5).toString(), u"3");
    EXPECT_TRUE(numericLessOrEqualInt(a, 2));
    EXPECT_FALSE(numericGreaterEqualInt(a, 2));
    EXPECT_THROW(divideNumericByInt(a, 0), core::Exception);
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
    EXPECT_EQ(compareNoCaseCStr(u"", nullptr), 0);
    EXPECT_GT(compareCStrings(u"b", u"a"), 0);
    EXPECT_LT(compareCStrings(nullptr, u"a"), 0);
    EXPECT_EQ(boolToString(true), u"true");
    EXPECT_EQ(boolToString(false), u"false");
}

TEST(TextUtilitiesTest, FindsTheEarlierOfTwoMatches)
{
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
        if (c.found) {
            EXPECT_EQ(match.begin, c.begin);
            EXPECT_EQ(match.end, c.end);
        }
    }
}

}  // namespace
}  // namespace tabra
