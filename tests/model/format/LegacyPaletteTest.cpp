/*
 * Checks the conversion from RGB to hue, saturation and value, and the search for the nearest
 * colour of the legacy palette that builds on such values. Hand-worked cases cover the conversion,
 * palette colours must find themselves, and a Python script run as a separate process supplies the
 * expected indexes for 300 sample colours. Colours are integers with red in the lowest byte.
 */
#include "model/format/LegacyPalette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

namespace tabra {
namespace {

struct HsvCase {
    uint8_t r, g, b;
    double sextant;  // the hue in sixths of a turn
    uint8_t saturation;
    uint8_t value;
};

TEST(LegacyPaletteTest, ConvertsRgbToHsv)
{
    constexpr double kPi = 3.14159265359;  // the value the conversion uses
    // For 200, 100, 50 the largest part is red and the spread is 150, so the hue is (100 - 50) /
    // 150, a third of a sextant. For 10, 20, 250 blue is largest, and the hue is 4 + (10 - 20) /
    // 240.
    const HsvCase cases[] = {
        {0, 0, 0, 0, 0, 0},
        {128, 128, 128, 0, 0, 128},
        {255, 255, 255, 0, 0, 255},
        {255, 0, 0, 0, 255, 255},
        {0, 255, 0, 2, 255, 255},
        {0, 0, 255, 4, 255, 255},
        {200, 100, 50, 1.0 / 3, 191, 200},       // saturation 150 * 255 / 200, truncated
        {255, 0, 128, -128.0 / 255, 255, 255},  // below 0 on the magenta side
        {10, 20, 250, 4 - 10.0 / 240, 244, 250},
    };
    for (const HsvCase& c : cases) {
        core::Numeric hue;
        // Starting from 1 shows that black really writes a 0 to both outputs.
        uint8_t saturation = 1;
        uint8_t value = 1;
        rgbToHsv(hue, saturation, value, c.r, c.g, c.b);
        EXPECT_NEAR(hue.toDouble(), c.sextant * kPi / 3, 1e-12) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        if (c.sextant == 0) {
            // A hue of zero has to be exact, not merely within the tolerance above.
            EXPECT_TRUE(hue.isZero());
        }
        EXPECT_EQ(saturation, c.saturation);
        EXPECT_EQ(value, c.value);
    }
}

TEST(LegacyPaletteTest, APaletteColourFindsItsFirstIndex)
{
    EXPECT_EQ(nearestPaletteColor(0x000000), 0);
    EXPECT_EQ(nearestPaletteColor(0xFFFFFF), 1);
    EXPECT_EQ(nearestPaletteColor(0x000080), 8);  // also at 45
    // The palette holds some colours more than once, so the expected index is that of the first
    // equal entry, not i itself.
    for (size_t i = 0; i < kLegacyPaletteSize; ++i) {
        size_t first = 0;
        while (kLegacyPalette[first] != kLegacyPalette[i]) ++first;
        EXPECT_EQ(nearestPaletteColor(kLegacyPalette[i]), first) << i;
    }
}

TEST(LegacyPaletteTest, TheHighByteIsIgnored)
{
    EXPECT_EQ(nearestPaletteColor(0xFF0000FF), 2);
    EXPECT_EQ(nearestPaletteColor(0x12C0C0C0), 15);
}

// The nearest colours as Python's colorsys places them in the HSV cone (hue scaled to radians;
// saturation in whole steps of 0..255 as the palette search takes it).
constexpr const char* kReference = R"(import colorsys, math, sys
palette = [int(x, 16) for x in sys.argv[1].split(',')]
def cone(c):
    r, g, b = c & 255, (c >> 8) & 255, (c >> 16) & 255
    v, m = max(r, g, b), min(r, g, b)
    s = 0 if v == 0 else (v - m) * 255 // v
    h = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)[0] if s else 0.0
    return (math.cos(h * 2 * math.pi) * s, math.sin(h * 2 * math.pi) * s, v)
points = [cone(p) for p in palette]
for c in sys.argv[2].split(','):
    x, y, v = cone(int(c, 16))
    d = [(px - x) ** 2 + (py - y) ** 2 + (pv - v) ** 2 for px, py, pv in points]
    print(d.index(min(d)))
)";

std::string hexList(const std::vector<uint32_t>& colours)
{
    std::string text;
    for (uint32_t c : colours) {
        char item[16];
        // An item needs at most eight bytes: a comma, six digits and the terminator. The mask
        // keeps it at six digits.
        std::snprintf(item, sizeof item, "%s%06X", text.empty() ? "" : ",", c & 0xFFFFFF);
        text += item;
    }
    return text;
}

TEST(LegacyPaletteTest, AgreesWithColorsysOnSampleColours)
{
    std::vector<uint32_t> samples;
    // A fixed seed gives the same samples on every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245u + 12345u;
        // The shift is done before the mask, so bits 8 to 31 are used; the lowest bits of such a
        // generator repeat after short periods.
        samples.push_back(state >> 8 & 0xFFFFFF);
    }
    const std::vector<uint32_t> palette(kLegacyPalette.begin(), kLegacyPalette.end());
    // The process number keeps test processes that run at the same time from overwriting each
    // other's script.
    const std::string script = testing::TempDir() + "palette_reference_" + std::to_string(getpid()) + ".py";
    FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs(kReference, file);
    // Closing writes out the buffered text, which must be on disk before the interpreter opens the
    // script.
    std::fclose(file);
    const std::string command = "/usr/bin/python3 " + script + " " + hexList(palette) + " " + hexList(samples);
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::vector<int> expected;
    for (int index; std::fscanf(pipe, "%d", &index) == 1;) expected.push_back(index);
    // A script that fails ends with a non-zero status, and this stops the test before missing or
    // partial output is compared.
    ASSERT_EQ(::pclose(pipe), 0);
    ASSERT_EQ(expected.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(nearestPaletteColor(samples[i]), expected[i]) << std::hex << samples[i];
}

}  // namespace
}  // namespace tabra
