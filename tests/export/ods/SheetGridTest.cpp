// The export grid of a sheet: one column line at every column edge of every row's column set, a
// row line at every row's bottom, the extra grid column and row at the end, the grid cells each
// document cell covers, column page breaks, and document positions turned into grid positions.
#include "export/ods/grid/SheetGridBuilder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "export/ods/OdsSheetFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::formatWith;
using Intervals = std::vector<ods::GridInterval>;

class SheetGridTest : public test::OdsSheetFixture {
protected:
    // Row 0 with the column set 20 + 30, row 1 with 25 + 25; a text in each row.
    void twoColumnSets()
    {
        bindSheet();
        setWidths(defaultSet(), {20, 30});
        setOfRows(1, 1, {25, 25});
        putCell(0, 0, formatWith({}), u"a");
        putCell(1, 0, formatWith({}), u"b");
    }
    std::vector<int32_t> tops() const
    {
        std::vector<int32_t> out;
        for (const ods::GridRow& row : sheet.gridRows) out.push_back(row.top);
        return out;
    }
    std::vector<int32_t> bottoms() const
    {
        std::vector<int32_t> out;
        for (const ods::GridRow& row : sheet.gridRows) out.push_back(row.bottom);
        return out;
    }
};

TEST_F(SheetGridTest, TwoColumnSetsShareTheGridOfAllTheirEdges)
{
    twoColumnSets();
    ods::buildSheetGrid(sheet);
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{20, 25, 50}));
    EXPECT_EQ(sheet.columnEdgeCount, 3);
    EXPECT_EQ(sheet.gridColumns, (Intervals{{0, 20}, {20, 25}, {25, 50}, {50, 51}}));
    // The first row's second cell and the second row's first cell cover two grid columns each.
    EXPECT_EQ(sheet.grid.extraGridColumns[0], (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(sheet.grid.extraGridColumns[1], (std::vector<int64_t>{1, 0}));
    // One grid row per row and the extra one.
    const int32_t first = layouter->rowHeight(0);
    const int32_t second = first + layouter->rowHeight(1);
    EXPECT_EQ(tops(), (std::vector<int32_t>{0, first, second}));
    EXPECT_EQ(bottoms(), (std::vector<int32_t>{first, second, second + 1}));
    ASSERT_EQ(sheet.gridRows.size(), 3u);
    // Each row's cells start at the grid columns of their left edges: (0, 20), (20, 50) and
    // (0, 25), (25, 50); past the last cell, the column beyond the sheet.
    EXPECT_EQ(ods::firstGridColumn(sheet.grid, 0, 1), 1);
    EXPECT_EQ(ods::firstGridColumn(sheet.grid, 0, 2), 3);
    EXPECT_EQ(ods::firstGridColumn(sheet.grid, 1, 1), 2);
    EXPECT_EQ(ods::firstGridColumn(sheet.grid, 1, 2), 3);
}

TEST_F(SheetGridTest, AHiddenColumnLeavesTheEdgesAfterItWhereTheirWidthsPutThem)
{
    // Row 0: 20, 30, a hidden column, 30, 40; row 1: 20, 30, 30, 40.
    bindSheet();
    setWidths(defaultSet(), {20, 30, 0, 30, 40});
    setOfRows(1, 1, {20, 30, 30, 40});
    putCell(0, 0, formatWith({}), u"a");
    putCell(1, 0, formatWith({}), u"b");
    ods::buildSheetGrid(sheet);
    // The hidden column repeats the edge before it, a grid column of width 0.
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{20, 50, 50, 80, 120}));
    // Each cell of the first row covers one grid column.
    for (int32_t column = 0; column <= 5; ++column) EXPECT_EQ(ods::firstGridColumn(sheet.grid, 0, column), column);
    EXPECT_EQ(sheet.grid.extraGridColumns[1], (std::vector<int64_t>{0, 0, 1, 0}));
}

