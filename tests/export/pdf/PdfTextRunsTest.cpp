/*
 * Checks how a text becomes runs of one font and one direction: cutting by direction, block and
 * script, mirroring brackets, choosing a font for each piece, joining and shaping. Some tests take
 * single steps, partly with hand-made input; others go through makeTextRuns(), whose result is
 * held against hb-shape and against the same steps called one by one. The state that connects the
 * steps is the PdfFontCache: making runs registers glyphs in its entries, so runs made earlier
 * with a cache can change what later ones report. The font tests depend on the installed fonts
 * they name, and some on the hb-shape command.
 */
#include "export/pdf/PdfTextRuns.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/Utf.h"
#include "export/pdf/FontFiles.h"
#include "support/CommandOutput.h"

namespace tabra::pdf {
namespace {

constexpr auto rtl = TextDirection::rightToLeft;
constexpr auto ltr = TextDirection::leftToRight;

// The same text is split under both bases to show who gets the space: "abc " keeps it when the
// base is left to right, and the Hebrew segment starts with it when the base is right to left.
// Neutrals between two stretches of one direction cut nothing, and an empty text gives no segments
// at all.
TEST(PdfTextRunsTest, NeutralsBetweenDirectionsTakeTheBaseDirection)
{
    struct Case {
        TextDirection base;
        std::u16string text;
        std::vector<std::pair<TextDirection, std::u16string>> segments;
    };
    const Case cases[] = {
        {ltr, u"abc אבג", {{ltr, u"abc "}, {rtl, u"אבג"}}},
        {rtl, u"abc אבג", {{ltr, u"abc"}, {rtl, u" אבג"}}},
        {ltr, u"abc def", {{ltr, u"abc def"}}},
        {rtl, u"אב, גד.", {{rtl, u"אב, גד."}}},  // a trailing neutral keeps the direction before it
        {ltr, u"", {}},
    };
    for (const Case& c : cases) {
        const auto segments = splitByDirection(c.text, c.base);
        ASSERT_EQ(segments.size(), c.segments.size()) << core::utf16_to_utf8(c.text);
        for (size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].direction, c.segments[i].first) << core::utf16_to_utf8(c.text) << " " << i;
            EXPECT_EQ(segments[i].text, c.segments[i].second) << core::utf16_to_utf8(c.text) << " " << i;
        }
    }
}

// Pairing is worked out over all segments first and only then applied, because a bracket may be
// swapped only if its partner exists. The last case has a complete pair too, but in a
// left-to-right segment, where the brackets stay as typed.
TEST(PdfTextRunsTest, PairedBracketsOfRightToLeftSegmentsAreMirrored)
{
    struct Case {
        std::u16string text;
        std::u16string mirrored;  // the segments joined
    };
    const Case cases[] = {
        {u"א(ב)ג", u"א)ב(ג"},
        {u"א(בג", u"א(בג"},       // a lone bracket stays
        {u"א[ב{ג]", u"א]ב{ג["},  // "{" is left open when "]" closes over it
        {u"a(b)c", u"a(b)c"},
    };
    for (const Case& c : cases) {
        auto segments = splitByDirection(c.text, ltr);
        mirrorPairedBrackets(segments, pairBrackets(segments));
        std::u16string joined;
        for (const auto& segment : segments) joined += segment.text;
        EXPECT_EQ(joined, c.mirrored) << core::utf16_to_utf8(c.text);
    }
}

