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

std::string row(int r, const std::string& attributes = "", const std::string& cells = "")
{
    const std::string number = std::to_string(r);
    return "<row r=\"" + number + "\"" + attributes + ">" + (cells.empty() ? "<c r=\"A" + number + "\"><v>" + number + "</v></c>" : cells) +
           "</row>";
}

bool endsPage(ITabraDocument& document, bool columns, int32_t line)
{
    return document.getPageBottom(columns ? AreaRef::makeColumns(line, line, nullptr) : AreaRef(line, line, nullptr)) != 0;
}

TEST_F(XlsxImportTest, AColumnBreakEndsAPageAfterTheColumnBeforeItsId)
{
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
        for (int32_t column = 0; column < 7; ++column) {
            const bool expected = std::find(c.lastColumns.begin(), c.lastColumns.end(), column) != c.lastColumns.end();
            EXPECT_EQ(endsPage(*document, true, column), expected) << c.breaks << " column " << column;
        }
        for (int32_t r = 0; r < 12; ++r) EXPECT_EQ(endsPage(*document, false, r), r == 9) << c.breaks << " row " << r;
    }
}

TEST_F(XlsxImportTest, ARowBreakOfALaterSheetLiesBelowTheSheetsBefore)
{
    std::string first;
    for (int r = 1; r <= 40; ++r) first += row(r);
    import(workbookParts({{"A", worksheet("<sheetData>" + first + "</sheetData>")},
                          {"B", worksheet("<sheetData>" + row(1) + row(12) + "</sheetData><rowBreaks><brk id=\"10\"/><brk id=\"0\"/></rowBreaks>")}}));
    // Row 39 ends the first sheet's page, row 49 the page of the break.
    std::vector<int32_t> ends;
    for (int32_t r = 0; r < 52; ++r) {
        const core::ComPtr<ColumnSet> set = document->getColumnSetOfRow(r);
        const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
        if (document->getPageBottom(AreaRef(r, r, owner)) != 0) ends.push_back(r);
    }
    EXPECT_EQ(ends, (std::vector<int32_t>{39, 49, 51}));
}

TEST_F(XlsxImportTest, AGroupWhoseFirstLineIsHiddenIsCollapsed)
{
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
    TABRA_REQUIRE_ORACLE("/usr/bin/python3");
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
    for (int32_t line = 0; line < 12; ++line) {
        if (endsPage(*document, true, line)) columns += " " + std::to_string(line);
        if (endsPage(*document, false, line)) rows += " " + std::to_string(line);
    }
    EXPECT_EQ(columns, lines[0]);
    EXPECT_EQ(rows, lines[1]);
    std::vector<std::string> groups;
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

}  // namespace
}  // namespace tabra::xlsx::test
