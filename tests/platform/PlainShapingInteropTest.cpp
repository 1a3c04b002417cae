// Plain text (glyphs and advances read from the face without shaping) against HarfBuzz's own
// shaping command, hb-shape, on every face of the test corpus (fonts-liberation2,
// fonts-dejavu-core): where the plain reading is taken it gives what shaping gives, and shaping
// and measuring as a whole give what hb-shape gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FontResolver.h"
#include "core/Graphics.h"
#include "core/TextShaping.h"
#include "core/Utf.h"
#include "support/CommandOutput.h"
#include "support/HbShape.h"

namespace {

const char* const kCorpusFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                                       "DejaVu Sans",     "DejaVu Serif",     "DejaVu Sans Mono"};

// Digits, cell names, words, kerning pairs, ligature candidates, other scripts and what must never
// be read plain (marks, controls, soft hyphens, invisible characters).
const std::vector<std::u16string> kTexts = {
    u"0123456789", u"R12345C4", u"R11C0", u"1111", u"-12.5%", u"Hello World", u"AV", u"To", u"AWAY Tyler",
    u"fi", u"ffl", u"office", u"Привет, мир", u"Ярослав", u"Ελληνικά", u"café", u"cafe\u0301", u"A\u00ADB",
    u"Tab\tX", u"x\u200By", u"(c) 2024 \u00A0 \u00BD", u"Zoë Ødegård",
};

std::vector<core::FontFace> corpusFaces()
{
    // The set drops files that more than one family query reports, so each face is tested once,
    // and it keeps their order stable.
    std::set<std::string> files;
    for (const char* family : kCorpusFamilies) {
        // The doubled backslash leaves the newline escape for fc-list to expand, giving one path
        // per line. The single quotes keep family names with spaces as one shell argument.
        std::istringstream lines(tabra::test::commandOutput("fc-list -f '%{file}\\n' '" + std::string(family) + "'"));
        for (std::string file; std::getline(lines, file);)
            if (!file.empty()) files.insert(file);
    }
    std::vector<core::FontFace> faces;
    for (const std::string& file : files) faces.push_back({file, 0, u""});
    return faces;
}

// Widens to 64 bits first, since units above 2,147,483 times 1000 would overflow int32_t. The
// division drops the fraction: 1139 units at 2048 per em give 1139000 / 2048, which is 556.
int32_t thousandths(int32_t units, uint32_t unitsPerEm) { return static_cast<int32_t>(int64_t(units) * 1000 / unitsPerEm); }

// The shaped text as hb-shape's glyphs, in the face's units.
void expectShapedAs(const core::ShapedText& shaped, const std::vector<tabra::test::HbGlyph>& expected,
                    const std::string& what)
{
    // A size mismatch ends this helper before the loop can index past the shorter list. It returns
    // only from the helper, so the calling test goes on to its next text.
    ASSERT_EQ(shaped.glyphs.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shaped.glyphs[i], expected[i].glyph) << what << " glyph " << i;
        EXPECT_EQ(shaped.placements[i].x, expected[i].dx) << what << " glyph " << i;
        EXPECT_EQ(shaped.placements[i].y, expected[i].dy) << what << " glyph " << i;
        // Offsets are compared unscaled, but advances are kept in thousandths of the em, so the
        // expected one is converted first.
        EXPECT_EQ(shaped.placements[i].advance, thousandths(expected[i].ax, shaped.unitsPerEm)) << what << " glyph " << i;
        // A glyph counts as attached exactly when hb-shape gives it no advance, as with a
        // combining mark placed over its base.
        EXPECT_EQ(shaped.placements[i].attached, expected[i].ax == 0 ? 1 : 0) << what << " glyph " << i;
    }
}

// hb-shape's cluster of a glyph, an index among the text's characters, as a UTF-16 index.
uint32_t utf16Index(const std::u16string& text, uint32_t characterIndex)
{
    // Counts the characters that end before position i, so a match is found at a character's first
    // unit. For "a", a surrogate pair and "b", character 1 gives index 1 and character 2 gives
    // index 3.
    uint32_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (characters == characterIndex) return static_cast<uint32_t>(i);
        // The first half of a pair is not counted; its second half is, so the pair adds one. A
        // high surrogate that ends the text has no partner and counts by itself.
        const bool pairStart = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size();
        if (!pairStart) ++characters;
    }
    // Reached when the index is at or past the number of characters; the result is then the end of
    // the text.
    return static_cast<uint32_t>(text.size());
}

// The glyphs' clusters are hb-shape's: a ligature's cluster starts at the first character it joins.
void expectClustersAs(const core::ShapedText& shaped, const std::vector<tabra::test::HbGlyph>& expected,
                      const std::u16string& text, const std::string& what)
{
    ASSERT_EQ(shaped.clusters.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shaped.clusters[i], utf16Index(text, expected[i].cluster)) << what << " glyph " << i;
}