TEST(PdfTextRunsTest, BlocksAndScriptsCutPieces)
{
    // Letters, space and digits lie in one Unicode block, so the block step leaves the text whole
    // and the cut before " 123" comes from the script step alone. The pieces it makes carry on the
    // block of the piece they came from.
    const auto blocks = splitByBlock(splitByDirection(u"abc 123", ltr));
    ASSERT_EQ(blocks.size(), 1u);
    const auto scripts = splitByScript(blocks);
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].text, u"abc");
    EXPECT_EQ(scripts[1].text, u" 123");
    EXPECT_EQ(scripts[1].block, blocks[0].block);

    // Made by hand so that only the script step is at work: the combining accent U+0301 belongs to
    // another Unicode block than the letter before it.
    const std::vector<TextPiece> withMark = {{ltr, 0, 1, u"e\u0301x"}};
    const auto marked = splitByScript(withMark);
    ASSERT_EQ(marked.size(), 1u) << "a combining mark stays in its letter's piece";

    const auto mixed = splitByBlock(splitByDirection(u"abc Жук", ltr));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].text, u"abc ");
    EXPECT_EQ(mixed[1].text, u"Жук");
}

// Joining looks at font and direction, not at script: a and b differ in script and still become
// one run, which keeps the script of its first part. The space glyph is taken from b, since a has
// none. Clusters index the text of their own run, so those of b move up by the two characters of
// a, from 0 and 1 to 2 and 3; unmoved, they would point at "ab".
TEST(PdfTextRunsTest, RunsOfOneFontAndDirectionAreJoined)
{
    PdfTextRun a, b, c;
    a.fontNumber = b.fontNumber = 1;
    c.fontNumber = 2;
    a.script = 25;
    b.script = 8;
    a.text = u"ab";
    a.glyphs = {1, 2};
    a.clusters = {0, 1};
    b.text = u" c";
    b.glyphs = {3, 4};
    b.clusters = {0, 1};
    b.spaceGlyph = 3;
    c.text = u"d";
    const auto runs = mergeRuns({a, b, c});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, u"ab c");
    EXPECT_EQ(runs[0].glyphs, (std::vector<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(runs[0].script, 25);
    EXPECT_EQ(runs[0].spaceGlyph, 3);
    EXPECT_EQ(runs[0].clusters, (std::vector<uint32_t>{0, 1, 2, 3})) << "the joined text's indexes";
}

// A cluster reaches from its index to the next higher one in the run, or to the end of the text:
// in "office" the glyph with cluster 1 is followed by cluster 4 and so holds the three characters
// "ffi". Several glyphs of one cluster share its characters one by one, and when there are fewer
// glyphs than characters the first glyph takes them all and the rest show nothing, so no character
// is given twice.
TEST(PdfTextRunsTest, EachGlyphShowsTheTextOfItsCluster)
{
    const struct {
        const char* what;
        std::u16string text;
        std::vector<uint32_t> clusters;  // of the glyphs, in visual order
        TextDirection direction;
        std::vector<std::u16string> texts;
    } cases[] = {
        {"a ligature holds its cluster", u"office", {0, 1, 4, 5}, ltr, {u"o", u"ffi", u"c", u"e"}},
        {"one glyph per character", u"ab", {0, 1}, ltr, {u"a", u"b"}},
        {"a mark of its own", u"éx", {0, 0, 2}, ltr, {u"e", u"́", u"x"}},
        {"fewer glyphs than characters", u"abc", {0, 0}, ltr, {u"abc", u""}},
        // Shaped right to left: the last glyph of a cluster comes first in logical order.
        {"right to left", u"אב", {1, 0}, rtl, {u"ב", u"א"}},
        {"a mark right to left", u"بَب", {2, 0, 0}, rtl, {u"ب", u"َ", u"ب"}},
        {"a ligature right to left", u"لا", {0}, rtl, {u"لا"}},
    };
    for (const auto& c : cases) {
        PdfTextRun run;
        run.text = c.text;
        run.direction = c.direction;
        run.clusters = c.clusters;
        // All glyphs have the same number, so the differing texts can come only from the clusters
        // and the direction.
        run.glyphs.assign(c.clusters.size(), 7);
        const std::vector<std::u16string_view> texts = glyphTexts(run);
        ASSERT_EQ(texts.size(), c.texts.size()) << c.what;
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], c.texts[i]) << c.what << " glyph " << i;
    }
}

core::Font fontOf(std::u16string face)
{
    core::Font font;
    font.setFaceName(face);
    return font;
}

