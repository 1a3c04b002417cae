/*
 * Checks the table of shared strings from filling it by hand to reading it out of XML. Items are
 * added or parsed in order and fetched back by index, and a cell refers to them by that index, so
 * an item lost or moved would shift the text of the cells after it. Fonts of first runs are kept
 * beside the texts in a sparse list of item index and font, which SharedStringCells looks up by
 * item. The last test reads one large part with one thread and with four and expects equal tables.
 */
#include "import/xlsx/SharedStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/Stream.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {
namespace {

TEST(SharedStringTableTest, GivesBackEveryEntryEmptyOnesIncluded)
{
    // Empty entries stand at the start, in the middle and at the end, where a mistake about where
    // an entry begins or ends would show first. The others bring a carriage return, a long text
    // and letters outside ASCII.
    const std::vector<std::u16string> entries = {u"", u"a", u"", u"line\rbreak", std::u16string(5000, u'x'), u"Привет", u""};
    SharedStringTable table;
    for (const std::u16string& entry : entries) table.add(entry);
    // Compacting comes before the comparison, so the entries have to survive it.
    table.shrinkToFit();
    ASSERT_EQ(table.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(table[i], entries[i]) << i;
    const SharedStringTable listed = {u"one", u"", u"three"};
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], u"one");
    EXPECT_EQ(listed[1], u"");
    EXPECT_EQ(listed[2], u"three");
}

TEST(SharedStringTableTest, ReadsTheItemsOfThePart)
{
    // The third item joins its two runs and leaves out the phonetic text in rPh. In the fourth,
    // _x000D_ is the escape for a carriage return and becomes that one character.
    const std::string xml =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>first</t></si><si><t></t></si>"
        "<si><r><t>two </t></r><r><t>runs</t></r><rPh><t>skipped</t></rPh></si><si><t>a_x000D_b</t></si></sst>";
    excel::XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
    const SharedStringTable table = readSharedStrings(part);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], u"first");
    EXPECT_EQ(table[1], u"");
    EXPECT_EQ(table[2], u"two runs");
    EXPECT_EQ(table[3], u"a\rb");
}

TEST(SharedStringTableTest, KeepsThePropertiesOfTheFirstRunOfItemsMadeOfRuns)
{
    // Only items 1 and 5 have a first run with properties. Item 2 has them in its second run, item
    // 3 has a text before its run, and in item 4 they belong to phonetic text.
    const std::string xml =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>abc</t></si>"
        "<si><r><rPr><b/><sz val=\"14\"/><rFont val=\"Arial\"/><charset val=\"204\"/><family val=\"2\"/></rPr><t>Bold</t></r>"
        "<r><rPr><i/></rPr><t xml:space=\"preserve\"> tail</t></r></si>"
        "<si><r><t>no </t></r><r><rPr><b/></rPr><t>first</t></r></si>"
        "<si><t>own</t><r><rPr><b/></rPr><t> text</t></r></si>"
        "<si><t>X</t><rPh sb=\"0\" eb=\"1\"><rPr><b/></rPr><t>Y</t></rPh></si>"
        "<si><r><rPr><color auto=\"0\"/><u val=\"double\"/></rPr><t>auto</t></r></si></sst>";
    excel::XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
    const SharedStringTable table = readSharedStrings(part);
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[1], u"Bold tail");
    EXPECT_EQ(table[4], u"X");
    const RunFonts& fonts = table.runFonts();
    ASSERT_EQ(fonts.size(), 2u) << "only items of runs whose first run has properties";
    EXPECT_EQ(fonts[0].first, 1u);
    const excel::DifferentialFont& bold = fonts[0].second;
    EXPECT_TRUE(bold.bold);
    EXPECT_FALSE(bold.italic) << "the second run's";
    EXPECT_EQ(bold.size, 14.0);
    EXPECT_TRUE(bold.name == u"Arial");
    EXPECT_EQ(bold.charset, 204);
    EXPECT_EQ(bold.family, 2);
    EXPECT_EQ(fonts[1].first, 5u);
    // An ASSERT, because the next line dereferences the colour.
    ASSERT_TRUE(fonts[1].second.color);
    EXPECT_EQ(fonts[1].second.color->kind, excel::StyleColor::Kind::Automatic);
    EXPECT_TRUE(fonts[1].second.underline == u"double");

    const SharedStringCells cells(table, nullptr);
    // The result is a position in runFonts and not an item index: item 5 gives 1, being the second
    // entry there. runFont below takes such a position, so runFont(1) is the font of item 5, the
    // one with a colour.
    EXPECT_EQ(cells.runFontOf(1), 0u);
    EXPECT_EQ(cells.runFontOf(5), 1u);
    for (const size_t plain : {0, 2, 3, 4}) EXPECT_FALSE(cells.runFontOf(plain)) << plain;
    EXPECT_TRUE(cells.runFont(1).color);
}

TEST(SharedStringTableTest, ATableReadInPiecesHasItsItemsInOrder)
{
    // About 1 MB of items, with runs, phonetic runs, escapes and a comment that holds "</si>".
    std::string xml = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // Of the 20000 rounds, 6667 add a plain item, 6667 an item of runs and 6666 two items, an
    // empty one and one whose run has a size. That makes 6667 + 6667 + 2 * 6666 = 26666 items and
    // 6666 run fonts.
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i);
        xml += i % 3 == 0   ? "<si><t>item " + n + "</t></si>"
               : i % 3 == 1 ? "<si><r><t>" + n + "</t></r><rPh><t>x</t></rPh><r><t>_x000D_</t></r></si>"
                            : "<si><t></t></si><!-- </si> --><si><r><rPr><sz val=\"" + n + "\"/></rPr><t>s</t></r></si>";
    }
    xml += "</sst>";
    const auto read = [&](int32_t threads) {
        core::settings().setImportThreads(threads);
        excel::XmlPartReader part(core::create_memory_stream(std::vector<uint8_t>(xml.begin(), xml.end())), u"/xl/sharedStrings.xml");
        return readSharedStrings(part);
    };
    // The thread count is a setting shared by the whole process. It is put back before the first
    // ASSERT, which would leave the function on failure and let the changed value reach other
    // tests.
    const int32_t saved = core::settings().importThreads();
    const SharedStringTable one = read(1);
    const SharedStringTable four = read(4);
    core::settings().setImportThreads(saved);
    ASSERT_EQ(one.size(), 26666u);
    ASSERT_EQ(four.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) ASSERT_EQ(four[i], one[i]) << i;
    EXPECT_EQ(one[1], u"1\r");
    ASSERT_EQ(one.runFonts().size(), 6666u);
    ASSERT_EQ(four.runFonts().size(), one.runFonts().size());
    for (size_t i = 0; i < one.runFonts().size(); ++i) {
        ASSERT_EQ(four.runFonts()[i].first, one.runFonts()[i].first) << i;
        ASSERT_EQ(four.runFonts()[i].second.size, one.runFonts()[i].second.size) << i;
    }
    EXPECT_EQ(one[3], u"s");
    // Round 0 adds item 0, round 1 item 1, and round 2 the empty item 2 and then item 3, whose
    // size is the round's number. The first run font therefore belongs to item 3 with size 2.
    EXPECT_EQ(one.runFonts()[0].first, 3u);
    EXPECT_EQ(one.runFonts()[0].second.size, 2.0);
}

}  // namespace
}  // namespace tabra::xlsx
