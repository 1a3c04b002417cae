/*
 * Resolves drawing colours, given as the texts of their XML, to RGB values. A choice marks which
 * colour models it holds, and resolve works out one of them, applies its transforms and asks a
 * callback for theme colours. An empty result stands for a colour that cannot be determined. The
 * tests cover the transforms, the models with their precedence, and the storage of transforms by
 * name.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/excel/DrawingColors.h"

namespace tabra::excel {
namespace {

// A theme without colours, for choices that must resolve without its help.
std::optional<uint32_t> noTheme(uint32_t) { return std::nullopt; }

ColorChoice rgb(const char16_t* value)
{
    ColorChoice choice;
    choice.kinds = ColorChoice::Rgb;
    choice.rgb.values[0] = value;
    return choice;
}

ColorChoice rgbWith(const char16_t* value, const char16_t* transform, const char16_t* amount)
{
    ColorChoice choice = rgb(value);
    choice.rgb.transforms.set(transform, amount);
    return choice;
}

TEST(DrawingColorsTest, TransformsActInTheFilesUnitsAndHoldEveryChannel)
{
    struct Case {
        ColorChoice choice;
        std::optional<uint32_t> expected;
    };
    // Amounts are in thousandths of a percent, or a text with a percent sign: 50000 and 50% both
    // halve red, 255 to 127, dropping the fraction. An offset of -10000 takes a tenth of 255 from
    // green, 0x80 to 0x66. A shade of 50000 turns 0x80 into 0x5C, not the 0x40 of plain halving.
    // Hue is in 60000ths of a degree, so 7200000 is 120 degrees, green.
    const Case cases[] = {
        {rgb(u"FF8000"), 0xFF8000},
        {rgb(u"ff8000"), 0xFF8000},
        {rgbWith(u"FF8000", u"redMod", u"50000"), 0x7F8000},
        {rgbWith(u"FF8000", u"redMod", u"50%"), 0x7F8000},
        // An offset adds to the channel, which stays at 255 without carrying into green.
        {rgbWith(u"FF8000", u"redOff", u"10000"), 0xFF8000},
        {rgbWith(u"808080", u"greenOff", u"-10000"), 0x806680},
        {rgbWith(u"808080", u"blue", u"100000"), 0x8080FF},
        {rgbWith(u"808080", u"shade", u"50000"), 0x5C5C5C},
        {rgbWith(u"FF0000", u"lum", u"75000"), 0xFF7F7F},
        {rgbWith(u"FF0000", u"hue", u"7200000"), 0x00FF00},
        // A tint keeps that share of the colour; 100 % keeps it whole.
        {rgbWith(u"000000", u"tint", u"100000"), 0x000000},
        // Texts too short or not hexadecimal give no colour.
        {rgb(u"FF0"), std::nullopt},
        {rgb(u""), std::nullopt},
        {rgb(u"GG0000"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.choice.resolve(noTheme), c.expected) << std::hex << c.expected.value_or(0);
}

TEST(DrawingColorsTest, ModelsResolveInTheirOrderOfPrecedence)
{
    // Both models are present and disagree: the HSL values give red, the RGB text blue. Red shows
    // that HSL goes first.
    ColorChoice hsl;
    hsl.kinds = ColorChoice::Hsl | ColorChoice::Rgb;
    hsl.hsl.values = {u"0", u"100000", u"50000"};
    hsl.rgb.values[0] = u"0000FF";
    EXPECT_EQ(hsl.resolve(noTheme), 0xFF0000u);

    ColorChoice preset;
    preset.kinds = ColorChoice::Preset;
    // The short prefixes dk, lt and med stand for dark, light and medium, so dkBlue and darkBlue
    // must give the same value.
    for (const auto& [name, value] : {std::pair<const char16_t*, uint32_t>{u"red", 0xFF0000}, {u"dkBlue", 0x00008B},
                                      {u"darkBlue", 0x00008B}, {u"ltGray", 0xD3D3D3}, {u"medSeaGreen", 0x3CB371}}) {
        preset.preset.values[0] = name;
        EXPECT_EQ(preset.resolve(noTheme), value);
    }
    preset.preset.values[0] = u"noSuchColour";
    EXPECT_EQ(preset.resolve(noTheme), std::nullopt);

    ColorChoice scheme;
    scheme.kinds = ColorChoice::Scheme;
    scheme.scheme.values[0] = u"accent1";
    // Answers for slot 4 alone, the one accent1 asks for; tx1 asks for another slot and so stays
    // without a colour.
    const auto theme = [](uint32_t slot) -> std::optional<uint32_t> { return slot == 4 ? std::optional<uint32_t>(0x4472C4) : std::nullopt; };
    EXPECT_EQ(scheme.resolve(theme), 0x4472C4u);
    scheme.scheme.values[0] = u"tx1";
    EXPECT_EQ(scheme.resolve(theme), std::nullopt);

    ColorChoice system;
    system.kinds = ColorChoice::System;
    // The second value is the colour stored beside the system name, and it is the one used. Once
    // it is cleared, the name windowText alone gives no colour.
    system.system.values = {u"windowText", u"FF8000", u""};
    EXPECT_EQ(system.resolve(noTheme), 0xFF8000u);
    system.system.values[1].clear();
    EXPECT_EQ(system.resolve(noTheme), std::nullopt);

    EXPECT_EQ(ColorChoice().resolve(noTheme), std::nullopt);
}

TEST(DrawingColorsTest, TransformsAreKeptByNameAndTheLastWins)
{
    ColorTransforms transforms;
    EXPECT_TRUE(transforms.set(u"lumMod", u"75000"));
    EXPECT_TRUE(transforms.set(u"lumMod", u"50000"));
    // Names are matched by exact case; a refused name returns false and leaves the stored lumMod
    // at 50000.
    EXPECT_FALSE(transforms.set(u"LumMod", u"1"));
    EXPECT_EQ(transforms.get(u"lumMod"), u"50000");
    EXPECT_EQ(transforms.get(u"tint"), u"");
}

}  // namespace
}  // namespace tabra::excel
