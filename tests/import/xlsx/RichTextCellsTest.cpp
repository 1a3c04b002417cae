// Cells of shared strings made of runs: the text of every run, in the font of the cell's style
// changed by the properties of the first run, and the first run's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Font.h"
#include "import/xlsx/XlsxWriterFixture.h"
#include "model/format/CellFormatProperties.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

// Style 1: italic Calibri 11 in blue; style 2: a number format whose text section is green.
const std::string kRunStyles =
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0;0;0;[Green]@\"/></numFmts>"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "<font><i/><sz val=\"11\"/><color rgb=\"FF0000FF\"/><name val=\"Calibri\"/></font></fonts>"
    "<cellXfs count=\"3\"><xf fontId=\"0\"/><xf fontId=\"1\" applyFont=\"1\"/><xf fontId=\"0\" numFmtId=\"164\" applyNumberFormat=\"1\"/></cellXfs>";

// Cells refer to these items by position: 0 is plain text, 1 has two runs with properties each, 2
// an automatic colour, 3 a first run without properties and 4 a text of its own before a run.
// Adding an item anywhere but at the end shifts the indexes used below.
const std::string kRunStrings =
    "<si><t>abc</t></si>"
    "<si><r><rPr><b/><sz val=\"14\"/><color rgb=\"FFFF0000\"/><rFont val=\"Courier New\"/><charset val=\"204\"/><family val=\"3\"/></rPr>"
    "<t>Bold</t></r><r><rPr><i/></rPr><t xml:space=\"preserve\"> tail</t></r></si>"
    "<si><r><rPr><b/><color auto=\"0\"/></rPr><t>auto</t></r></si>"
    "<si><r><t>plain </t></r><r><rPr><b/></rPr><t>second</t></r></si>"
    "<si><t>own</t><r><rPr><b/></rPr><t> runs</t></r></si>";

// The type "s" makes the value an index into the shared strings instead of a number, so index 1
// shows as "Bold tail" and not as 1.
std::string stringCell(const std::string& reference, int index, int style)
{
    return "<c r=\"" + reference + "\" s=\"" + std::to_string(style) + "\" t=\"s\"><v>" + std::to_string(index) + "</v></c>";
}

TEST_F(XlsxWriterTest, TheFirstRunsFontAndColourChangeTheCellsStyle)
{
    std::string first, second;
    // Item i goes to column A + i, once in style 0 on row 1 and once in style 1 on row 2. The same
    // five strings can thus be compared over a plain and over an italic blue font.
    for (int i = 0; i < 5; ++i) {
        first += stringCell(std::string(1, char('A' + i)) + "1", i, 0);
        second += stringCell(std::string(1, char('A' + i)) + "2", i, 1);
    }
    import(workbookParts({{"S", worksheet("<sheetData><row r=\"1\">" + first + "</row><row r=\"2\">" + second + "</row>" +
                                          "<row r=\"3\">" + stringCell("A3", 1, 2) + "</row></sheetData>")}},
                         kRunStrings, kRunStyles));
    // The runs of an item are joined without a separator, the kept space of " tail" included. Row
    // 3 has one cell but is padded with tabs to the five columns of the rows above.
    EXPECT_EQ(text(), "abc\tBold tail\tauto\tplain second\town runs\nabc\tBold tail\tauto\tplain second\town runs\nBold tail\t\t\t\t");
    const auto fontOf = [&](int32_t r, int32_t c) { return document->getFont(property(cellFormat(r, c), kPropFont)).logFont(); };
    // Gives "-" when the cell's format has no text colour at all, which keeps "not set" apart from
    // a black that was set. Otherwise it gives six hex digits, which fit the buffer with their
    // terminating zero.
    const auto textColor = [&](int32_t r, int32_t c) {
        uint32_t index = 0;
        if (!cellFormat(r, c).getProperty(kPropTextColor, index)) return std::string("-");
        const core::Color& color = document->getColor(static_cast<int32_t>(index));
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return std::string(rgb);
    };
    // Rows count from 0 here, so r is also the number of the style the row was written with.
    for (const int32_t r : {0, 1}) {
        const bool italic = r == 1;  // of the style
        const core::Y4LogFont bold = fontOf(r, 1);
        EXPECT_EQ(bold.weight, 700) << r;
        // Heights are in tenths of a point, so the run's size of 14 gives 140.
        EXPECT_EQ(bold.height, 140) << r;
        EXPECT_EQ(bold.italic, italic ? 1 : 0) << "the second run's italic is not the cell's; the style's is, row " << r;
        EXPECT_TRUE(bold.faceName() == u"Courier New") << r;
        EXPECT_EQ(bold.charSet, 204) << r;
        // The family sits in the upper four bits and the pitch below it, so the shift brings back
        // the 3 of the run's family element.
        EXPECT_EQ(bold.pitchAndFamily >> 4, 3) << r;
        EXPECT_EQ(textColor(r, 1), "FF0000") << r;
        // An automatic colour leaves the style's.
        EXPECT_EQ(fontOf(r, 2).weight, 700) << r;
        EXPECT_EQ(textColor(r, 2), italic ? "0000FF" : "-") << r;
        // A first run without properties, and an item with a text of its own, leave the style's font.
        for (const int32_t c : {0, 3, 4}) {
            // Column 0 holds the string without runs and serves as the yardstick. Comparing the
            // stored property shows that the very same font entry is used, not just one that looks
            // alike.
            EXPECT_EQ(cellFormat(r, c).storedValue(kPropFont), cellFormat(r, 0).storedValue(kPropFont)) << r << " " << c;
            EXPECT_EQ(textColor(r, c), italic ? "0000FF" : "-") << r << " " << c;
        }
    }
    // The text section's colour is laid over the run's.
    EXPECT_EQ(fontOf(2, 0).weight, 700);
    // Item 1 brings red from its first run, and style 2 has a green text section. Green has to
    // win, while the weight checked above still comes from the run.
    EXPECT_EQ(textColor(2, 0), "00FF00");
}

