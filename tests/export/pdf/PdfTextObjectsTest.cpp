/*
 * Compares the content stream text that draws runs with literal strings: escaped glyph codes, the
 * numbers and moves between glyphs, the placing of runs, decoration lines and simulated bold.
 * kernTable() and run() build small inputs by hand, a kern table in bytes and a run with uniform
 * advances, so glyph numbers and widths can be picked freely. The tests share no state: those that
 * draw glyphs fill their own FontCacheEntry, and whether a glyph was registered there beforehand
 * decides the code in the expected string.
 */
#include "export/pdf/PdfTextObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "pdf/PdfObjects.h"

namespace tabra::pdf {
namespace {

// A kern table of version 0 with one horizontal format 0 subtable holding the pairs.
std::vector<uint8_t> kernTable(const std::vector<std::tuple<uint16_t, uint16_t, int16_t>>& pairs, uint16_t coverage = 1)
{
    auto put = [](std::vector<uint8_t>& bytes, uint16_t value) {
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    };
    std::vector<uint8_t> bytes;
    put(bytes, 0);
    put(bytes, 1);
    put(bytes, 0);
    // The length covers the subtable alone, 14 bytes of header and 6 a pair, so two pairs give 26.
    // The 4 bytes of the table's own header are not counted.
    put(bytes, static_cast<uint16_t>(14 + 6 * pairs.size()));
    // The low byte holds flags, bit 0 for horizontal and bit 1 for minimum values; the high byte
    // holds the format.
    put(bytes, coverage);
    put(bytes, static_cast<uint16_t>(pairs.size()));
    for (int i = 0; i < 3; ++i) put(bytes, 0);
    for (const auto& [left, right, value] : pairs) {
        put(bytes, left);
        put(bytes, right);
        // The cast keeps the two's complement bits: -50 is stored as 0xFFCE.
        put(bytes, static_cast<uint16_t>(value));
    }
    return bytes;
}

// Every glyph advances 500 thousandths of the em, whatever unitsPerEm is; the 2048 scales values
// in font units, such as kerning. Tests that need a mark overwrite single placements afterwards.
PdfTextRun run(std::vector<uint16_t> glyphs, TextDirection direction = TextDirection::leftToRight)
{
    PdfTextRun r;
    r.glyphs = std::move(glyphs);
    r.placements.resize(r.glyphs.size(), core::GlyphPlacement{0, 0, 500, 0, 0, 0});
    r.unitsPerEm = 2048;
    r.direction = direction;
    return r;
}

TEST(PdfTextObjectsTest, EveryGlyphCodeTakesTwoBytes)
{
    // The code is written as two octal escapes, high byte first: 300 is 1 * 256 + 44, and 44 is
    // 054 in octal.
    const std::pair<int32_t, std::string> cases[] = {
        {5, "\\000\\005"}, {300, "\\001\\054"}, {0, "\\000\\000"}, {65535, "\\377\\377"}, {256, "\\001\\000"}};
    for (const auto& [code, escapes] : cases) EXPECT_EQ(glyphCodeEscapes(code), escapes) << code;

    FontCacheEntry entry;
    registerGlyph(entry, 36, GlyphCodeRule::position, u"A");
    EXPECT_EQ(glyphCode(entry, 36), 1);
    EXPECT_EQ(glyphCode(entry, 99), 0) << "a glyph not in the entry enters with code 0";
    EXPECT_TRUE(entry.codes.contains(99));
}

TEST(PdfTextObjectsTest, JustificationSpreadsTheExtraWidthOverBreaks)
{
    // 120 over 3 breaks is 40 units each. A unit is 0.12 points, so a break widens by 4.8 points,
    // which is 480 thousandths of the font size of 10.
    const RunJustification tenPoints = runJustification(120, 3, 10);
    EXPECT_EQ(formatBytes("%.2f", tenPoints.adjust), "480.00");
    EXPECT_DOUBLE_EQ(tenPoints.spacing, 4.5);  // 4.8 points rounded down to a half
    // The spacing divides without dropping the fraction: 125 over 3 is 125 * 0.12 / 3 = 5 points,
    // where 41 whole units would make 4.92 and round down to 4.5.
    struct Case {
        int32_t extra, breaks;
        double spacing;
    };
    // 2.7 points a break gives 2.5, 2.3 gives 2.
    for (const Case& c : {Case{45, 2, 2.5}, Case{19, 1, 2}, Case{125, 3, 5}})
        EXPECT_DOUBLE_EQ(runJustification(c.extra, c.breaks, 10).spacing, c.spacing) << c.extra << "/" << c.breaks;
    // Without break characters there is nothing to spread over.
    for (auto [extra, breaks] : {std::pair{120, 0}, std::pair{0, 3}, std::pair{0, 0}}) {
        EXPECT_EQ(runJustification(extra, breaks, 10).adjust, 0) << extra << "/" << breaks;
        EXPECT_EQ(runJustification(extra, breaks, 10).spacing, 0);
        EXPECT_EQ(legacyJustification(extra, breaks, 10), 0);
    }
    EXPECT_EQ(formatBytes("%.2f", legacyJustification(100, 3, 10)), "400.00");  // no integer division
    // Here the division is a whole one: 33 units a break times 12 is 396, against 33.33 times 12
    // above.
    EXPECT_EQ(formatBytes("%.2f", runJustification(100, 3, 10).adjust), "396.00");
    // INT32_MIN / -1 does not fit in int32_t and is undefined as an integer division.
    EXPECT_NO_THROW(runJustification(INT32_MIN, -1, 10));
}

TEST(PdfTextObjectsTest, KerningAndJustificationGoBetweenGlyphs)
{
    const std::vector<uint8_t> table = kernTable({{10, 11, 100}, {11, 3, -50}});
    const core::KerningPairs kerning(table);
    EXPECT_EQ(kerning.pair(10, 11), 100);
    EXPECT_EQ(kerning.pair(11, 10), 0);

    FontCacheEntry entry;
    // With the identity rule the code is the glyph number, so 10, 11 and 3 can be read off the
    // octal escapes below.
    for (uint16_t g : {10, 11, 3}) registerGlyph(entry, g, GlyphCodeRule::identity, u"");
    PdfTextRun r = run({10, 11, 3, 10});
    r.spaceGlyph = 3;
    double advance = 0;
    // A positive number in a TJ array moves left, so the signs are turned: 100 of 2048 units is
    // 48.83 thousandths and comes out as -48.83, while -50 becomes 24.41. The string starts and
    // ends inside a parenthesis that the caller opens and closes.
    EXPECT_EQ(kernedString(r, entry, 10, {}, kerning, advance),
              "\\000\\012)-48.83(\\000\\013)24.41(\\000\\003\\000\\012");
    EXPECT_EQ(advance, 0);
    // The adjustment goes in front of the space glyph. The advance reports the rounded spacing of
    // that one break, 4.5 points, not the 4.8 points that -480.00 amounts to.
    EXPECT_EQ(kernedString(r, entry, 10, runJustification(120, 3, 10), core::KerningPairs(), advance),
              "\\000\\012\\000\\013)-480.00(\\000\\003\\000\\012");
    EXPECT_DOUBLE_EQ(advance, 4.5);

    r.spaceGlyph = 0;  // a face without a space glyph is never justified
    advance = 0;
    EXPECT_EQ(kernedString(r, entry, 10, runJustification(120, 3, 10), core::KerningPairs(), advance),
              "\\000\\012\\000\\013\\000\\003\\000\\012");
}

TEST(PdfTextObjectsTest, GlyphsPlacedAgainstTheNextOneMoveByTheirOffsets)
{
    FontCacheEntry entry;
    PdfTextRun r = run({20, 21, 22});
    r.unitsPerEm = 1000;
    r.placements[1] = {-300, 200, 0, 1, 0, 0};  // a mark drawn over what follows
    r.placements[2] = {0, 0, 600, 0, 0, 0};
    double advance = 0;
    // At size 10 the first glyph advances 5 points and the mark's -300 takes back 3, hence 2.00
    // 2.00 TD. The mark itself advances 0, so 3.00 -2.00 leads back to x 5 on the baseline. A move
    // is no part of a TJ array, so each one closes the array and opens another. No glyph was
    // registered, which makes the codes 0.
    EXPECT_EQ(kernedString(r, entry, 10, {}, core::KerningPairs(), advance),
              "\\000\\000)] TJ 2.00 2.00 TD [(\\000\\000)] TJ 3.00 -2.00 TD [(\\000\\000");
    // A last glyph is drawn as it is, attached or not.
    PdfTextRun last = run({20, 21});
    last.placements[1].attached = 1;
    EXPECT_EQ(kernedString(last, entry, 10, {}, core::KerningPairs(), advance).find("TD"), std::string::npos);
}

TEST(PdfTextObjectsTest, KernTablesThatBreakOffKeepWhatWasRead)
{
    std::vector<uint8_t> table = kernTable({{1, 2, 7}, {3, 4, 9}});
    // The whole table has 30 bytes, and the second pair starts at byte 24. With 27 left, the cut
    // falls inside that pair's right glyph.
    const std::vector<uint8_t> cut(table.begin(), table.end() - 3);
    const core::KerningPairs partial(cut);
    EXPECT_EQ(partial.pair(1, 2), 7);
    EXPECT_EQ(partial.pair(3, 4), 0);
    EXPECT_TRUE(core::KerningPairs(kernTable({{1, 2, 7}}, 0x0003)).empty()) << "minimum values are not kerning";
    EXPECT_TRUE(core::KerningPairs(kernTable({{1, 2, 7}}, 0x0101)).empty()) << "only format 0 is read";
    EXPECT_TRUE(core::KerningPairs(std::vector<uint8_t>{0, 1, 0}).empty());
    std::vector<uint8_t> apple = table;
    apple[1] = 1;  // version 1
    EXPECT_TRUE(core::KerningPairs(apple).empty());
    // The length is 26, so its high byte is 0 already and clearing the low one makes it 0. The
    // pairs of this subtable are still read.
    table[7] = 0;  // a subtable length of 0 ends the walk
    EXPECT_EQ(core::KerningPairs(table).pair(1, 2), 7);
}

TEST(PdfTextObjectsTest, RunsAreDrawnInVisualOrder)
{
    constexpr auto R = TextDirection::rightToLeft;
    constexpr auto L = TextDirection::leftToRight;
    struct Case {
        std::vector<TextDirection> directions;
        std::vector<size_t> order;
    };
    // The orders list run indexes from left to right. In the second case, reversing everything
    // gives 4 3 2 1 0, and the left-to-right runs 2 and 3 then get their own order back.
    const Case cases[] = {
        {{L, R, R, L}, {0, 2, 1, 3}},
        {{R, R, L, L, R}, {4, 2, 3, 1, 0}},  // a left-to-right number keeps its order inside
        {{R}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<PdfTextRun> runs;
        for (TextDirection d : c.directions) runs.push_back(run({1}, d));
        EXPECT_EQ(visualRunOrder(runs), c.order);
    }
}

TEST(PdfTextObjectsTest, TurnedTextIsPlacedByAMatrix)
{
    const TextFrame upright(100, 700, 8, 0);
    EXPECT_EQ(upright.position(0), "100.00 692.00 Td\n");
    EXPECT_EQ(upright.position(30.5), "130.50 692.00 Td\n");
    // 900 is a quarter turn counterclockwise, in tenths of a degree. The baseline now runs up the
    // page, so the depth of 8 is added to x, 100 + 8, and the distance along the run goes into y.
    const TextFrame turned(100, 700, 8, 900);
    EXPECT_EQ(turned.position(0), "0.00 1.00 -1.00 0.00 108.00 700.00 Tm \n");
    // The second run starts at the end of the first along the baseline, straight above it.
    EXPECT_EQ(turned.position(30), "0.00 1.00 -1.00 0.00 108.00 730.00 Tm \n");
}

TEST(PdfTextObjectsTest, UnderlinesLieBelowTheBaselineAndStrikeOutsAbove)
{
    const TextDecoration decoration = textDecoration(9, 2, 1.5, 0.75);
    const double baselineDepth = 9;
    EXPECT_GT(decoration.underlineDepth, baselineDepth);
    EXPECT_LT(decoration.strikeDepth, baselineDepth);
    EXPECT_DOUBLE_EQ(decoration.underlineWidth, 0.75);
    const TextFrame upright(100, 700, 9, 0);
    // Depths count down from the frame's top, so 10.5 lands at 700 - 10.5. The last two arguments
    // are the start along the baseline and the length: 110 to 160.
    EXPECT_EQ(upright.line(decoration.underlineDepth, decoration.underlineWidth, 10, 50),
              "q\n0.75 w 110.00 689.50 m 160.00 689.50 l S\nQ\n");
    EXPECT_EQ(upright.line(decoration.strikeDepth, kStrikeOutWidth, 0, 50), "q\n0.50 w 100.00 692.50 m 150.00 692.50 l S\nQ\n");
    const TextFrame turned(100, 700, 9, 900);
    EXPECT_EQ(turned.line(10.5, 0.5, 0, 20), "q\n0.50 w 110.50 700.00 m 110.50 720.00 l S\nQ\n");
}

TEST(PdfTextObjectsTest, SimulatedBoldStrokesInTheFillColour)
{
    // The low byte is red. Text mode 2 fills and strokes, so the stroke colour has to be set along
    // with the fill colour, or the outline would show in the stroke colour in force before.
    EXPECT_EQ(simulatedBoldPrologue(0x0000FF), "0.35 w\n2 Tr\n1.00 0.00 0.00 sc\n1.00 0.00 0.00 SC\n");
    // From the low byte up: 0x99, 0x66 and 0x33 over 255.
    EXPECT_EQ(colorComponents(0x336699), "0.60 0.40 0.20");
}

}  // namespace
}  // namespace tabra::pdf
