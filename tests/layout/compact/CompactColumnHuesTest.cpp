// The hues of the columns of a rearranged band: seven hues 43 degrees apart, each target column
// holding a hue once, none close to a text colour shown there; and the colour of an area over
// several columns.
#include "layout/compact/CompactColumnHues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "layout/compact/CompactColors.h"

namespace tabra {
namespace {

uint32_t colorOfHue(int32_t hue) { return hsvToRgb(hue, CompactColumnHues::kSaturation, CompactColumnHues::kValue); }

struct HueCase {
    const char* name;
    std::vector<int32_t> targets;
    std::vector<std::vector<uint32_t>> textColors;
    std::vector<int32_t> hues;
};

class CompactColumnHuesTest : public testing::TestWithParam<HueCase> {};

TEST_P(CompactColumnHuesTest, ChoosesTheHues)
{
    const HueCase& c = GetParam();
    const CompactColumnHues hues(c.targets, c.textColors);
    std::vector<int32_t> chosen;
    for (size_t column = 0; column < c.targets.size(); ++column) chosen.push_back(hues.hueOf(static_cast<int32_t>(column)));
    EXPECT_EQ(chosen, c.hues);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompactColumnHuesTest,
    testing::Values(
        HueCase{"TwoLinesOfThree", {0, 1, 2, 0, 1, 2}, {}, {0, 43, 86, 129, 172, 215}},
        // The eighth column of one target column finds all seven hues taken.
        HueCase{"EightColumnsInOneTarget", {0, 0, 0, 0, 0, 0, 0, 0}, {}, {0, 43, 86, 129, 172, 215, 258, -1}},
        // A rejected try moves the first candidate of every later column on.
        HueCase{"ATextColourOfTheFirstHue", {0, 1, 0}, {{colorOfHue(0)}}, {43, 86, 129}},
        // Within 20 in L*a*b* is too close: a slightly darker red is still the first hue's colour.
        HueCase{"ANearTextColour", {0, 1}, {{colorOfHue(0) - 0x000002}}, {43, 86}},
        HueCase{"AFarTextColour", {0, 1}, {{0x000000}}, {0, 43}},
        HueCase{"TextColoursOfAnotherTargetDoNotCount", {0, 1}, {{}, {colorOfHue(43)}}, {0, 86}}),
    [](const testing::TestParamInfo<HueCase>& p) { return std::string(p.param.name); });

struct AreaCase {
    int32_t first;
    int32_t last;
    std::optional<int32_t> hue;  // of the area's colour
};

TEST(CompactColumnHuesAreaTest, TheLargestHuePlusFifteenForEveryFurtherColumn)
{
    const CompactColumnHues hues({0, 0, 0, 0, 0, 0, 0, 0}, {});
    const AreaCase cases[] = {{0, 0, 0},         {0, 2, 86 + 30},   {5, 6, 258 + 15}, {7, 7, std::nullopt},
                              {6, 7, 258 + 15},  {0, 7, 3},          // 258 + 105, past a full turn
                              {8, 8, std::nullopt}, {3, 2, std::nullopt}};
    for (const AreaCase& c : cases) {
        const std::optional<uint32_t> color = hues.areaColor(c.first, c.last);
        ASSERT_EQ(color.has_value(), c.hue.has_value()) << c.first << "-" << c.last;
        if (c.hue) {
            EXPECT_EQ(*color, colorOfHue(*c.hue)) << c.first << "-" << c.last;
        }
    }
}

}  // namespace
}  // namespace tabra