TEST_F(XlsxWriterTest, RichStringsOfXlsxwriterShowInTheFontOfTheirFirstRun)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    // The script writes the workbook and also appends to "out" the line expected for each of its
    // first two rows. Sizes are multiplied by 10 there to match the height in tenths of a point,
    // and the "#" of the colour is cut off.
    const std::vector<std::string> lines = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
runs = [
    {"bold": True, "font_size": 14, "font_color": "#FF0000", "font_name": "Courier New", "font_family": 3},
    {"italic": True, "underline": True, "font_size": 9, "font_color": "#00FF00", "font_name": "Times New Roman", "font_family": 1},
]
for r, properties in enumerate(runs):
    sheet.write_rich_string(r, 0, workbook.add_format(properties), "first", " second", workbook.add_format({"bold": True}), " third")
    out.append("%s %d %d %d %d %s %d first second third" % (properties["font_name"], properties["font_size"] * 10,
               int(properties.get("bold", False)), int(properties.get("italic", False)), int(properties.get("underline", False)),
               properties["font_color"][1:], properties["font_family"]))
sheet.write_rich_string(2, 0, "plain ", workbook.add_format({"bold": True}), "bold")
workbook.close()
)PY");
    // The third string adds no line to "out". It starts with a run without properties and is
    // checked on its own at the end.
    ASSERT_EQ(lines.size(), 2u);
    for (int32_t r = 0; r < 2; ++r) {
        const CellFormat format = cellFormat(r, 0);
        const core::Y4LogFont& font = document->getFont(property(format, kPropFont)).logFont();
        const core::Color& color = document->getColor(static_cast<int32_t>(property(format, kPropTextColor)));
        char got[160];
        // The order of the fields has to follow the script's format string exactly, because whole
        // lines are compared. Weight is reduced to 0 or 1 at 700, as the script knows only bold or
        // not.
        std::snprintf(got, sizeof got, "%s %d %d %d %d %02X%02X%02X %d ", core::utf16_to_utf8(font.faceName()).c_str(), font.height,
                      font.weight >= 700 ? 1 : 0, font.italic, font.underline, color.red(), color.green(), color.blue(),
                      font.pitchAndFamily >> 4);
        EXPECT_EQ(got + std::string("first second third"), lines[static_cast<size_t>(r)]);
    }
    EXPECT_EQ(text(), "first second third\nfirst second third\nplain bold");
    // The bold of the second run must not reach the cell, as only the first run counts.
    EXPECT_FALSE(bold(2, 0)) << "a first run without properties keeps the cell's font";
}

}  // namespace
}  // namespace tabra::xlsx::test