TEST_F(SheetGridTest, DocumentPositionsBecomeGridPositions)
{
    twoColumnSets();
    ods::buildSheetGrid(sheet);
    const struct {
        int32_t row, column, offset;
        int32_t gridColumn, gridOffset;
    } cases[] = {
        {0, 0, 5, 0, 5},
        // The first row's second cell starts at 20: 7 into it lies 2 into the grid column (25, 50).
        {0, 1, 7, 2, 2},
        {0, 1, 3, 1, 3},
        {1, 0, 22, 1, 2},
        {1, 1, 0, 2, 0},
        // An anchor right of the last column lies in the last grid column.
        {0, 2, 0, 3, 0},
        {0, 5, 3, 3, 3},
        {1, 40, 9, 3, 9},
    };
    for (const auto& c : cases) {
        int32_t column = c.column;
        int32_t offset = c.offset;
        ods::toGridColumn(sheet, c.row, column, offset);
        EXPECT_EQ(std::pair(column, offset), std::pair(c.gridColumn, c.gridOffset)) << c.row << "," << c.column;
    }
    const int32_t first = layouter->rowHeight(0);
    const struct {
        int32_t row, offset;
        int32_t gridRow, gridOffset;
    } rows[] = {{0, 3, 0, 3}, {1, 0, 1, 0}, {0, first + 2, 1, 2}, {2, 0, 2, 0}, {9, 4, 2, 4}};
    for (const auto& c : rows) {
        int32_t row = c.row;
        int32_t offset = c.offset;
        ods::toGridRow(sheet, row, offset);
        EXPECT_EQ(std::pair(row, offset), std::pair(c.gridRow, c.gridOffset)) << c.row;
    }
}

TEST_F(SheetGridTest, AHiddenRowRepeatsTheEdgeBeforeItAsARowOfHeightZero)
{
    bindSheet();
    setWidths(defaultSet(), {10});
    for (int32_t row = 0; row < 3; ++row) putCell(row, 0, formatWith({}), u"x");
    hideRow(1);
    ods::buildSheetGrid(sheet);
    ASSERT_EQ(layouter->rowHeight(1), 0);
    const int32_t first = layouter->rowHeight(0);
    const int32_t last = first + layouter->rowHeight(2);
    EXPECT_EQ(sheet.grid.rowEdges, (std::vector<int32_t>{first, first, last}));
    EXPECT_EQ(tops(), (std::vector<int32_t>{0, first, first, last}));
    EXPECT_EQ(bottoms(), (std::vector<int32_t>{first, first, last, last + 1}));
    EXPECT_EQ(sheet.grid.extraGridRows, (std::vector<int64_t>{0, 0, 0}));
    // The row after the hidden one starts at grid row 2.
    int32_t row = 2;
    int32_t offset = 1;
    ods::toGridRow(sheet, row, offset);
    EXPECT_EQ(std::pair(row, offset), std::pair(2, 1));
}

TEST_F(SheetGridTest, ASheetWithoutUsedRowsHasNoGridRows)
{
    bindSheet();
    ods::buildSheetGrid(sheet);
    EXPECT_TRUE(sheet.gridRows.empty());
    EXPECT_TRUE(sheet.grid.rowEdges.empty());
    EXPECT_TRUE(sheet.gridColumns.empty());
    // Nothing to place a drawing on: positions stay as given.
    int32_t column = 4;
    int32_t offset = 7;
    ods::toGridColumn(sheet, 0, column, offset);
    EXPECT_EQ(std::pair(column, offset), std::pair(0, 7));
}

TEST_F(SheetGridTest, ColumnPageFlagsMarkBreaksAtTheirEdges)
{
    bindSheet();
    setWidths(defaultSet(), {10, 20, 30});
    // Page bottom after the first column, page top before the third.
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 10}, {kPropHeight, 4}});
    setColumnFormat(defaultSet(), 2, {{kPropWidth, 30}, {kPropHeight, 1}});
    putCell(0, 0, formatWith({}), u"x");
    ods::buildSheetGrid(sheet);
    EXPECT_EQ(sheet.columnPageBreaks, (std::map<int32_t, bool>{{10, true}, {30, true}}));
}

}  // namespace
}  // namespace tabra