// A font's character map holds one text for each glyph. When a glyph is drawn for another text,
// the map would give the wrong characters on copying, and the run has to carry its own text. The
// three calls must share the cache and keep their order: the first enters the missing glyph with
// U+0378, the second then draws it for U+0379 and conflicts, and the third uses U+0378 again and
// agrees with the map.
TEST(PdfTextRunsTest, AGlyphDrawnForAnotherTextThanItsFirstAsksForTheTextApart)
{
    PdfFontCache cache;
    const core::Font font = fontOf(u"Liberation Sans");
    cache.registerFont(font);
    // U+0378 is no character: every face draws it with the missing glyph, as it does U+0379.
    const auto first = makeTextRuns(u"a͸", ltr, cache, font);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].needsActualText);
    const auto second = makeTextRuns(u"b͹", ltr, cache, font);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].needsActualText) << "the missing glyph stands for U+0378 in the font's map";
    EXPECT_FALSE(makeTextRuns(u"ab͸", ltr, cache, font)[0].needsActualText);
}

TEST(PdfTextRunsTest, ArabicInArialIsDrawnWithAlmaraiAndTheFollowingLatinInArialAgain)
{
    PdfFontCache cache;
    const core::Font arial = fontOf(u"Arial");
    const int32_t arialNumber = cache.registerFont(arial);
    auto segments = splitByDirection(u"مرحبا ١٢ abc", ltr);
    // The runs are not joined here, so each still has the block of the piece it came from, which
    // the loop at the end relies on.
    const auto runs = resolveRunFonts(splitByScript(splitByBlock(segments)), cache, arial);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(cache.entry(runs.front().fontNumber).font.faceName(), u"Almarai");
    EXPECT_EQ(runs.back().fontNumber, arialNumber);
    EXPECT_EQ(runs.back().text, u"abc");
    for (const auto& run : runs)
        if (run.block == kArabicBlock) {
            EXPECT_NE(run.fontNumber, arialNumber) << core::utf16_to_utf8(run.text);
        }
}