TEST(PlainShapingInteropTest, PlainTextIsWhatShapingGivesOnEveryCorpusFace)
{
    const std::vector<core::FontFace> faces = corpusFaces();
    // Without this floor, missing fonts would leave the loops nearly empty and the test would pass
    // having checked little.
    ASSERT_GE(faces.size(), 12u);
    size_t taken = 0;
    for (const core::FontFace& face : faces) {
        // One call shapes all the texts for a face, and its results are in the order of kTexts, so
        // index i pairs them below.
        const auto expected = tabra::test::hbShapeGlyphs(face.file, kTexts);
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        for (size_t i = 0; i < kTexts.size(); ++i) {
            const std::string what = core::utf16_to_utf8(kTexts[i]) + " in " + face.file;
            const std::vector<tabra::test::HbGlyph>& glyphs = (*expected)[i];
            const core::ShapedText shaped = core::shape_text(face, kTexts[i], false);
            expectShapedAs(shaped, glyphs, what);
            expectClustersAs(shaped, glyphs, kTexts[i], what);
            const std::optional<core::ShapedText> plain = core::plain_shaped_text(face, kTexts[i]);
            // Declining to read a text plain is a valid answer, since the full shaping was already
            // checked above.
            if (!plain) continue;
            // Keeps the test from passing when the plain reading is never taken. With 12 faces and
            // 22 texts there are 264 chances, and more than 36 must be taken.
            ++taken;
            expectShapedAs(*plain, glyphs, what + " (plain)");
            expectClustersAs(*plain, glyphs, kTexts[i], what + " (plain)");
        }
    }
    // Most corpus faces read most of the texts plain.
    EXPECT_GT(taken, faces.size() * 3);
}

TEST(PlainShapingInteropTest, TextsShapingChangesAreNeverReadPlain)
{
    const struct {
        const char* family;
        const char16_t* text;
        bool plain;
    } cases[] = {
        {"Liberation Sans", u"R12345C4", true},      {"Liberation Sans", u"Hello", true},
        {"DejaVu Sans Mono", u"0123456789", true},   {"Liberation Sans", u"AV", false},
        {"Liberation Sans", u"To", false},           {"Liberation Sans", u"1111", false},
        {"Liberation Sans", u"Привет, мир", false},  {"DejaVu Sans", u"fi", false},
        {"DejaVu Sans", u"ffl", false},              {"DejaVu Sans", u"cafe\u0301", false},
        {"Liberation Sans", u"A\u00ADB", false},     {"Liberation Sans", u"Tab\tX", false},
        {"DejaVu Sans", u"\u05E9\u05DC\u05D5\u05DD", false},
    };
    for (const auto& c : cases) {
        // fc-match prints the single best match and no newline, so the output serves as the path
        // unchanged.
        const std::string file =
            tabra::test::commandOutput("fc-match -f '%{file}' '" + std::string(c.family) + ":scalable=true'");
        const core::FontFace face{file, 0, u""};
        const std::u16string text = c.text;
        const auto expected = tabra::test::hbShapeGlyphs(file, {text});
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        // The expectation itself is HarfBuzz's: texts read plain shape to plain glyphs.
        bool shapedPlain = true;
        // Looks at offsets only; glyph ids and advances are compared in the corpus test.
        for (const auto& glyph : (*expected)[0]) shapedPlain = shapedPlain && glyph.dx == 0 && glyph.dy == 0;
        // Checked for plain cases only. A kerned pair or a ligature can shape with all offsets at
        // zero, so zero offsets do not prove that a text may be read plain.
        if (c.plain) {
            EXPECT_TRUE(shapedPlain) << core::utf16_to_utf8(text) << " in " << file;
        }
        EXPECT_EQ(core::plain_shaped_text(face, text).has_value(), c.plain) << core::utf16_to_utf8(text) << " in " << file;
    }
}

// The offset and length of a table of a font file's bytes; {0, 0} when it has none.
std::pair<size_t, size_t> tableOf(const std::string& bytes, const std::string& tag)
{
    // Font files store numbers high byte first: 0x01 0x02 reads as 258. The uint8_t cast stops
    // bytes of 0x80 and up from being sign-extended where char is signed.
    auto u16 = [&bytes](size_t at) { return size_t(uint8_t(bytes[at])) << 8 | uint8_t(bytes[at + 1]); };
    auto u32 = [&u16](size_t at) { return u16(at) << 16 | u16(at + 2); };
    // The table count sits at byte 4 of the header. The header takes 12 bytes and each directory
    // record 16, so the record with i = 2 starts at byte 44.
    const size_t count = u16(4);
    for (size_t i = 0; i < count; ++i) {
        const size_t record = 12 + 16 * i;
        // A record holds the tag, a checksum, the offset and the length, four bytes each, hence
        // the reads at 8 and 12.
        if (bytes.compare(record, 4, tag) == 0) return {u32(record + 8), u32(record + 12)};
    }
    return {0, 0};
}

