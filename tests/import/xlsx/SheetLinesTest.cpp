// What a worksheet says of its rows and columns as lines: page breaks after columns and rows,
// collapsed outline groups, and the formats of styled rows and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "import/xlsx/XlsxWriterFixture.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/GroupTree.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

// The number is the file's, counted from 1, while the document's rows count from 0. Without cells
// given, the row gets one in column A that holds the row's number, so row(12) makes a sheet of at
// least twelve rows.
std::string row(int r, const std::string& attributes = "", const std::string& cells = "")
{
    const std::string number = std::to_string(r);
    return "<row r=\"" + number + "\"" + attributes + ">" + (cells.empty() ? "<c r=\"A" + number + "\"><v>" + number + "</v></c>" : cells) +
           "</row>";
}

// Asks about a single line, counted from 0, as an area one column wide or one row high. The null
// owner names no particular sheet, which suits documents of one sheet; the test with two sheets
// builds its areas with an owner instead.
bool endsPage(ITabraDocument& document, bool columns, int32_t line)
{
    return document.getPageBottom(columns ? AreaRef::makeColumns(line, line, nullptr) : AreaRef(line, line, nullptr)) != 0;
}

TEST_F(XlsxImportTest, AColumnBreakEndsAPageAfterTheColumnBeforeItsId)
{
    // A break's id counts the columns before it, so the last column of the page has index id - 1:
    // id 4 gives 3, and ids 2 and 5 give 1 and 4. Id 0 has no column before it and ends nothing,
    // and the same holds for an id that is no number, is negative or is absent.
    const struct {
        const char* breaks;
        std::vector<int32_t> lastColumns;
    } cases[] = {
        {"<brk id=\"4\" max=\"1048575\" man=\"1\"/>", {3}},
        {"<brk id=\"0\" man=\"1\"/>", {}},
        {"<brk id=\"2\"/><brk id=\"5\"/>", {1, 4}},
        {"<brk id=\"x\"/><brk id=\"-3\"/><brk/>", {}},
    };
    for (const auto& c : cases) {
        SetUp();
        import(workbookParts({{"S", worksheet("<sheetData>" + row(1, "", "<c r=\"H1\"><v>1</v></c>") + row(12) + "</sheetData>" +
                                              "<rowBreaks count=\"1\"><brk id=\"10\" man=\"1\"/></rowBreaks><colBreaks>" + c.breaks +
                                              "</colBreaks>")}}));
        // The cell H1 makes the sheet eight columns wide, so columns 0 to 6 all lie before its
        // last one.
        for (int32_t column = 0; column < 7; ++column) {
            const bool expected = std::find(c.lastColumns.begin(), c.lastColumns.end(), column) != c.lastColumns.end();
            EXPECT_EQ(endsPage(*document, true, column), expected) << c.breaks << " column " << column;
        }
        // The row break with id 10 is the same in each case and must end the page at row 9 only,
        // whatever the column breaks say.
        for (int32_t r = 0; r < 12; ++r) EXPECT_EQ(endsPage(*document, false, r), r == 9) << c.breaks << " row " << r;
    }
}

TEST_F(XlsxImportTest, ARowBreakOfALaterSheetLiesBelowTheSheetsBefore)
{
    // The sheets are stacked in one document: the 40 rows of the first take 0 to 39 and the 12 of
    // the second 40 to 51. A break of the second sheet must therefore be moved down by 40.
    std::string first;
    for (int r = 1; r <= 40; ++r) first += row(r);
    import(workbookParts({{"A", worksheet("<sheetData>" + first + "</sheetData>")},
                          {"B", worksheet("<sheetData>" + row(1) + row(12) + "</sheetData><rowBreaks><brk id=\"10\"/><brk id=\"0\"/></rowBreaks>")}}));
    // Row 39 ends the first sheet's page, row 49 the page of the break.
    std::vector<int32_t> ends;
    for (int32_t r = 0; r < 52; ++r) {
        // The column set found for a row becomes the owner of the area, so each row is asked about
        // within its own sheet. The cast by way of IColumnSet settles which IUnknown is handed
        // over.
        const core::ComPtr<ColumnSet> set = document->getColumnSetOfRow(r);
        const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
        if (document->getPageBottom(AreaRef(r, r, owner)) != 0) ends.push_back(r);
    }
    // The break with id 10 gives 40 + 10 - 1 = 49, and 51 is the last row of the second sheet. The
    // break with id 0 must not add an end of its own.
    EXPECT_EQ(ends, (std::vector<int32_t>{39, 49, 51}));
}

