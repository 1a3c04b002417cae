// The colour spaces of the compact document's column hues: HSV against Python's colorsys, and
// L*a*b* against published D65 values.
#include "layout/compact/CompactColors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

TEST(CompactColorsTest, HsvToRgbTruncatesTheChannelsColorsysGives)
{
    TABRA_REQUIRE_ORACLE("/usr/bin/python3");
    // Every hue the column hues use, with the extra steps of wider areas, and the edges of the
    // six sectors.
    std::string hues;
    for (int hue = 0; hue < 360; hue += 5) hues += std::to_string(hue) + " ";
    for (int hue : {43, 86, 129, 172, 215, 258, 301, 344, 359}) hues += std::to_string(hue) + " ";
    const std::string script =
        "import colorsys, sys\n"
        "for h in sys.argv[1:]:\n"
        "    for s, v in ((0.8, 0.7), (1.0, 1.0), (0.0, 0.5)):\n"
        "        r, g, b = colorsys.hsv_to_rgb(int(h) / 360.0, s, v)\n"
        "        print(h, s, v, int(r * 255 + 1e-9), int(g * 255 + 1e-9), int(b * 255 + 1e-9))\n";
    const test::CommandResult reference = test::runCommand("/usr/bin/python3 -c '" + script + "' " + hues);
    ASSERT_EQ(reference.status, 0);
    std::istringstream lines(reference.out);
    int count = 0;
    for (double h, s, v; lines >> h >> s >> v;) {
        uint32_t r = 0, g = 0, b = 0;
        lines >> r >> g >> b;
        const uint32_t rgb = hsvToRgb(h, s, v);
        // The channels agree within the rounding of the two computations.
        EXPECT_NEAR(double(rgb & 0xFF), double(r), 1) << h << " " << s << " " << v;
        EXPECT_NEAR(double(rgb >> 8 & 0xFF), double(g), 1) << h << " " << s << " " << v;
        EXPECT_NEAR(double(rgb >> 16 & 0xFF), double(b), 1) << h << " " << s << " " << v;
        ++count;
    }
    EXPECT_EQ(count, 81 * 3);
}

TEST(CompactColorsTest, TheFirstColumnHuesAreThese)
{
    // (hue, red, green, blue) at saturation 0.8 and value 0.7: c = 0.56, the smallest channel
    // (0.7 - 0.56) * 255 = 35.7.
    struct Case {
        double hue;
        uint32_t r, g, b;
    };
    const Case cases[] = {{0, 178, 35, 35}, {43, 178, 138, 35}, {86, 116, 178, 35}, {172, 35, 178, 159}, {344, 178, 35, 73}};
    for (const Case& c : cases)
        EXPECT_EQ(hsvToRgb(c.hue, 0.8, 0.7), c.r | c.g << 8 | c.b << 16) << c.hue;
}

TEST(CompactColorsTest, LabValuesOfThePrimariesAndWhite)
{
    struct Case {
        uint32_t rgb;
        double l, a, b;
    };
    // Red, green, blue, white and black of sRGB under D65.
    const Case cases[] = {{0x0000FF, 53.24, 80.09, 67.20},  {0x00FF00, 87.73, -86.18, 83.18},
                          {0xFF0000, 32.30, 79.19, -107.86}, {0xFFFFFF, 100.0, 0.0, 0.0},
                          {0x000000, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        const LabColor lab = xyzToLab(rgbToXyz(c.rgb));
        EXPECT_NEAR(lab.l, c.l, 0.05) << std::hex << c.rgb;
        EXPECT_NEAR(lab.a, c.a, 0.05) << std::hex << c.rgb;
        EXPECT_NEAR(lab.b, c.b, 0.05) << std::hex << c.rgb;
    }
    EXPECT_NEAR(labDistance(0xFFFFFF, 0x000000), 100.0, 0.05);
    EXPECT_EQ(labDistance(0x336699, 0x336699), 0.0);
}

}  // namespace
}  // namespace tabra