// hb-shape's glyphs and positions for the text in the font file at its em size.
struct HbGlyph {
    unsigned glyph;
    int dx, dy, ax;
};
// Runs the hb-shape command and reads its JSON output. The glyphs come in the order hb-shape
// prints them, which is visual order for right-to-left text as well. Output without a match gives
// an empty vector, so callers have to check for that before they compare.
std::vector<HbGlyph> hbShape(const std::string& file, const std::u16string& text, TextDirection direction)
{
    // The text goes through a file, which spares it any quoting in the shell. The process number
    // in the name keeps test processes that run at the same time from overwriting each other's
    // text.
    const auto textFile = std::filesystem::temp_directory_path() / ("tabra-runs-" + std::to_string(getpid()) + ".txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // hb-shape opens the file. A named stream would still be open, perhaps with the text in its
    // buffer.
    std::ofstream(textFile) << core::utf16_to_utf8(text);
    const std::string out = tabra::test::commandOutput(
        std::string("hb-shape --output-format=json --no-glyph-names --direction=") +
        (direction == rtl ? "rtl" : "ltr") + " --text-file='" + textFile.string() + "' '" + file + "'");
    std::filesystem::remove(textFile);
    // Matches a glyph only with its fields in this order and with a number for "g", which is why
    // glyph names are switched off in the command. The cluster is matched but not kept.
    static const std::regex glyph("\"g\":([0-9]+),\"cl\":[0-9]+,\"dx\":(-?[0-9]+),\"dy\":(-?[0-9]+),\"ax\":(-?[0-9]+)");
    std::vector<HbGlyph> glyphs;
    for (std::sregex_iterator it(out.begin(), out.end(), glyph), end; it != end; ++it)
        glyphs.push_back({unsigned(std::stoul((*it)[1].str())), std::stoi((*it)[2].str()), std::stoi((*it)[3].str()),
                          std::stoi((*it)[4].str())});
    return glyphs;
}

// The name becomes the last part of the test's name, so it has to be unique in the suite and made
// of letters and digits.
struct ShapingCase {
    const char* name;
    std::u16string family;
    std::u16string text;
    TextDirection base;
};

class PdfTextRunShapingInteropTest : public ::testing::TestWithParam<ShapingCase> {};

TEST_P(PdfTextRunShapingInteropTest, ShapedRunsAgreeWithHbShape)
{
    const ShapingCase& c = GetParam();
    const core::FontFace face = test::corpusFace(c.family);
    // Both sides must shape with the same font file, or the glyph numbers could not be compared.
    // This stops the test when the face and fontconfig's match differ.
    ASSERT_EQ(face.file, test::fcMatchFile(core::utf16_to_utf8(c.family)));
    PdfFontCache cache;
    const core::Font font = fontOf(c.family);
    cache.registerFont(font);
    const auto runs = makeTextRuns(c.text, c.base, cache, font);
    ASSERT_EQ(runs.size(), 1u) << "one face and one direction";
    const PdfTextRun& run = runs[0];
    EXPECT_EQ(run.face, face);
    // hb-shape gets the text and direction of the run, not of the case, so it shapes exactly what
    // the run holds after splitting and mirroring.
    const auto expected = hbShape(face.file, run.text, run.direction);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(run.glyphs.size(), expected.size());
    ASSERT_EQ(run.placements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.glyphs[i], expected[i].glyph) << i;
        EXPECT_EQ(run.placements[i].x, expected[i].dx) << i;
        EXPECT_EQ(run.placements[i].y, expected[i].dy) << i;
        // Offsets stay in font units, but the advance is kept in whole thousandths of the em, cut
        // off by the division: 1139 of 2048 units is 556.15 and becomes 556. The wider type keeps
        // the product from overflowing.
        EXPECT_EQ(run.placements[i].advance, int64_t(expected[i].ax) * 1000 / run.unitsPerEm) << i;
    }
    // Every shaped glyph is registered with its code, the glyph itself, and the characters of the
    // glyphs the character map gave.
    const FontCacheEntry& entry = cache.entry(run.fontNumber);
    for (uint16_t glyph : run.glyphs) EXPECT_EQ(entry.codes.at(glyph), glyph);
    for (char16_t character : run.text) {
        // This is the glyph the character map gives before shaping. Shaping may have replaced it
        // by a ligature or a joined form, and then the entry need not know it, so a glyph that is
        // not found is passed over.
        const uint16_t glyph = core::nominal_glyph(face, character);
        if (auto found = entry.unicode.find(glyph); found != entry.unicode.end()) {
            EXPECT_EQ(found->second, std::u16string(1, character)) << core::utf16_to_utf8(std::u16string(1, character));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PdfTextRunShapingInteropTest,
    ::testing::Values(ShapingCase{"Latin", u"Liberation Sans", u"Hello, World", ltr},
                      ShapingCase{"LatinSerif", u"Liberation Serif", u"office affine", ltr},
                      ShapingCase{"Cyrillic", u"DejaVu Sans", u"Привет мир", ltr},
                      ShapingCase{"Hebrew", u"DejaVu Sans", u"שלום עולם", rtl},
                      ShapingCase{"Arabic", u"DejaVu Sans", u"مرحبا بالعالم", rtl}),
    [](const auto& param) { return std::string(param.param.name); });

// The first glyph hb-shape gives for the text in the font file.
unsigned hbFirstGlyph(const std::string& file, const std::u16string& text)
{
    const auto glyphs = hbShape(file, text, ltr);
    return glyphs.empty() ? 0 : glyphs[0].glyph;
}

TEST(PdfTextRunsTest, ACharacterTheFontLacksIsDrawnWithAFaceThatHasIt)
{
    const core::FontFace liberation = test::corpusFace(u"Liberation Sans");
    // One block and one script: the smiling face is in Liberation Sans, the chess king is not.
    const std::u16string text = u"\u263A\u2654\u2654\u263A";
    // Checks the fonts before the code: the test makes sense only if the face has the first
    // character and lacks the second. A nonzero glyph here also shows that hb-shape gave output,
    // without which the 0 expected next would prove nothing.
    ASSERT_NE(hbFirstGlyph(liberation.file, u"\u263A"), 0u);
    ASSERT_EQ(hbFirstGlyph(liberation.file, u"\u2654"), 0u);
    PdfFontCache cache;
    const core::Font font = fontOf(u"Liberation Sans");
    const int32_t number = cache.registerFont(font);
    const auto pieces = splitByScript(splitByBlock(splitByDirection(text, ltr)));
    // A single piece goes in and three runs come out, so the cuts can come only from the choice of
    // font. The two kings stay together, and the font asked for is taken up again after them.
    ASSERT_EQ(pieces.size(), 1u);
    const auto runs = resolveRunFonts(pieces, cache, font);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].fontNumber, number);
    EXPECT_EQ(runs[0].text, u"\u263A");
    EXPECT_NE(runs[1].fontNumber, number);
    EXPECT_EQ(runs[1].text, u"\u2654\u2654");
    EXPECT_NE(hbFirstGlyph(runs[1].face.file, u"\u2654"), 0u) << runs[1].face.file;
    // The runs have glyphs already at this point, although shapeRun() was not called.
    EXPECT_EQ(runs[1].glyphs[0], hbFirstGlyph(runs[1].face.file, u"\u2654"));
    EXPECT_EQ(runs[2].fontNumber, number);
    EXPECT_EQ(runs[2].text, u"\u263A");
}

