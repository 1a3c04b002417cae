// The character sets and families of style fonts, and gradient fills, which cell formats hold as
// the solid colour of their first stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Font.h"
#include "import/xlsx/DifferentialFormats.h"
#include "import/xlsx/XlsxWriterFixture.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

// The cell's text is its own reference, held inline, so the packages built here need no shared
// strings. The style is an index into cellXfs, counted from 0.
std::string inlineCell(const std::string& reference, int style)
{
    return "<c r=\"" + reference + "\" s=\"" + std::to_string(style) + "\" t=\"inlineStr\"><is><t>" + reference + "</t></is></c>";
}

// The same workbook is read twice, by openpyxl inside the script and by the importer, and both
// readings are brought to the form "name family charset" for comparison. The expected values thus
// come from an independent reader and not from constants in the test.
TEST_F(XlsxWriterTest, FontsKeepTheCharacterSetAndFamilyOpenpyxlReads)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    // The script leaves one line per font in out, in row order, so line r belongs to cell (r, 0).
    // openpyxl counts rows and columns from 1, which is why it reads r + 1 and 1 where the
    // document is asked for r and 0.
    const std::vector<std::string> lines = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
fonts = [("Times New Roman", 1, 204), ("Courier New", 3, 238), ("Arial", 2, 0), ("Comic Sans MS", 4, 161)]
for r, (name, family, charset) in enumerate(fonts):
    sheet.write(r, 0, name, workbook.add_format({"font_name": name, "font_family": family, "font_charset": charset}))
workbook.close()
import openpyxl
read = openpyxl.load_workbook(book).active
for r in range(len(fonts)):
    font = read.cell(r + 1, 1).font
    out.append("%s %d %d" % (font.name, int(font.family or 0), int(font.charset or 0)))
)PY");
    // An assertion that ends the test, because the loop indexes lines up to 3 without a further
    // check.
    ASSERT_EQ(lines.size(), 4u);
    for (int32_t r = 0; r < 4; ++r) {
        const core::Y4LogFont& font = document->getFont(property(cellFormat(r, 0), kPropFont)).logFont();
        // Excel's family is the log font's family, in its upper four bits, with a variable pitch.
        char expected[64];
        // The shift drops the pitch bits and leaves the family: Times New Roman, family 1 with
        // pitch 2, is 0x12, and 0x12 >> 4 is 1 again.
        std::snprintf(expected, sizeof expected, "%s %d %d", core::utf16_to_utf8(font.faceName()).c_str(), font.pitchAndFamily >> 4,
                      font.charSet);
        EXPECT_EQ(expected, lines[static_cast<size_t>(r)]);
        // The shift above lost the low two bits, so the pitch needs a check of its own; 2 is the
        // variable pitch.
        EXPECT_EQ(font.pitchAndFamily & 0x03, 2) << lines[static_cast<size_t>(r)];
    }
}

// A value that is missing, not a number or out of range leaves the default in place, and it does
// so for each of the two attributes separately: the third font keeps its charset of 1 although its
// family of 16 is refused.
TEST_F(XlsxImportTest, FontsWithoutACharacterSetOrFamilyKeepTheDefaultsAndOddOnesAreNone)
{
    const std::string styles =
        "<fonts count=\"3\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/><charset val=\"300\"/><family val=\"x\"/></font>"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"16\"/><charset val=\"1\"/></font>"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"0\"/></font></fonts>"
        "<cellXfs count=\"4\"><xf fontId=\"0\"/><xf fontId=\"1\" applyFont=\"1\"/><xf fontId=\"2\" applyFont=\"1\"/>"
        "<xf fontId=\"3\" applyFont=\"1\"/></cellXfs>";
    import(workbookParts({{"S", worksheet("<sheetData><row r=\"1\">" + inlineCell("A1", 0) + inlineCell("B1", 1) + inlineCell("C1", 2) +
                                          inlineCell("D1", 3) + "</row></sheetData>")}},
                         "", styles));
    // Charset 300 does not fit the uint8_t field and has to become 0; cutting it to eight bits
    // would give 44. Family 16 would not fit the upper four bits either, as 16 << 4 is 256. A
    // family of 0 gives the same default as no family.
    const struct {
        int32_t column;
        uint8_t charSet, pitchAndFamily;
    } cases[] = {{0, 0, core::kDefaultPitchAndFamily},
                 {1, 0, core::kDefaultPitchAndFamily},
                 {2, 1, core::kDefaultPitchAndFamily},
                 {3, 0, core::kDefaultPitchAndFamily}};
    for (const auto& c : cases) {
        const core::Y4LogFont& font = document->getFont(property(cellFormat(0, c.column), kPropFont)).logFont();
        EXPECT_EQ(font.charSet, c.charSet) << c.column;
        EXPECT_EQ(font.pitchAndFamily, c.pitchAndFamily) << c.column;
    }
}