TEST(PlainShapingInteropTest, ADamagedPositioningTableNeverMakesShapedTextPlain)
{
    const std::string file =
        tabra::test::commandOutput("fc-match -f '%{file}' 'Liberation Sans:scalable=true'");
    std::ifstream in(file, std::ios::binary);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto [gpos, length] = tableOf(font, "GPOS");
    // Also stops the test when the table is absent, as tableOf then gives length 0 and length - 8
    // below would wrap around.
    ASSERT_GT(length, 64u);
    const std::vector<std::u16string> texts = {u"AVATAR To", u"R11C0", u"Hello"};
    // Offsets, counts and coverage bytes overwritten at places spread over the table.
    constexpr size_t kDamages = 12;
    for (size_t d = 0; d < kDamages; ++d) {
        std::string damaged = font;
        // Skips the table's first four bytes and spreads the places evenly up to its end. A length
        // of 1208 gives offsets 4, 104 and so on to 1104; both overwritten bytes always stay
        // inside the table.
        const size_t at = gpos + 4 + (length - 8) * d / kDamages;
        damaged[at] = char(0xFF);
        // Even rounds write FF FF and odd ones FF 00, which read as 65535 and 65280 where a 16-bit
        // field starts at this byte.
        damaged[at + 1] = char(d % 2 == 0 ? 0xFF : 0x00);
        // The process id keeps parallel runs apart, and the round number gives each damaged font a
        // path of its own.
        const auto path = std::filesystem::temp_directory_path() /
                          ("tabra-damaged-gpos-" + std::to_string(::getpid()) + "-" + std::to_string(d) + ".ttf");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything below reads it.
        std::ofstream(path, std::ios::binary) << damaged;
        const core::FontFace face{path.string(), 0, u""};
        // hb-shape reads the same damaged file, so the test asks for the same outcome as HarfBuzz,
        // whatever it makes of the damage.
        const auto expected = tabra::test::hbShapeGlyphs(path.string(), texts);
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        for (size_t i = 0; i < texts.size(); ++i)
            expectShapedAs(core::shape_text(face, texts[i], false), (*expected)[i],
                           core::utf16_to_utf8(texts[i]) + " with damage at " + std::to_string(at - gpos));
        std::filesystem::remove(path);
    }
}

TEST(PlainShapingInteropTest, WidthsAgreeWithHbShapeOnEveryCorpusFace)
{
    auto context = core::create_graphics_factory()->createMeasuringContext();
    const struct {
        int32_t weight;
        uint8_t italic;
    } styles[] = {{400, 0}, {700, 0}, {400, 1}};
    // Six families, three styles, two sizes and two kerning settings make 72 hb-shape runs, each
    // measuring all the texts.
    for (const char* family : kCorpusFamilies) {
        for (const auto& style : styles) {
            for (const int32_t pixels : {13, 133}) {
                for (const bool kerning : {true, false}) {
                    core::Y4LogFont font;
                    font.setFaceName(core::utf8_to_utf16(family));
                    // A negative height follows the LOGFONT convention of naming the em size, not
                    // the cell height, so it matches the pixel size given to hb-shape.
                    font.height = -pixels;
                    font.weight = style.weight;
                    font.italic = style.italic;
                    // hb-shape has to run on the file that the resolver picks for this font, or
                    // the widths would come from different faces.
                    const std::string file = core::resolve_font_face(font).file;
                    const auto expected = tabra::test::hbShapeGlyphs(file, kTexts, std::to_string(pixels), kerning);
                    if (!expected) GTEST_SKIP() << "hb-shape is not available";
                    for (size_t i = 0; i < kTexts.size(); ++i) {
                        int32_t width = 0;
                        // The expected width is the sum of the advances alone; glyph offsets move
                        // ink without moving the pen.
                        for (const auto& glyph : (*expected)[i]) width += glyph.ax;
                        core::Rect extent;
                        context->measureTextExtent(kTexts[i].data(), int32_t(kTexts[i].size()), 0, 0, font, kerning,
                                                   extent);
                        EXPECT_EQ(extent.width(), width) << core::utf16_to_utf8(kTexts[i]) << " in " << file << " at "
                                                         << pixels << " px, kerning " << kerning;
                    }
                }
            }
        }
    }
}

}  // namespace