// Looking for another face has to end somewhere: when none has the character, it is left in the
// font asked for and the text is not cut around it.
TEST(PdfTextRunsTest, ACharacterNoFaceHasStaysInItsRun)
{
    PdfFontCache cache;
    const core::Font font = fontOf(u"Liberation Sans");
    const int32_t number = cache.registerFont(font);
    // An unassigned code point: no face can have it.
    const auto runs = makeTextRuns(u"ab\u0378cd", ltr, cache, font);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].fontNumber, number);
    EXPECT_EQ(runs[0].text, u"ab\u0378cd");
}

// The runs of the text made step by step: split by direction, block and script, given their
// fonts, joined and shaped.
std::vector<PdfTextRun> runsStepByStep(std::u16string_view text, TextDirection base, PdfFontCache& cache,
                                       const core::Font& font)
{
    std::vector<DirectionSegment> segments = splitByDirection(text, base);
    // Brackets are mirrored while the segments are still whole, as the later cuts by block and
    // script could part a pair.
    mirrorPairedBrackets(segments, pairBrackets(segments));
    std::vector<PdfTextRun> runs = mergeRuns(resolveRunFonts(splitByScript(splitByBlock(segments)), cache, font));
    // Shaping comes after joining, so that it sees the whole text of a run. "abc 123" is cut in
    // two by script, and shaped piece by piece it would lose what happens between the glyphs on
    // either side of the cut.
    for (PdfTextRun& run : runs) shapeRun(run, cache);
    return runs;
}