// Covers linear and path gradients and one with theme colours, with a plain solid fill as the
// fourth row for comparison. The path gradient has three stops, so taking the last or a middle one
// would show up as 000000 or FFFFFF instead of 00FF00.
TEST_F(XlsxWriterTest, AGradientFillIsTheSolidColourOfItsFirstStopAsOpenpyxlReadsIt)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    // Colours are cut to their last six digits because openpyxl gives them with alpha in front.
    // The theme gradient first comes out as "theme 4"; the closing line turns it into the colour
    // that the book's own theme has at index 4, so that each line can be compared with backColor.
    const std::vector<std::string> lines = importWritten(R"PY(
import openpyxl
from openpyxl.styles import GradientFill, PatternFill, Color
written = openpyxl.Workbook()
sheet = written.active
sheet["A1"] = "linear"
sheet["A1"].fill = GradientFill(degree=90, stop=("FF0000", "0000FF"))
sheet["A2"] = "path"
sheet["A2"].fill = GradientFill(type="path", left=0.5, right=0.5, top=0.5, bottom=0.5, stop=("00FF00", "FFFFFF", "000000"))
sheet["A3"] = "theme"
sheet["A3"].fill = GradientFill(stop=(Color(theme=4), Color(theme=5)))
sheet["A4"] = "solid"
sheet["A4"].fill = PatternFill("solid", fgColor="FFFF00")
written.save(book)
read = openpyxl.load_workbook(book).active
for r in range(1, 5):
    fill = read.cell(r, 1).fill
    if fill.tagname == "gradientFill":
        first = fill.stop[0].color
        out.append(first.rgb[-6:] if first.type == "rgb" else "theme %d" % first.theme)
    else:
        out.append(fill.fgColor.rgb[-6:])
)PY" + std::string(kPythonColours) + R"PY(
out[2] = theme_colours(book)[4] if out[2] == "theme 4" else out[2]
)PY");
    ASSERT_EQ(lines.size(), 4u);
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(backColor(r, 0), lines[static_cast<size_t>(r)]) << r;
        // The pattern has to be 0 for the gradients as well as for the solid fill in the last row,
        // so nothing but the back colour tells them apart.
        EXPECT_EQ(property(cellFormat(r, 0), kPropPattern), 0u) << r;
    }
}

// Only the very first stop is asked for its colour. There is no search for a later stop that has
// one, and a gradient that yields no colour leaves the cell without a back colour while the import
// goes on.
TEST_F(XlsxWriterTest, AGradientWithoutAColouredFirstStopFillsNothing)
{
    // The cells use formats 1 to 3, which lead to fills 2 to 4; fills 0 and 1 are the "none" and
    // "gray125" patterns that come first in a workbook's list.
    const std::string styles =
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts><fills count=\"5\">"
        "<fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><gradientFill degree=\"90\"/></fill>"
        "<fill><gradientFill><stop position=\"0\"/><stop position=\"1\"><color rgb=\"FF0000FF\"/></stop></gradientFill></fill>"
        "<fill><gradientFill degree=\"90\"><stop position=\"0\"><color rgb=\"FFFF0000\"/></stop>"
        "<stop position=\"1\"><color rgb=\"FF0000FF\"/></stop></gradientFill></fill></fills>"
        "<cellXfs count=\"4\"><xf fontId=\"0\"/><xf fontId=\"0\" fillId=\"2\" applyFill=\"1\"/><xf fontId=\"0\" fillId=\"3\" applyFill=\"1\"/>"
        "<xf fontId=\"0\" fillId=\"4\" applyFill=\"1\"/></cellXfs>";
    import(workbookParts({{"S", worksheet("<sheetData><row r=\"1\">" + inlineCell("A1", 1) + inlineCell("B1", 2) + inlineCell("C1", 3) +
                                          "</row></sheetData>")}},
                         "", styles));
    EXPECT_EQ(backColor(0, 0), "-") << "no stops";
    // The second stop of this gradient is blue, so falling back to it would give 0000FF here.
    EXPECT_EQ(backColor(0, 1), "-") << "a first stop without colour";
    // The complete gradient shows that the fills of this hand-written part are read at all;
    // without it the two checks for "-" would also pass if every gradient were ignored.
    EXPECT_EQ(backColor(0, 2), "FF0000");
}

}  // namespace
}  // namespace tabra::xlsx::test
