// The nearest palette entry by hue, saturation and value; exact matches first, the first of
// equally near entries, the empty palette.
#include "export/excel/biff/BiffNearestColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tabra {
namespace {

TEST(BiffNearestColorTest, HueSaturationAndValueFollowTheLargestComponent)
{
    struct Case {
        uint8_t r, g, b;
        double hue;
        int32_t saturation, value;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {128, 128, 128, 0, 0, 128},
        {255, 0, 0, 0, 255, 255},
        {0, 255, 0, 2 * 3.14159265359 / 3, 255, 255},
        {0, 0, 200, 4 * 3.14159265359 / 3, 255, 200},
        {255, 0, 255, -3.14159265359 / 3, 255, 255},
        {200, 100, 50, (150.0 / 150 - 100.0 / 150) * 3.14159265359 / 3, 191, 200},
    };
    for (const Case& c : cases) {
        const BiffHsv hsv = rgbToHsv(c.r, c.g, c.b);
        EXPECT_NEAR(hsv.hue, c.hue, 1e-9) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(hsv.saturation, c.saturation);
        EXPECT_EQ(hsv.value, c.value);
    }
}

TEST(BiffNearestColorTest, TheNearestEntryGivesItsIndexFromEight)
{
    const std::vector<BiffPaletteColor> palette = {
        {0, 0, 0, 0}, {255, 255, 255, 0}, {255, 0, 0, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}, {128, 128, 128, 0},
    };
    struct Case {
        BiffPaletteColor color;
        uint16_t index;
    } cases[] = {
        {{255, 255, 255, 0}, 9},   // exact
        {{250, 10, 10, 0}, 10},    // the first of two equal reds
        {{255, 0, 0, 0}, 10},      // exact, the first one
        {{10, 10, 240, 0}, 11},
        {{120, 120, 130, 0}, 13},
        {{255, 255, 255, 1}, 9},   // no exact match with a fourth byte, distance 0
        {{0, 0, 0, 7}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestPaletteIndex(palette, c.color), c.index)
            << int(c.color.red) << "," << int(c.color.green) << "," << int(c.color.blue);
    }
    EXPECT_EQ(nearestPaletteIndex({}, {1, 2, 3, 0}), 0xFFFF);
}

}  // namespace
}  // namespace tabra
