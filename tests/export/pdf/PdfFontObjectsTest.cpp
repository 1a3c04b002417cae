/*
 * Checks the PDF objects written for embedded fonts: the subset font file, CIDSet, descriptor,
 * ToUnicode map, descendant font and Type0 font. Glyphs are registered in a FontCacheEntry,
 * embeddableFontFor builds the subset, and writeFont or writeFonts sends the objects to a
 * RecordingObjectSink, where they can be looked up by number. The codes given at registration have
 * to agree in the CID map, the widths and the ToUnicode map, which is what most of these tests
 * compare. The subset file is also read back with hb-shape, and shaped text is recovered through
 * the map as a reader would do it. The faces come from the installed corpus fonts, so the tests
 * depend on those packages.
 */
#include "export/pdf/PdfFontObjects.h"
#include "export/pdf/PdfFontPreparation.h"
#include "export/pdf/PdfTextRuns.h"
#include "core/Exception.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/TextShaping.h"
#include "core/Utf.h"
#include "export/pdf/FontFiles.h"
#include "export/pdf/RecordingObjectSink.h"
#include "support/CommandOutput.h"

namespace tabra::pdf {
namespace {

using test::RecordedObject;
using test::RecordingObjectSink;

FontCacheEntry entryWith(const std::vector<std::pair<uint16_t, char16_t>>& glyphs, GlyphCodeRule rule)
{
    FontCacheEntry entry;
    // Registration order matters under the position rule: the first pair gets code 1, the second
    // code 2.
    for (auto [glyph, character] : glyphs) registerGlyph(entry, glyph, rule, std::u16string(1, character));
    return entry;
}

// The code-to-text pairs of a ToUnicode CMap, read back as a reader reads its bfchar blocks.
std::map<unsigned, std::u16string> parseToUnicode(const std::string& cmap, std::vector<int>* blockCounts)
{
    std::map<unsigned, std::u16string> pairs;
    // A block is a count, the lines of code and text, and the end marker. The text part takes one
    // or more groups of four hex digits, so a ligature that stands for several characters is
    // matched too.
    static const std::regex block("([0-9]+) beginbfchar\n((?:<[0-9a-f]{4}> <(?:[0-9a-f]{4})+>\n)*)endbfchar\n");
    static const std::regex line("<([0-9a-f]{4})> <((?:[0-9a-f]{4})+)>\n");
    for (std::sregex_iterator b(cmap.begin(), cmap.end(), block), end; b != end; ++b) {
        const std::string body = (*b)[2].str();
        int lines = 0;
        for (std::sregex_iterator l(body.begin(), body.end(), line); l != end; ++l, ++lines) {
            const std::string units = (*l)[2].str();
            std::u16string text;
            // Each group of four digits is one UTF-16 unit: "00660069" becomes the two characters
            // "fi".
            for (size_t at = 0; at < units.size(); at += 4) text.push_back(char16_t(std::stoul(units.substr(at, 4), nullptr, 16)));
            pairs[std::stoul((*l)[1].str(), nullptr, 16)] = text;
        }
        EXPECT_EQ(std::stoi((*b)[1].str()), lines) << "a block's count is the number of its lines";
        if (blockCounts) blockCounts->push_back(lines);
    }
    return pairs;
}

TEST(PdfFontObjectsTest, ToUnicodeMapsEveryGlyphWithACharacterInBlocksOfAHundredGlyphs)
{
    FontCacheEntry entry;
    // Every tenth glyph has no text, which leaves 225 of 250 to be mapped. Glyphs are registered
    // from 1 upwards, so under the position rule code and glyph number are equal.
    for (uint16_t glyph = 1; glyph <= 250; ++glyph)
        registerGlyph(entry, glyph, GlyphCodeRule::position,
                      glyph % 10 == 0 ? std::u16string() : std::u16string(1, char16_t(0x400 + glyph)));
    const std::string cmap = toUnicodeCMap(entry);
    std::vector<int> counts;
    const auto pairs = parseToUnicode(cmap, &counts);
    // Blocks are cut by glyphs, not by mapped lines: glyphs 1 to 100 and 101 to 200 give 90 lines
    // each, and the last 50 give 45. No block can thus exceed the 100 lines a CMap allows.
    EXPECT_EQ(counts, (std::vector<int>{90, 90, 45}));
    ASSERT_EQ(pairs.size(), 225u);
    for (const auto& [code, text] : pairs) EXPECT_EQ(text, std::u16string(1, char16_t(0x400 + code))) << code;
    EXPECT_TRUE(cmap.starts_with("/CIDInit /ProcSet findresource begin\n"));
    EXPECT_TRUE(cmap.ends_with("CMapName currentdict /CMap defineresource pop\nend\nend"));
}

TEST(PdfFontObjectsTest, WidthsBreakTheLineAfterEverySixteen)
{
    std::vector<int32_t> widths(17);
    for (int i = 0; i < 17; ++i) widths[size_t(i)] = 500 + i;
    // The sixteenth width is followed by a line break in place of the space, so the number after
    // it still stands apart.
    EXPECT_EQ(widthsArray(widths), "/W [ 0 [500 501 502 503 504 505 506 507 508 509 510 511 512 513 514 515\n516] ]\n");
}

TEST(PdfFontObjectsTest, CidSetBytesPutCidZeroInTheHighBit)
{
    core::GlyphBitSet set;
    set.count = 10;
    // Glyphs 0, 3 and 9 are set. Bit 7 of the first byte is CID 0, so CIDs 0 and 3 give 0x80 +
    // 0x10 = 0x90, and CID 9 is the second bit of the next byte, 0x40.
    set.words = {(1u << 0) | (1u << 3) | (1u << 9)};
    // With 1 or 3 as the second argument all ten CIDs are marked, whatever the set holds; the six
    // bits left over in the last byte stay 0.
    EXPECT_EQ(cidSetBytes(set, 1), (std::vector<uint8_t>{0xFF, 0xC0}));
    EXPECT_EQ(cidSetBytes(set, 3), (std::vector<uint8_t>{0xFF, 0xC0}));
    EXPECT_EQ(cidSetBytes(set, 0), (std::vector<uint8_t>{0x90, 0x40}));
}

TEST(PdfFontObjectsTest, SubsetNamesHoldOnlyNameCharacters)
{
    EXPECT_EQ(subsetFontName("HPDFAA", u"Liberation Sans"), "HPDFAA+LiberationSans");
    // The space, comma, parentheses and slash would end or break a PDF name, so they are dropped;
    // letters and digits stay.
    EXPECT_EQ(subsetFontName("HPDFAB", u"Odd, Name(1)/x"), "HPDFAB+OddName1x");
}

// hb-shape's glyphs and extents for the text in the font file: the independent reader of a subset.
struct ShapedGlyph {
    unsigned glyph;
    int width, height;
};
std::vector<ShapedGlyph> hbShapeExtents(const std::string& file, const std::string& text)
{
    // Glyph numbers are asked for in place of names so that they can be compared with the
    // identifiers in the subset. File and text stand in single quotes for the shell, so neither
    // may contain one.
    const std::string out = tabra::test::commandOutput("hb-shape --output-format=json --no-glyph-names --show-extents '" + file +
                                                       "' '" + text + "'");
    // The lazy middle part stops at the first width after a glyph number, which keeps the extents
    // with their own glyph.
    static const std::regex glyph("\"g\":([0-9]+).*?\"w\":(-?[0-9]+),\"h\":(-?[0-9]+)");
    std::vector<ShapedGlyph> glyphs;
    for (std::sregex_iterator it(out.begin(), out.end(), glyph), end; it != end; ++it)
        glyphs.push_back({unsigned(std::stoul((*it)[1].str())), std::stoi((*it)[2].str()), std::stoi((*it)[3].str())});
    return glyphs;
}

class PdfFontEmbeddingInteropTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(PdfFontEmbeddingInteropTest, TheSubsetHoldsExactlyTheDrawnGlyphs)
{
    const std::u16string family = GetParam();
    const core::FontFace face = test::corpusFace(family);
    // The resolver has to pick the file that fontconfig names; otherwise the comparison below
    // would run on some other face.
    ASSERT_EQ(face.file, test::fcMatchFile(core::utf16_to_utf8(family)));
    const core::ShapedText drawn = core::shape_text(face, u"Ab", false);
    const core::ShapedText left = core::shape_text(face, u"Z", false);
    ASSERT_EQ(drawn.glyphs.size(), 2u);
    const auto font = core::make_embeddable_font(face, drawn.glyphs);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->fileKind, core::FontFileKind::TrueType);
    EXPECT_FALSE(font->postScriptName.empty());
    EXPECT_GT(font->ascent, 0);
    EXPECT_GT(font->descent, 0);