TEST_F(XlsxImportTest, AGroupWhoseFirstLineIsHiddenIsCollapsed)
{
    // A plain copy of what a tree node says, with a comparison, so that whole lists can be checked
    // at once. Both begin and end belong to the group and count from 0, and the outermost level is
    // 0 where the file's outlineLevel says 1.
    struct Group {
        int32_t begin, end, level;
        bool collapsed;
        bool operator==(const Group&) const = default;
    };
    const auto groupsOf = [](const GroupTree& tree) {
        std::vector<Group> groups;
        for (size_t i = 0; i < tree.size(); ++i) {
            const GroupNode& node = tree.at(static_cast<int64_t>(i));
            groups.push_back({node.begin, node.end, node.level, node.collapsed});
        }
        return groups;
    };
    const std::string hidden = " hidden=\"1\"";
    // Rows 2 to 4 of the file become begin 1 and end 3. In the third case only the inner group
    // starts with a hidden row, so only it is collapsed. In the last case the hidden row 3 comes
    // second in its group, and the group stays open.
    const struct {
        const char* name;
        std::string rows;
        std::vector<Group> groups;
    } cases[] = {
        {"rows 2 to 4 with row 2 hidden", row(2, hidden + " outlineLevel=\"1\"") + row(3, hidden + " outlineLevel=\"1\"") +
                                              row(4, hidden + " outlineLevel=\"1\"") + row(5, " collapsed=\"1\""),
         {{1, 3, 0, true}}},
        {"rows 2 to 4 shown", row(2, " outlineLevel=\"1\"") + row(3, " outlineLevel=\"1\"") + row(4, " outlineLevel=\"1\"") + row(5),
         {{1, 3, 0, false}}},
        {"an inner group hidden in a shown one", row(2, " outlineLevel=\"1\"") + row(3, hidden + " outlineLevel=\"2\"") +
                                                     row(4, hidden + " outlineLevel=\"2\"") + row(5, " outlineLevel=\"1\" collapsed=\"1\"") +
                                                     row(6),
         {{1, 4, 0, false}, {2, 3, 1, true}}},
        {"a hidden row that opens no group", row(2, " outlineLevel=\"1\"") + row(3, hidden + " outlineLevel=\"1\"") + row(4),
         {{1, 2, 0, false}}},
    };
    // The columns are the same in each case: B and C hidden give the collapsed group 1 to 2, and E
    // alone gives the open group 4 to 4. F1 makes the sheet reach past both groups.
    for (const auto& c : cases) {
        SetUp();
        import(workbookParts({{"S", worksheet("<cols><col min=\"2\" max=\"3\" width=\"9\" hidden=\"1\" outlineLevel=\"1\"/>"
                                              "<col min=\"5\" max=\"5\" width=\"9\" outlineLevel=\"1\"/></cols><sheetData>" +
                                              row(1, "", "<c r=\"F1\"><v>1</v></c>") + c.rows + "</sheetData>")}}));
        EXPECT_EQ(groupsOf(document->getRowGroupsAlias()), c.groups) << c.name;
        EXPECT_EQ(groupsOf(document->getColumnGroupsAlias()), (std::vector<Group>{{1, 2, 0, true}, {4, 4, 0, false}})) << c.name;
    }
}

