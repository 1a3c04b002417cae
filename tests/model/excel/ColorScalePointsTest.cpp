// Placing colour-scale points over a block's distinct values and colouring values between them.
#include "model/excel/ColorScalePoints.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"

namespace tabra::excel {
namespace {

// Lists are written in ascending order in the cases below, and colorScalePoint receives them as
// they are.
std::vector<core::Numeric> numbers(std::initializer_list<int> values)
{
    std::vector<core::Numeric> out;
    for (int v : values) out.emplace_back(v);
    return out;
}

// A point is found from its type, its text and the block's values; an empty expected point means
// that none can be placed, as for malformed numbers, an empty block or a formula.
TEST(ColorScalePoints, PlaceByType)
{
    struct Case {
        std::u16string_view type, val;
        std::vector<core::Numeric> values;
        std::optional<std::u16string> point;
    };
    // A percentile falls between neighbours when its rank is not whole: 50 over four values has
    // rank 0.5 * 3 = 1.5, halfway from 2 to 3, hence 2.5. Over three values the rank is 1, the
    // value 2 itself. Below 0 it is held at the smallest value, but above 100 there is no point.
    const Case cases[] = {
        {u"min", u"", numbers({1, 5, 9}), u"1"},
        {u"max", u"", numbers({1, 5, 9}), u"9"},
        {u"num", u"7.5", numbers({1}), u"7.5"},
        {u"num", u"7x", numbers({1}), std::nullopt},
        {u"percent", u"50", numbers({100, 120, 200}), u"200"},
        {u"percent", u"101", numbers({1, 2}), std::nullopt},
        {u"percentile", u"50", numbers({1, 2, 3, 4}), u"2.5"},
        {u"percentile", u"50", numbers({1, 2, 3}), u"2"},
        {u"percentile", u"0", numbers({1, 2, 3}), u"1"},
        {u"percentile", u"-20", numbers({1, 2, 3}), u"1"},
        // A percentile of 100 is the largest value, not one past it.
        {u"percentile", u"100", numbers({1, 2, 3}), u"3"},
        {u"percentile", u"100", numbers({4}), u"4"},
        {u"percentile", u"100.5", numbers({1, 2}), std::nullopt},
        {u"percentile", u"50", {}, std::nullopt},
        {u"formula", u"1", numbers({1}), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<core::Numeric> point = colorScalePoint(c.type, c.val, c.values);
        // Stops at a mismatch, so that the expected text is dereferenced below just when both
        // sides have a point.
        ASSERT_EQ(point.has_value(), c.point.has_value()) << core::utf16_to_utf8(std::u16string(c.type)) << " " << core::utf16_to_utf8(std::u16string(c.val));
        if (point) {
            EXPECT_EQ(point->toString(), *c.point) << core::utf16_to_utf8(std::u16string(c.type));
        }
    }
}

TEST(ColorScalePoints, ColourValuesBetweenTwoPoints)
{
    const RgbTriple black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(colorScaleColor(0, 0, black, 10, white), black);
    EXPECT_EQ(colorScaleColor(10, 0, black, 10, white), white);
    // Halfway from 0 to 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(colorScaleColor(5, 0, black, 10, white), (RgbTriple{128, 128, 128}));
    // Values outside the two points take the colour of the nearer end instead of running past it.
    EXPECT_EQ(colorScaleColor(-1, 0, black, 10, white), black);
    EXPECT_EQ(colorScaleColor(11, 0, black, 10, white), white);
    // Both points lie at 3, so there is no span to divide by; the first point's colour is taken.
    EXPECT_EQ(colorScaleColor(3, 3, RgbTriple{10, 20, 30}, 3, white), (RgbTriple{10, 20, 30}));
    // A quarter of the way, each channel moves on its own: red 200 - 50 = 150, green 0 + 50 = 50,
    // blue stays 100.
    EXPECT_EQ(colorScaleColor(1, 0, RgbTriple{200, 0, 100}, 4, RgbTriple{0, 200, 100}), (RgbTriple{150, 50, 100}));
}

}  // namespace
}  // namespace tabra::excel