    // The process number keeps tests running side by side from overwriting each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("tabra-subset-" + std::to_string(getpid()) + ".ttf");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // flushed and closed before hb-shape opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(font->fontData.data()), std::streamsize(font->fontData.size()));
    const auto original = hbShapeExtents(face.file, "AbZ");
    const auto subset = hbShapeExtents(file.string(), "AbZ");
    // The file is removed before the assertions, so a failing test leaves nothing behind.
    std::filesystem::remove(file);
    ASSERT_EQ(original.size(), 3u);
    ASSERT_EQ(subset.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(subset[i].glyph, original[i].glyph) << "the subset keeps the glyph identifiers";
        EXPECT_EQ(subset[i].width, original[i].width);
        EXPECT_EQ(subset[i].height, original[i].height);
        // Without this check two empty outlines would pass as equal.
        EXPECT_NE(subset[i].height, 0);
        EXPECT_TRUE(font->glyphSet.test(drawn.glyphs[i]));
    }
    // Two forms of absence are accepted: the character is no longer mapped and gives glyph 0, or
    // it keeps its number with an empty outline.
    EXPECT_TRUE(subset[2].glyph == 0 || (subset[2].width == 0 && subset[2].height == 0))
        << "a glyph that was not drawn is not in the subset";
    EXPECT_FALSE(font->glyphSet.test(left.glyphs[0]));
}

INSTANTIATE_TEST_SUITE_P(CorpusFaces, PdfFontEmbeddingInteropTest,
                         ::testing::Values(u"Liberation Sans", u"DejaVu Sans", u"Liberation Serif"));

TEST(PdfFontObjectsTest, AnEmbeddedFontTakesNineConsecutiveObjects)
{
    const core::FontFace face = test::corpusFace(u"DejaVu Sans");
    const core::ShapedText shaped = core::shape_text(face, u"Hi", false);
    FontCacheEntry entry;
    entry.font.setFaceName(u"DejaVu Sans");
    // Glyph i is paired with character i, which holds here because the text shapes to one glyph
    // per character.
    for (size_t i = 0; i < shaped.glyphs.size(); ++i)
        registerGlyph(entry, shaped.glyphs[i], GlyphCodeRule::identity, std::u16string_view(u"Hi").substr(i, 1));
    RecordingObjectSink sink(10);
    const auto font = embeddableFontFor(entry);
    ASSERT_TRUE(font);
    // Counting from 10, the font file takes 10 and 11, the CIDSet 12 and 13, the descriptor 14,
    // the ToUnicode map 15 and 16, the descendant 17 and the Type0 font 18. The last number is
    // returned, as it is the one the page resources refer to.
    EXPECT_EQ(writeFont(sink, entry, font, 0), 18);
    ASSERT_EQ(sink.objects.size(), 6u);  // three streams of two numbers each and three dictionaries
    const std::string name = "HPDFAA+" + core::utf16_to_utf8(font->font.postScriptName);
    EXPECT_EQ(sink.objects[10].entries, "/Length1 " + std::to_string(font->font.fontData.size()) + "\n/Length2 0\n/Length3 0\n");
    EXPECT_EQ(sink.objects[10].data, font->font.fontData);
    EXPECT_TRUE(sink.objects[12].stream);
    EXPECT_EQ(sink.objects[14].type, "FontDescriptor");
    // The font keeps its descent as a positive distance, while the descriptor needs it negative,
    // below the baseline.
    EXPECT_NE(sink.objects[14].entries.find("/Descent " + std::to_string(-font->font.descent) + "\n"), std::string::npos);
    EXPECT_NE(sink.objects[14].entries.find("/FontFile2 10 0 R\n/CIDSet 12 0 R\n"), std::string::npos);
    EXPECT_NE(sink.objects[14].entries.find("/FontName /" + name + "\n"), std::string::npos);
    const std::string cmap(sink.objects[15].data.begin(), sink.objects[15].data.end());
    // Under the identity rule the codes are the glyph numbers, so these are the keys of the map,
    // and the descendant can use /Identity in place of a map stream.
    EXPECT_EQ(parseToUnicode(cmap, nullptr),
              (std::map<unsigned, std::u16string>{{shaped.glyphs[0], u"H"}, {shaped.glyphs[1], u"i"}}));
    const std::string& descendant = sink.objects[17].entries;
    EXPECT_EQ(sink.objects[17].type, "Font");
    EXPECT_NE(descendant.find("/Subtype /CIDFontType2\n"), std::string::npos);
    EXPECT_NE(descendant.find("/CIDToGIDMap /Identity\n/FontDescriptor 14 0 R\n/W [ 0 ["), std::string::npos);
    EXPECT_EQ(sink.objects[18].entries, "/BaseFont /" + name +
                                            "\n/Subtype /Type0\n/DescendantFonts [17 0 R]\n/Encoding /Identity-H\n"
                                            "/ToUnicode 15 0 R\n");
}

TEST(PdfFontObjectsTest, PositionCodesMapCidsToTheirGlyphs)
{
    const core::FontFace face = test::corpusFace(u"DejaVu Sans");
    const core::ShapedText shaped = core::shape_text(face, u"ok", false);
    FontCacheEntry entry;
    entry.font.setFaceName(u"DejaVu Sans");
    for (size_t i = 0; i < shaped.glyphs.size(); ++i)
        registerGlyph(entry, shaped.glyphs[i], GlyphCodeRule::position, std::u16string_view(u"ok").substr(i, 1));
    RecordingObjectSink sink;
    const auto font = embeddableFontFor(entry);
    ASSERT_TRUE(font);
    writeFont(sink, entry, font, 0);
    const auto descendant = std::find_if(sink.objects.begin(), sink.objects.end(), [](const auto& o) {
        return o.second.entries.find("/CIDFontType2") != std::string::npos;
    });
    ASSERT_NE(descendant, sink.objects.end());
    std::smatch map;
    ASSERT_TRUE(std::regex_search(descendant->second.entries, map, std::regex("/CIDToGIDMap ([0-9]+) 0 R\n")));
    const std::vector<uint8_t>& bytes = sink.objects[std::stoi(map[1].str())].data;
    // The map holds two bytes per CID, high byte first, with CID n at offset 2n. The first
    // registered glyph has code 1 and is found at bytes 2 and 3.
    ASSERT_EQ(bytes.size(), 6u);  // CIDs 0, 1 and 2
    EXPECT_EQ(bytes[2] << 8 | bytes[3], shaped.glyphs[0]);
    EXPECT_EQ(bytes[4] << 8 | bytes[5], shaped.glyphs[1]);
    // The widths follow the codes, not the glyph numbers: first glyph 0 for CID 0, then the drawn
    // glyphs in the order they were registered.
    const std::string expectedWidths = "/W [ 0 [" + std::to_string(font->font.widths[0]) + " " +
                                       std::to_string(font->font.widths[shaped.glyphs[0]]) + " " +
                                       std::to_string(font->font.widths[shaped.glyphs[1]]) + "] ]\n";
    EXPECT_NE(descendant->second.entries.find(expectedWidths), std::string::npos);
}

TEST(PdfFontObjectsTest, AFaceThatCannotBeEmbeddedIsStoodInForByAnEmbeddedFace)
{
    // A glyph the face does not have: the file cannot be subset. No unembedded standard font is
    // written; the stand-in face shows the same characters under the same codes.
    FontCacheEntry entry = entryWith({{36, u'A'}, {65000, u'B'}, {37, u'\uE000'}}, GlyphCodeRule::position);
    entry.font.setFaceName(u"Liberation Sans");
    entry.font.logFont().weight = 700;
    entry.font.logFont().italic = 1;
    EXPECT_FALSE(embeddableFontFor(entry));
    RecordingObjectSink sink(5);
    const int32_t number = writeFont(sink, entry, embeddableFontFor(entry), 2);
    EXPECT_EQ(sink.nextSubsetTag(), "HPDFAB") << "the stand-in took the tag";
    const RecordedObject& type0 = sink.objects.at(number);
    EXPECT_NE(type0.entries.find("/BaseFont /HPDFAA+LiberationSans-BoldItalic\n/Subtype /Type0\n"), std::string::npos)
        << type0.entries;
    core::Y4LogFont key = entry.font.logFont();
    const core::FontFace face = core::resolve_font_face(key);
    const auto descendant = std::find_if(sink.objects.begin(), sink.objects.end(), [](const auto& o) {
        return o.second.entries.find("/CIDFontType2") != std::string::npos;
    });
    ASSERT_NE(descendant, sink.objects.end());
    std::smatch map;
    ASSERT_TRUE(std::regex_search(descendant->second.entries, map, std::regex("/CIDToGIDMap ([0-9]+) 0 R\n")));
    const std::vector<uint8_t>& bytes = sink.objects[std::stoi(map[1].str())].data;
    ASSERT_EQ(bytes.size(), 8u);  // CIDs 0 to 3
    EXPECT_EQ(bytes[2] << 8 | bytes[3], core::nominal_glyph(face, u'A'));
    EXPECT_EQ(bytes[4] << 8 | bytes[5], core::nominal_glyph(face, u'B'));
    EXPECT_EQ(bytes[6] << 8 | bytes[7], 0) << "a character the stand-in lacks shows its missing glyph";
    // If the face had no A, both sides of the comparison above would be 0 and it would prove
    // nothing.
    EXPECT_NE(core::nominal_glyph(face, u'A'), 0);
    const auto cmap = std::find_if(sink.objects.begin(), sink.objects.end(), [](const auto& o) {
        return std::string(o.second.data.begin(), o.second.data.end()).find("begincmap") != std::string::npos;
    });
    ASSERT_NE(cmap, sink.objects.end());
    // The text of code 3 is kept although its glyph cannot be shown, so copying text still yields
    // the original character.
    EXPECT_EQ(parseToUnicode(std::string(cmap->second.data.begin(), cmap->second.data.end()), nullptr),
              (std::map<unsigned, std::u16string>{{1, u"A"}, {2, u"B"}, {3, u"\uE000"}}));
    for (const auto& [n, object] : sink.objects)
        EXPECT_EQ(object.entries.find("/Type1"), std::string::npos) << n;
}

TEST(PdfFontObjectsTest, FontsAreWrittenInResourceOrderForTheirDocumentsOnly)
{
    PdfFontCache cache;
    core::Font first, second, third;
    first.setFaceName(u"DejaVu Sans");
    second.setFaceName(u"Liberation Sans");
    third.setFaceName(u"Liberation Serif");
    cache.registerFont(first);
    // A registered font belongs to the document index in force at that moment; the first one falls
    // under the starting index.
    cache.setDocumentIndex(1);
    cache.registerFont(second);
    cache.setDocumentIndex(2);
    cache.registerFont(third);
    RecordingObjectSink sink;
    // Passing 2 covers document indices 0 and 1, so the font registered under index 2 is left out.
    const auto objects = writeFonts(sink, cache, 2, 0);
    ASSERT_EQ(objects.size(), 2u);
    // The result is keyed by the font's number in the cache and gives its Type0 object. Nine
    // numbers per font put these at 9 and 18, and the subset tags count up in the same order.
    EXPECT_EQ(objects.at(1), 9);
    EXPECT_EQ(objects.at(2), 18);
    EXPECT_NE(sink.objects[9].entries.find("/BaseFont /HPDFAA+DejaVuSans\n"), std::string::npos);
    EXPECT_NE(sink.objects[18].entries.find("/BaseFont /HPDFAB+LiberationSans\n"), std::string::npos);
}

TEST(PdfFontObjectsTest, TheOs2TableTellsWhichBoldFacesAreSimulated)
{
    core::Y4LogFont bold;
    bold.setFaceName(u"DejaVu Sans");
    bold.weight = 700;
    const core::FontFace boldFace = core::resolve_font_face(bold);
    // The bold table is of use only if the resolver really found the bold file and not the regular
    // one.
    ASSERT_EQ(boldFace.file, test::fcMatchFile("DejaVu Sans:weight=bold"));
    const auto boldTable = core::font_table(boldFace, "OS/2");
    const auto regularTable = core::font_table(test::corpusFace(u"DejaVu Sans"), "OS/2");
    ASSERT_TRUE(boldTable && regularTable);
    EXPECT_FALSE(simulatesBold(700, std::span<const uint8_t>(*boldTable)));
    // The same request for weight 700 meets the regular face here, whose table does not claim to
    // be bold, so the weight has to be drawn artificially.
    EXPECT_TRUE(simulatesBold(700, std::span<const uint8_t>(*regularTable)));
    // A tag the face does not have gives no table, and neither does a tag of three characters.
    EXPECT_FALSE(core::font_table(boldFace, "XYZW"));
    EXPECT_FALSE(core::font_table(boldFace, "OS2"));
}

TEST(PdfFontObjectsTest, ShapedTextReadsBackThroughItsToUnicodeMap)
{
    struct Case {
        std::u16string family, text;
        TextDirection direction;
    };
    for (const Case& c : {Case{u"DejaVu Sans", u"Привет", TextDirection::leftToRight},
                          Case{u"Liberation Sans", u"Tabra", TextDirection::leftToRight},
                          // Ligatures: each maps to all the characters it joins.
                          Case{u"DejaVu Sans", u"field office fluffy waffle", TextDirection::leftToRight},
                          Case{u"DejaVu Serif", u"field office fluffy waffle", TextDirection::leftToRight},
                          Case{u"DejaVu Sans", u"تقرير ربع سنوي", TextDirection::rightToLeft},
                          Case{u"DejaVu Sans", u"שלום", TextDirection::rightToLeft}}) {
        PdfFontCache cache;
        core::Font font;
        font.setFaceName(c.family);
        cache.registerFont(font);
        const auto runs = makeTextRuns(c.text, c.direction, cache, font);
        // A single run means that one face covers the whole text, so cache entry 1 holds the
        // glyphs looked up below.
        ASSERT_EQ(runs.size(), 1u);
        RecordingObjectSink sink;
        writeFonts(sink, cache, 1, 0);
        // The map is found by its opening text, because its object number is not known here.
        const auto cmapObject = std::find_if(sink.objects.begin(), sink.objects.end(), [](const auto& o) {
            return o.second.stream && std::string(o.second.data.begin(), o.second.data.end()).starts_with("/CIDInit");
        });
        ASSERT_NE(cmapObject, sink.objects.end());
        const auto pairs = parseToUnicode(std::string(cmapObject->second.data.begin(), cmapObject->second.data.end()),
                                          nullptr);
        // The codes the content stream holds are the run's glyphs; read back in visual order.
        std::vector<std::u16string> shown;
        // This is a reader's path: the glyph gives the code written to the page, and the code
        // gives its text. A glyph without an entry makes at() throw and fails the test.
        for (uint16_t glyph : runs[0].glyphs) shown.push_back(pairs.at(cache.entry(1).codes.at(glyph)));
        // Right-to-left runs hold their glyphs from left to right as drawn, so the order is
        // reversed to get the reading order. Whole pieces are reversed, not characters, which
        // keeps the text of a ligature intact.
        if (c.direction == TextDirection::rightToLeft) std::reverse(shown.begin(), shown.end());
        std::u16string read;
        for (const std::u16string& text : shown) read += text;
        EXPECT_EQ(read, c.text) << core::utf16_to_utf8(c.text);
        // The map alone restores the text in these cases, so no replacement text has to be
        // attached to the run.
        EXPECT_FALSE(runs[0].needsActualText) << core::utf16_to_utf8(c.text);
    }
}

TEST(PdfFontObjectsTest, AnUnreadableFaceIsNeitherEmbeddedNorShaped)
{
    // The path does not exist, so loading the file fails. Embedding and table lookup report this
    // with an empty result, whereas shaping throws, since it has no glyphs to return.
    const core::FontFace missing{"/nonexistent/tabra-face.ttf", 0, u"Missing"};
    const std::vector<uint16_t> glyphs = {1, 2};
    EXPECT_FALSE(core::make_embeddable_font(missing, glyphs));
    EXPECT_FALSE(core::font_table(missing, "OS/2"));
    EXPECT_THROW(core::shape_text(missing, u"ab", false), core::Exception);
}

}  // namespace
}  // namespace tabra::pdf