TEST_F(XlsxWriterTest, BreaksAndCollapsedGroupsAreThoseOpenpyxlReads)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    // openpyxl reads the saved workbook again and gives the expected values. It counts rows from 1
    // and xlsxwriter from 0, so row 1 of the writing part is row 2 of the reading part, and the
    // script subtracts 1 before it reports a line.
    const std::vector<std::string> lines = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
for r in range(12):
    sheet.write_row(r, 0, [r, r + 1, r + 2, r + 3, r + 4, r + 5])
sheet.set_v_pagebreaks([2, 4])
sheet.set_h_pagebreaks([5])
for r in (1, 2, 3):
    sheet.set_row(r, None, None, {"level": 1, "hidden": True})
sheet.set_row(4, None, None, {"collapsed": True})
for r in (6, 7):
    sheet.set_row(r, None, None, {"level": 1})
sheet.set_column("B:C", 9, None, {"level": 1, "hidden": True})
sheet.set_column("D:D", 9, None, {"collapsed": True})
workbook.close()
import openpyxl
read = openpyxl.load_workbook(book).active
out.append("columns " + " ".join(str(b.id - 1) for b in read.col_breaks.brk))
out.append("rows " + " ".join(str(b.id - 1) for b in read.row_breaks.brk))
for first in (2, 7):
    out.append("row group %d %d" % (first - 1, int(bool(read.row_dimensions[first].hidden))))
out.append("column group 1 %d" % int(bool(read.column_dimensions["B"].hidden)))
)PY");
    ASSERT_EQ(lines.size(), 5u);
    std::string columns = "columns", rows = "rows";
    // All twelve rows are asked, and as many columns although the sheet has only six, so a break
    // beyond the data would show up as an extra number.
    for (int32_t line = 0; line < 12; ++line) {
        if (endsPage(*document, true, line)) columns += " " + std::to_string(line);
        if (endsPage(*document, false, line)) rows += " " + std::to_string(line);
    }
    EXPECT_EQ(columns, lines[0]);
    EXPECT_EQ(rows, lines[1]);
    std::vector<std::string> groups;
    // Rows come before columns, because the script reports two row groups and then the column
    // group. A group too many or too few fails the comparison as well, since whole lists are
    // compared.
    for (const bool ofColumns : {false, true}) {
        const GroupTree& tree = ofColumns ? document->getColumnGroupsAlias() : document->getRowGroupsAlias();
        for (size_t i = 0; i < tree.size(); ++i) {
            const GroupNode& node = tree.at(static_cast<int64_t>(i));
            groups.push_back(std::string(ofColumns ? "column" : "row") + " group " + std::to_string(node.begin) + " " +
                             (node.collapsed ? "1" : "0"));
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{lines[2], lines[3], lines[4]}));
}

// Styles 1 (yellow fill, bold font) and 2 (blue fill) colour rows and columns; style 3 has no
// fill, style 4 a red one.
const std::string kLineStyles =
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"5\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF0000FF\"/></patternFill></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFF0000\"/></patternFill></fill></fills>"
    "<cellXfs count=\"5\"><xf fontId=\"0\" fillId=\"0\"/><xf fontId=\"1\" fillId=\"2\" applyFont=\"1\" applyFill=\"1\"/>"
    "<xf fontId=\"0\" fillId=\"3\" applyFill=\"1\"/><xf fontId=\"0\" fillId=\"0\"/><xf fontId=\"0\" fillId=\"4\" applyFill=\"1\"/></cellXfs>";

