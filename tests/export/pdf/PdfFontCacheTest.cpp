/*
 * Checks how fonts get their PDF resource numbers and how log-font heights and weights are turned
 * into what the PDF text needs. PdfFontCache resolves a font to an installed face and gives it a
 * number starting at 1; later fonts of the same face share the entry whatever their height. Within
 * an entry registerGlyph assigns the codes that the content stream and the font objects both rely
 * on, so the first use of a glyph is binding. The preparation functions are plain arithmetic and
 * are checked against worked values.
 */
#include "export/pdf/PdfFontCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/Exception.h"
#include "export/pdf/PdfFontPreparation.h"

namespace tabra::pdf {
namespace {

// Positive heights are tenths of a point, so the default 100 means 10 pt; negative heights are
// pixels.
core::Font font(std::u16string face, int32_t height = 100, int32_t weight = core::kNormalFontWeight)
{
    core::Y4LogFont logFont;
    logFont.setFaceName(face);
    logFont.height = height;
    logFont.weight = weight;
    return core::Font(logFont);
}

TEST(PdfFontCacheTest, NumbersFollowFirstUseAndLeaveTheHeightOut)
{
    PdfFontCache cache;
    cache.setResourceNamePrefix(u"P");
    // The weight belongs to the key and the height does not: 120 finds entry 1 again, while bold
    // opens entry 2.
    EXPECT_EQ(cache.registerFont(font(u"Arial", 100)), 1);
    EXPECT_EQ(cache.registerFont(font(u"Arial", 120)), 1);
    EXPECT_EQ(cache.registerFont(font(u"Arial", 100, core::kBoldFontWeight)), 2);
    EXPECT_EQ(cache.registerFont(font(u"Courier New")), 3);
    EXPECT_EQ(cache.registerFont(font(u"Arial", 240)), 1);
    EXPECT_EQ(cache.entry(3).name, u"PF3");
    EXPECT_EQ(cache.entry(1).name, u"PF1");
    EXPECT_EQ(cache.entry(1).font.logFont().height, 100) << "the entry keeps the font of its first use";
    EXPECT_EQ(cache.entries().size(), 3u);
}

TEST(PdfFontCacheTest, FacesSharingTheirFirstTenUnitsShareABucketButNotAnEntry)
{
    // Two installed faces (fonts-liberation2): names that resolve to one face would share its entry.
    const core::Font a = font(u"Liberation Sans"), b = font(u"Liberation Serif");
    // "Liberation" is exactly ten characters long, so both names fall into one bucket at any table
    // size. Telling them apart is left to the key comparison, without which the second font would
    // be drawn with the first one's face.
    for (size_t buckets : {8u, 64u, 1024u})
        EXPECT_EQ(fontCacheBucket(a.logFont(), buckets), fontCacheBucket(b.logFont(), buckets));
    EXPECT_TRUE(fontKeyDiffers(a.logFont(), b.logFont()));
    PdfFontCache cache;
    EXPECT_EQ(cache.registerFont(a), 1);
    EXPECT_EQ(cache.registerFont(b), 2);
}

TEST(PdfFontCacheTest, FontsOfOneInstalledFaceShareItsEntry)
{
    PdfFontCache cache;
    // Arial stands for Liberation Sans (fonts-liberation2); two faces that are not installed both
    // stand for the face fontconfig falls back to.
    EXPECT_EQ(cache.registerFont(font(u"Arial")), 1);
    EXPECT_EQ(cache.find(font(u"Liberation Sans")), 1);
    EXPECT_EQ(cache.registerFont(font(u"Liberation Sans", 90)), 1);
    // Looking up resolves the face as registering does, but it must not use up a number.
    EXPECT_EQ(cache.find(font(u"Tabra Missing Alpha")), std::nullopt) << "find makes no entry";
    const int32_t missing = cache.registerFont(font(u"Tabra Missing Alpha"));
    EXPECT_EQ(cache.registerFont(font(u"Tabra Missing Beta")), missing);
    EXPECT_EQ(cache.find(font(u"Tabra Missing Beta")), missing);
    EXPECT_NE(cache.registerFont(font(u"Arial", 100, core::kBoldFontWeight)), 1) << "the bold face is another";
    EXPECT_EQ(cache.entry(1).font.faceName(), u"Arial") << "the entry keeps the font of its first use";
}

TEST(PdfFontCacheTest, AnUnknownNumberIsAClearError)
{
    PdfFontCache cache;
    cache.registerFont(font(u"Arial"));
    // With one font registered, 1 is the only valid number, so 0 and 2 are the nearest values on
    // either side.
    for (int32_t number : {0, 2, -1, INT32_MAX}) EXPECT_THROW(cache.entry(number), core::Exception) << number;
}

TEST(PdfFontCacheTest, TheFirstRegistrationOfAGlyphDecidesItsCodeAndCharacter)
{
    struct Case {
        GlyphCodeRule rule;
        std::vector<int32_t> codes;  // of the glyphs 40, 7, 300 in order
    };
    // Under the position rule a code is the glyph's place in order of first use, counted from 1;
    // under the identity rule it is the glyph number itself.
    for (const Case& c : {Case{GlyphCodeRule::position, {1, 2, 3}}, Case{GlyphCodeRule::identity, {40, 7, 300}}}) {
        FontCacheEntry entry;
        EXPECT_TRUE(registerGlyph(entry, 40, c.rule, u"a"));
        EXPECT_TRUE(registerGlyph(entry, 7, c.rule, u""));
        // A code can stand for just one text. False tells the caller that the glyph is already
        // bound to another text, and the entry stays as it was, which the unchanged glyph list
        // below confirms.
        EXPECT_FALSE(registerGlyph(entry, 40, c.rule, u"b")) << "the glyph's code stands for a";
        EXPECT_TRUE(registerGlyph(entry, 40, c.rule, u"a"));
        EXPECT_FALSE(registerGlyph(entry, 7, c.rule, u"x")) << "the glyph's code stands for no text";
        EXPECT_TRUE(registerGlyph(entry, 300, c.rule, u"ffi"));
        EXPECT_EQ(entry.glyphs, (std::vector<uint16_t>{40, 7, 300}));
        EXPECT_EQ(entry.codes.at(40), c.codes[0]);
        EXPECT_EQ(entry.codes.at(7), c.codes[1]);
        EXPECT_EQ(entry.codes.at(300), c.codes[2]);
        EXPECT_EQ(entry.unicode.at(40), u"a");
        EXPECT_FALSE(entry.unicode.contains(7));
        EXPECT_EQ(entry.unicode.at(300), u"ffi");
    }
}

TEST(PdfFontPreparationTest, HeightsBecomeNegativeDeviceHeights)
{
    // The zoom combines resolution and scale: 600 dots per inch over 96 is 6.25, or 625 percent.
    EXPECT_EQ(fontPreparationZoom(600, 100), 625);
    struct Case {
        int32_t height, orientation, zoom, expected;
    };
    // The upright case rounds once, as 60000 is 625 * 96 and 72000 is 720 * 100. The rotated case
    // rounds to whole pixels first and then scales, which is why the same 10 pt gives -81 and not
    // -83.
    const Case cases[] = {
        {100, 0, 625, -83},     // 10 pt upright: MulDiv(-100, 60000, 72000)
        {100, 900, 625, -81},   // 10 pt rotated: MulDiv(-100, 96, 720) = -13, then MulDiv(-13, 625, 100)
        {100, 0, 100, -13},     // at 96 dots per inch
        {-20, 0, 625, -20},     // upright pixels stay
        {-20, 900, 625, -125},  // rotated pixels are scaled
        {-20, 900, 100, -20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preparedFontHeight(c.height, c.orientation, c.zoom), c.expected)
            << c.height << " " << c.orientation << " " << c.zoom;
}

TEST(PdfFontPreparationTest, TextIsSetAtTheSizeTheHeightWasPreparedFrom)
{
    // The size is worked out from the original height, so the rounding to device units does not
    // reach the text. A resolution of 0 gives size 0 and no division.
    EXPECT_EQ(preparedFontSize(110, 625, 600), 11.0);  // prepared as -92 device units: 11.04 points
    EXPECT_EQ(preparedFontSize(85, 625, 600), 8.5);
    EXPECT_EQ(preparedFontSize(100, 1250, 600), 20.0);  // at 200 percent
    EXPECT_EQ(preparedFontSize(100, 100, 96), 10.0);
    EXPECT_EQ(preparedFontSize(100, 625, 0), 0.0);
}

TEST(PdfFontPreparationTest, FontsAreMeasuredAtTheirSizeWord)
{
    // A size word other than 0 wins over the height. Pixels become tenths of a point by 720 / 96,
    // so -12 gives 90. INT32_MIN has no positive counterpart in 32 bits, and its result is held at
    // INT32_MAX.
    const struct {
        int32_t sizeWord, height, tenths;
    } cases[] = {
        {80, -11, 80},   // the standard font: 8 pt, whatever its log-font height
        {0, 120, 120},   // no size word: the height
        {0, -16, 120},   // 16 pixels at 96 dots per inch are 12 pt
        {-12, 100, 90},  // a size word in pixels
        {0, 0, 0},
        {INT32_MIN, 0, INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(measuredFontHeight(c.sizeWord, c.height), c.tenths) << c.sizeWord << " " << c.height;
}

TEST(PdfFontPreparationTest, BoldIsSimulatedOnlyWhenTheFaceIsNotBold)
{
    std::vector<uint8_t> table(96, 0);
    auto withSelection = [&](uint8_t low) {
        std::vector<uint8_t> t = table;
        // The OS/2 table keeps its selection flags big-endian at offset 62, so their low byte is
        // byte 63: 0x20 marks a bold face and 0x40 a regular one. The short table of 63 bytes ends
        // just before it.
        t[63] = low;
        return t;
    };
    const std::vector<uint8_t> bold = withSelection(0x20), regular = withSelection(0x40), shortTable(63, 0);
    EXPECT_FALSE(simulatesBold(700, std::span<const uint8_t>(bold)));
    EXPECT_TRUE(simulatesBold(700, std::span<const uint8_t>(regular)));
    EXPECT_TRUE(simulatesBold(900, std::span<const uint8_t>(regular)));
    EXPECT_FALSE(simulatesBold(400, std::span<const uint8_t>(regular)));
    EXPECT_FALSE(simulatesBold(700, std::nullopt)) << "a face without the table";
    EXPECT_FALSE(simulatesBold(700, std::span<const uint8_t>(shortTable))) << "a table too short is not read past";
}

}  // namespace
}  // namespace tabra::pdf