// makeTextRuns() must give the same runs, and leave the same cache behind, as the steps taken one
// by one. Besides plain ASCII the cases hold texts that are not: an accented letter, a tab,
// Hebrew, symbols and a right-to-left base.
TEST(PdfTextRunsTest, RunsOfPlainAsciiAreThoseOfEveryStep)
{
    const struct {
        const char16_t* family;
        const char16_t* text;
        TextDirection base;
    } cases[] = {
        {u"Liberation Sans", u"R12345C4", ltr},       {u"Liberation Sans", u"12345", ltr},
        {u"Liberation Sans", u"Hello, World!", ltr},  {u"Liberation Serif", u" (x) [y] {z} ", ltr},
        {u"DejaVu Sans", u"~!@#$%^&*_+|<>?", ltr},    {u"DejaVu Sans", u"office affine AV To", ltr},
        {u"Liberation Mono", u"a  b", ltr},           {u"Liberation Sans", u"abc (def)", rtl},
        {u"Liberation Sans", u"café", ltr},      {u"Liberation Sans", u"a	b", ltr},
        {u"DejaVu Sans", u"abc אב", ltr},   {u"Liberation Sans", u"☺♔ x", ltr},
    };
    for (const auto& c : cases) {
        const std::string what = core::utf16_to_utf8(c.text);
        const core::Font font = fontOf(c.family);
        // Two caches, because making runs changes the cache and the second way would otherwise
        // find the glyphs of the first. Both start with the same other font, so equal font numbers
        // mean equal fonts, and the font of the case is not registered before the runs are made.
        PdfFontCache made, stepped;
        made.registerFont(fontOf(u"DejaVu Serif"));
        stepped.registerFont(fontOf(u"DejaVu Serif"));
        const auto runs = makeTextRuns(c.text, c.base, made, font);
        const auto expected = runsStepByStep(c.text, c.base, stepped, font);
        ASSERT_EQ(runs.size(), expected.size()) << what;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].fontNumber, expected[i].fontNumber) << what;
            EXPECT_EQ(runs[i].face, expected[i].face) << what;
            EXPECT_EQ(runs[i].text, expected[i].text) << what;
            EXPECT_EQ(runs[i].glyphs, expected[i].glyphs) << what;
            ASSERT_EQ(runs[i].placements.size(), expected[i].placements.size()) << what;
            // memcmp compares the whole placement, including fields that this test does not name.
            for (size_t k = 0; k < runs[i].placements.size(); ++k)
                EXPECT_EQ(std::memcmp(&runs[i].placements[k], &expected[i].placements[k], sizeof(core::GlyphPlacement)), 0)
                    << what << " glyph " << k;
            EXPECT_EQ(runs[i].clusters, expected[i].clusters) << what;
            EXPECT_EQ(runs[i].needsActualText, expected[i].needsActualText) << what;
            EXPECT_EQ(runs[i].spaceGlyph, expected[i].spaceGlyph) << what;
            EXPECT_EQ(runs[i].script, expected[i].script) << what;
            EXPECT_EQ(runs[i].block, expected[i].block) << what;
            EXPECT_EQ(runs[i].unitsPerEm, expected[i].unitsPerEm) << what;
            EXPECT_EQ(runs[i].direction, expected[i].direction) << what;
            // The entries must match too, since the codes and texts registered for the glyphs are
            // part of the result. Glyphs are compared in the order they were entered.
            const FontCacheEntry& entry = made.entry(runs[i].fontNumber);
            const FontCacheEntry& expectedEntry = stepped.entry(expected[i].fontNumber);
            EXPECT_EQ(entry.name, expectedEntry.name) << what;
            EXPECT_EQ(entry.glyphs, expectedEntry.glyphs) << what;
            EXPECT_EQ(entry.codes, expectedEntry.codes) << what;
            EXPECT_EQ(entry.unicode, expectedEntry.unicode) << what;
        }
    }
}

// Four characters use two glyphs, and the entry lists them in the order of first use, "a" before
// "b".
TEST(PdfTextRunsTest, LatinGlyphsAreRegisteredWithTheirCharacters)
{
    PdfFontCache cache;
    const core::Font font = fontOf(u"Liberation Sans");
    cache.registerFont(font);
    const auto runs = makeTextRuns(u"abba", ltr, cache, font);
    ASSERT_EQ(runs.size(), 1u);
    const FontCacheEntry& entry = cache.entry(runs[0].fontNumber);
    ASSERT_EQ(entry.glyphs.size(), 2u) << "each glyph once";
    EXPECT_EQ(entry.unicode.at(entry.glyphs[0]), u"a");
    EXPECT_EQ(entry.unicode.at(entry.glyphs[1]), u"b");
}

}  // namespace
}  // namespace tabra::pdf