TEST_F(XlsxWriterTest, StyledRowsAndColumnsTakeTheirStylesFormatAndCellsWithoutFillShowWhiteOnThem)
{
    // An empty style leaves the attribute out, which is not the same case as naming style 0.
    const auto cell = [](const std::string& reference, const std::string& style) {
        return "<c r=\"" + reference + "\"" + (style.empty() ? "" : " s=\"" + style + "\"") + "><v>1</v></c>";
    };
    import(workbookParts({{"S", worksheet("<cols><col min=\"3\" max=\"3\" width=\"9\" style=\"2\" customWidth=\"1\"/></cols><sheetData>" +
                                          row(1, "", cell("A1", "3") + cell("D1", "")) +
                                          row(2, " s=\"1\" customFormat=\"1\"", cell("A2", "3") + cell("B2", "4") + cell("C2", "3")) +
                                          row(3, " s=\"1\"", cell("A3", "")) + row(4, " s=\"99\"", cell("A4", "3") + cell("C4", "3")) +
                                          row(5, " s=\"x\"", cell("A5", "0")) + "</sheetData>")}},
                         "", kLineStyles));
    // findRow points the index at the number of the row's format, and that number fetches the
    // format itself. A row that is not found gives an empty format, so the checks on it fail
    // instead of dereferencing null.
    const auto rowFormat = [&](int32_t r) {
        int64_t* index = nullptr;
        return document->findRow(r, index) ? *document->getFormat(static_cast<uint64_t>(*index)) : CellFormat();
    };
    // A dash means the format has no back colour of its own, as opposed to a white that was set.
    const auto backOf = [&](const CellFormat& format) {
        uint32_t index = 0;
        if (!format.getProperty(kPropBackColor, index)) return std::string("-");
        const core::Color& color = document->getColor(static_cast<int32_t>(index));
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return std::string(text);
    };
    // The style applies with customFormat and without; a style past the list gives a cell's
    // defaults and one that is no number nothing.
    EXPECT_EQ(backOf(rowFormat(1)), "FFFF00");
    EXPECT_EQ(document->getFont(property(rowFormat(1), kPropFont)).logFont().weight, 700);
    EXPECT_EQ(backOf(rowFormat(2)), "FFFF00");
    EXPECT_EQ(backOf(rowFormat(3)), "-");
    // Rows count from 0, so this is row 4 with style 99, past the five in the list: it has no fill
    // but does have an alignment. Row 5 with style "x" has not even that.
    EXPECT_EQ(property(rowFormat(3), kPropVerticalAlignment), 8u);
    EXPECT_FALSE(rowFormat(4).hasProperty(kPropVerticalAlignment));
    const CellFormat* column = nullptr;
    ASSERT_TRUE(document->findColumnFormatOfRow(0, 2, column));
    EXPECT_EQ(backOf(*column), "0000FF");

    // White is stored where a cell names a style without fill but its row or column is coloured,
    // as the colour beneath would show through otherwise. Cell 3, 2 is such a case: its row has no
    // colour, but column C is blue.
    const struct {
        int32_t row, column;
        const char* back;
    } cells[] = {
        {0, 0, "-"},       // no fill in a plain row
        {0, 3, "-"},       // no style
        {1, 0, "FFFFFF"},  // no fill in a yellow row
        {1, 1, "FF0000"},  // a fill of its own
        {1, 2, "FFFFFF"},  // no fill in a yellow row and a blue column
        {2, 0, "-"},       // no style in a yellow row: the row's colour shows
        {3, 0, "-"},       // no fill in a plain row
        {3, 2, "FFFFFF"},  // no fill in a blue column
    };
    for (const auto& c : cells) {
        EXPECT_EQ(backColor(c.row, c.column), c.back) << c.row << " " << c.column;
        if (std::string(c.back) == "FFFFFF") {
            // The white ones carry pattern 0 besides their colour.
            EXPECT_EQ(property(cellFormat(c.row, c.column), kPropPattern), 0u);
        }
    }
    CellFormat effective;
    // The cell has no back colour of its own, as the table above says, so the yellow found here
    // comes from its row.
    document->getEffectiveCellFormat(2, 0, effective, false, false);
    EXPECT_EQ(backOf(effective), "FFFF00");
}

