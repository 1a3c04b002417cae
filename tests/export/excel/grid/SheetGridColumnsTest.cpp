// The grid's column and row lines: every column set in use, the rows' bottoms, and the lines
// beyond the last one.
#include <gtest/gtest.h>

#include <limits>

#include "export/excel/grid/SheetGridFixture.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::formatWith;

class SheetGridColumnsTest : public test::SheetGridFixture {};

TEST_F(SheetGridColumnsTest, TwoColumnSetsShareOneGridOfAllTheirLines)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 20});
    const core::ComPtr<ColumnSet> second = setOfRows(1, 1, {15, 15});
    putCell(1, 0, formatWith({}), u"in the second set");
    SheetGrid& sheet = build(2);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 10, 15, 30}));
    EXPECT_EQ(sheet.gridColumnCount(), 3u);
    EXPECT_EQ(sheet.columnBoundariesOf(defaultSet()), (SheetGrid::Boundaries{0, 1, 3}));
    EXPECT_EQ(sheet.columnBoundariesOf(second.get()), (SheetGrid::Boundaries{0, 2, 3}));
    EXPECT_EQ(sheet.columnBoundariesOfRow(1), (SheetGrid::Boundaries{0, 2, 3}));
    EXPECT_EQ(sheet.widestColumnCount(), 2);

    // The default set's second column spans grid columns 1 and 2: a point 7 units into it lies
    // 2 units into grid column 2.
    int32_t offset = -1;
    EXPECT_EQ(sheet.gridColumnOf(0, 1, 7, offset), 2);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(sheet.gridColumnOf(0, 1, 3, offset), 1);
    EXPECT_EQ(offset, 3);
    EXPECT_EQ(sheet.gridColumnOf(1, 1, 0, offset), 2);
    EXPECT_EQ(offset, 0);
    // A point left of its column's line stays in the column, with a negative offset, rather
    // than landing in the column before it (or before the sheet).
    EXPECT_EQ(sheet.gridColumnOf(0, 0, -5, offset), 0);
    EXPECT_EQ(offset, -5);
    EXPECT_EQ(sheet.gridColumnOf(0, 1, -2, offset), 1);
    EXPECT_EQ(offset, -2);
    // The grid is final: building again adds nothing.
    sheet.build(5);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 10, 15, 30}));
    EXPECT_EQ(sheet.rowBottoms().size(), 3u);
}

TEST_F(SheetGridColumnsTest, LinesBeyondTheLastGoOnAtTheDefaultSizes)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 20});
    putCell(0, 0, formatWith({}), u"a");
    SheetGrid& sheet = build(2);
    const int32_t width = document->getColumnWidth(-1, defaultSet());
    ASSERT_EQ(width, 72);
    EXPECT_EQ(sheet.defaultColumnWidth(), 72);
    const struct {
        int32_t g, x;
    } xs[] = {{0, 0}, {2, 30}, {3, 30 + 72}, {4, 30 + 2 * 72}, {10, 30 + 8 * 72}};
    for (const auto& c : xs) EXPECT_EQ(sheet.gridLineX(c.g), c.x) << c.g;

    const int32_t last = rowLines().back();
    const int32_t height = rowLayouter->rowHeight(2);
    ASSERT_GT(height, 0);
    EXPECT_EQ(sheet.gridLineY(static_cast<int32_t>(rowLines().size())), last + height);
    EXPECT_EQ(sheet.gridLineY(static_cast<int32_t>(rowLines().size()) + 2), last + 3 * height);

    // A column beyond the set's last line and a row beyond the sheet keep their offsets.
    int32_t offset = -1;
    EXPECT_EQ(sheet.gridColumnOf(0, 5, 4, offset), 2 + (5 - 2));
    EXPECT_EQ(offset, 4);
    EXPECT_EQ(sheet.gridRowOf(9, 6, offset), 2 + (9 - 2));
    EXPECT_EQ(offset, 6);
    // Far beyond, the index holds at the 32-bit limit.
    EXPECT_EQ(sheet.gridColumnOf(0, std::numeric_limits<int32_t>::max(), 0, offset), std::numeric_limits<int32_t>::max());
}

TEST_F(SheetGridColumnsTest, RowBottomsFollowTheSecondLayoutersHeightsHiddenRowsIncluded)
{
    bindLayouters();
    setRowHeight(0, 30);
    setRowHeight(1, 45);
    hideRow(1);
    SheetGrid& sheet = build(3);
    const int32_t third = rowLayouter->rowHeight(2);
    EXPECT_EQ(rowLines(), (std::vector<int32_t>{0, 30, 75, 75 + third}));
    EXPECT_EQ(sheet.rowBottoms(), (SheetGrid::Boundaries{0, 1, 2, 3}));
    EXPECT_EQ(sheet.gridRowCount(), 3u);
    int32_t offset = -1;
    EXPECT_EQ(sheet.gridRowOf(1, 50, offset), 2);
    EXPECT_EQ(offset, 5);
}

TEST_F(SheetGridColumnsTest, ColumnWidthsByModeAndFormat)
{
    const struct {
        std::initializer_list<uint32_t> widths;
        bool streamMode;
        std::vector<int32_t> lines;
    } cases[] = {
        {{10, 20}, false, {0, 10, 30}},
        // A width of 0 counts as 1.
        {{0, 5}, false, {0, 1, 6}},
        // Stream output gives every column its set's default width.
        {{10, 20}, true, {0, 72, 144}},
    };
    for (const auto& c : cases) {
        bindLayouters();
        setWidths(defaultSet(), c.widths);
        build(1, c.streamMode);
        EXPECT_EQ(columnLines(), c.lines) << c.streamMode;
    }
}

TEST_F(SheetGridColumnsTest, RowsWithoutRecordsOrDrawingsKeepTheDefaultSet)
{
    bindLayouters();
    setWidths(defaultSet(), {10});
    // Row 1's own set is never met: the row holds nothing and no drawing touches it.
    const core::ComPtr<ColumnSet> unused = setOfRows(1, 1, {33});
    int64_t* rowFormat = nullptr;
    ASSERT_FALSE(document->findRow(1, rowFormat));
    build(3);
    EXPECT_EQ(grid->firstUsedRow(), 0);
    EXPECT_TRUE(grid->columnBoundariesOf(unused.get()).empty());
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 10}));

    // A drawing in row 1 makes it used, and its set with it.
    bindLayouters();
    setWidths(defaultSet(), {10});
    const core::ComPtr<ColumnSet> touched = setOfRows(1, 1, {33});
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(document.get(), kRectangleDrawing);
    drawing->setAnchor({{0, 1, 0, 0}, {0, 1, 10, 10}});
    document->insertDrawing(drawing.get(), nullptr, false);
    build(6);
    EXPECT_EQ(grid->firstUsedRow(), 1);
    EXPECT_EQ(grid->columnBoundariesOf(touched.get()), (SheetGrid::Boundaries{0, 2}));
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 10, 33}));

    bindLayouters();
    putCell(3, 0, formatWith({}), u"x");
    build(6);
    EXPECT_EQ(grid->firstUsedRow(), 3);
}

}  // namespace
}  // namespace tabra
