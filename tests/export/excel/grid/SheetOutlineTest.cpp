// The row and column outlines of a sheet, and the column information built on the grid: widths,
// hidden columns and outline levels.
#include <gtest/gtest.h>

#include "export/excel/grid/GridColumnInfo.h"
#include "export/excel/grid/OutlineMap.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {
namespace {

using test::formatWith;

class SheetOutlineTest : public test::SheetGridFixture {
protected:
    uint16_t widthOf(int32_t units) const
    {
        return static_cast<uint16_t>(UnitScale::toDevice(*rowLayouter->getMetrics(), units) * 256 / 6);
    }
};

TEST_F(SheetOutlineTest, NestedRowGroupsGiveEachRowItsLevel)
{
    bindLayouters();
    putCell(11, 0, formatWith({}), u"last");
    document->groupArea(AreaRef(2, 5, defaultSet()), false, 0);
    document->groupArea(AreaRef(3, 4, defaultSet()), false, 0);
    document->groupArea(AreaRef(8, 9, defaultSet()), false, 0);
    for (const RefPtr<GroupNode>& node : document->getRowGroups().nodes())
        if (node->begin == 3) node->collapsed = true;
    const SheetOutline outline = buildRowOutline(document->getRowGroups(), document->getUsedRowCount());
    EXPECT_EQ(outline.levels, 2);
    const struct {
        int32_t row;
        OutlineState state;
    } rows[] = {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 1}}, {3, {1, 2}}, {4, {1, 2}}, {5, {0, 1}},
                {6, {0, 0}}, {8, {0, 1}}, {9, {0, 1}}, {10, {0, 0}}, {12, {0, 0}}};
    for (const auto& r : rows) EXPECT_EQ(outlineStateAt(outline.map, r.row), r.state) << r.row;
    EXPECT_TRUE(outline.map.contains(document->getUsedRowCount()));
    // Without groups there is no outline.
    EXPECT_EQ(buildRowOutline(GroupTree(), 4).levels, 0);
}

TEST_F(SheetOutlineTest, OnlyTheColumnSetWithMostGroupsReachesTheColumnOutline)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 10, 10, 10, 10});
    const core::ComPtr<ColumnSet> second = setOfRows(1, 1, {20, 20, 20, 20, 20});
    putCell(1, 0, formatWith({}), u"second");
    document->groupArea(AreaRef::makeColumns(0, 1, defaultSet()), true, 0);
    document->groupArea(AreaRef::makeColumns(1, 2, second), true, 0);
    document->groupArea(AreaRef::makeColumns(3, 4, second), true, 0);
    SheetGrid& sheet = build(2);
    const ColumnOutline outline = buildColumnOutline(document->getColumnGroups(), document->getDefaultColumnSet(),
                                                     sheet.widestColumnCount());
    EXPECT_EQ(outline.groupingSet.get(), second.get());
    EXPECT_EQ(outline.levels, 1);
    EXPECT_EQ(outlineStateAt(outline.map, 0), (OutlineState{0, 0}));
    EXPECT_EQ(outlineStateAt(outline.map, 1), (OutlineState{0, 1}));
    EXPECT_EQ(outlineStateAt(outline.map, 4), (OutlineState{0, 1}));
    EXPECT_EQ(outlineStateAt(outline.map, 5), (OutlineState{0, 0}));

    // The second set's columns 1 to 4 cover grid columns from line 20 to line 100.
    const std::vector<GridColumnInfo> columns = buildColumnInfo(sheet, *document, *rowLayouter, outline);
    ASSERT_EQ(columns.size(), sheet.gridColumnCount());
    for (const GridColumnInfo& column : columns) {
        const int32_t left = sheet.gridLineX(static_cast<int32_t>(column.column));
        EXPECT_EQ(column.outlineLevel, left >= 20 && left < 100 ? 1 : 0) << left;
        EXPECT_FALSE(column.collapsed);
    }
}

TEST_F(SheetOutlineTest, OutlineLevelsDeeperThanSevenAreWrittenAsSeven)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 10});
    SheetGrid& sheet = build(1);
    ColumnOutline outline;
    outline.groupingSet = document->getDefaultColumnSet();
    outline.map = {{0, {0, 9}}, {1, {0, 3}}, {2, {0, 0}}};
    const std::vector<GridColumnInfo> columns = buildColumnInfo(sheet, *document, *rowLayouter, outline);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].outlineLevel, 7);
    EXPECT_EQ(columns[0].options(), 7 << 8);
    EXPECT_EQ(columns[1].outlineLevel, 3);
}

TEST_F(SheetOutlineTest, EveryGridColumnGetsItsOwnColumnInformation)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 20});
    setOfRows(1, 1, {15, 15, 40});
    putCell(1, 0, formatWith({}), u"second");
    SheetGrid& sheet = build(2);
    const std::vector<GridColumnInfo> columns = buildColumnInfo(sheet, *document, *rowLayouter, ColumnOutline{});
    // Lines 0, 10, 15, 30, 70: the default set's columns take grid columns 0 and 1 to 2; the
    // second set's last column lies beyond the default set and has the document's format.
    const std::vector<GridColumnInfo> expected{
        {.column = 0, .width = widthOf(10), .formatColumn = 0},
        {.column = 1, .width = widthOf(5), .formatColumn = 1},
        {.column = 2, .width = widthOf(15), .formatColumn = 1},
        {.column = 3, .width = widthOf(40), .formatColumn = GridColumnInfo::kDefaultFormat},
    };
    EXPECT_EQ(columns, expected);
}

TEST_F(SheetOutlineTest, AHiddenColumnIsWrittenHiddenOnlyWithASingleColumnSet)
{
    bindLayouters();
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 10}});
    setColumnFormat(defaultSet(), 1, {{kPropWidth, 20}, {kPropHidden, 1}});
    defaultSet()->setColumnCount(2);
    putCell(0, 0, formatWith({}), u"a");
    std::vector<GridColumnInfo> columns = buildColumnInfo(build(1), *document, *rowLayouter, ColumnOutline{});
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_FALSE(columns[0].hidden);
    EXPECT_TRUE(columns[1].hidden);
    EXPECT_EQ(columns[1].options(), 1);
    // The hidden column keeps its width on the grid.
    EXPECT_EQ(columns[1].width, widthOf(20));

    setOfRows(1, 1, {30});
    putCell(1, 0, formatWith({}), u"b");
    columns = buildColumnInfo(build(2), *document, *rowLayouter, ColumnOutline{});
    EXPECT_TRUE(std::none_of(columns.begin(), columns.end(), [](const GridColumnInfo& c) { return c.hidden; }));
}

TEST_F(SheetOutlineTest, TheDefaultWidthInWholeCharacters)
{
    EXPECT_EQ(defaultColumnWidthCharacters(72), 9);
    EXPECT_EQ(defaultColumnWidthCharacters(79), 9);
    EXPECT_EQ(defaultColumnWidthCharacters(7), 0);
}

}  // namespace
}  // namespace tabra