TEST_F(XlsxWriterTest, RowAndColumnFormatsAreThoseOpenpyxlReads)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    // The script reports two rows, two columns and five cells, nine lines in all. A cell written
    // without a format takes that of its row or column in xlsxwriter, so "the row's format" is
    // yellow. "own format in a yellow row" has only an underline and is expected white.
    const std::vector<std::string> lines = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
yellow = workbook.add_format({"bg_color": "#FFFF00", "bold": True})
blue = workbook.add_format({"bg_color": "#0000FF", "italic": True})
plain = workbook.add_format({"underline": True})
sheet.set_row(1, None, yellow)
sheet.set_row(4, 30, blue)
sheet.set_column("C:C", 12, blue)
sheet.set_column("E:F", None, yellow)
sheet.write(1, 0, "own format in a yellow row", plain)
sheet.write(1, 1, "the row's format")
sheet.write(3, 2, "own format in a blue column", plain)
sheet.write(3, 0, "plain")
sheet.write(6, 5, "the column's format")
workbook.close()
import openpyxl
read = openpyxl.load_workbook(book).active
def back(fill):
    return fill.fgColor.rgb[-6:] if fill.fill_type == "solid" else "-"
for r in (2, 5):
    d = read.row_dimensions[r]
    out.append("row %d %s %d %d" % (r - 1, back(d.fill), int(bool(d.font.b)), int(bool(d.font.i))))
for letter, c in (("C", 2), ("E", 4)):
    d = read.column_dimensions[letter]
    out.append("column %d %s %d %d" % (c, back(d.fill), int(bool(d.font.b)), int(bool(d.font.i))))
for r, c in ((2, 1), (2, 2), (4, 3), (4, 1), (7, 6)):
    fill = read.cell(r, c).fill
    # A cell without fill in a coloured row or column shows white.
    out.append("cell %d %d %s" % (r - 1, c - 1, back(fill) if fill.fill_type else "FFFFFF" if r in (2, 5) or c in (3, 5, 6) else "-"))
)PY");
    ASSERT_EQ(lines.size(), 9u);
    std::vector<std::string> got;
    // Builds a line just as the script does: what it is, the back colour or a dash, then bold and
    // italic as 1 or 0. Any change to one of the two has to be made in the other.
    const auto describe = [&](const std::string& what, const CellFormat& format) {
        uint32_t index = 0;
        std::string back = "-";
        if (format.getProperty(kPropBackColor, index)) {
            const core::Color& color = document->getColor(static_cast<int32_t>(index));
            char text[8];
            std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
            back = text;
        }
        const core::Y4LogFont& font = document->getFont(property(format, kPropFont)).logFont();
        return what + " " + back + " " + (font.weight >= 700 ? "1" : "0") + " " + (font.italic ? "1" : "0");
    };
    for (const int32_t r : {1, 4}) {
        int64_t* index = nullptr;
        // An ASSERT, because the pointer it fills in is dereferenced on the next line.
        ASSERT_TRUE(document->findRow(r, index));
        got.push_back(describe("row " + std::to_string(r), *document->getFormat(static_cast<uint64_t>(*index))));
    }
    // Column 4 stands for the whole range E:F, which was formatted in one call.
    for (const int32_t c : {2, 4}) {
        const CellFormat* format = nullptr;
        ASSERT_TRUE(document->findColumnFormatOfRow(0, c, format));
        got.push_back(describe("column " + std::to_string(c), *format));
    }
    // The same five cells in the same order as in the script, less 1 each: its row 7 and column 6
    // are 6 and 5 here. The order matters, as the lists are compared entry by entry.
    for (const auto& [r, c] : {std::pair{1, 0}, {1, 1}, {3, 2}, {3, 0}, {6, 5}})
        got.push_back("cell " + std::to_string(r) + " " + std::to_string(c) + " " + backColor(r, c));
    EXPECT_EQ(got, lines);
}

}  // namespace
}  // namespace tabra::xlsx::test
