// The view mapping of the layouter: conversions between view and document coordinates with the
// frozen pane, hit testing in the view, anchors and the manual page breaks.
#include <gtest/gtest.h>

#include "layout/layouter/LayouterFixture.h"
#include "model/area/AreaRef.h"

namespace tabra {
namespace {

// Rows of 45 document units and columns of 80 width units: cells of 70 x 15 pixels at 96 dpi.
class LayouterViewTest : public test::LayouterFixture {
protected:
    // In pixels, as the view coordinates are, while the formats below use document and width
    // units: 45 / 3 = 15 for a row.
    static constexpr int32_t kCellWidth = 70;
    static constexpr int32_t kCellHeight = 15;

    void bindGrid()
    {
        bind();
        // Reaches beyond row 1002, the last one the tests ask for, so every row they look at has
        // the same height.
        for (int32_t row = 0; row < 1100; ++row) setRowHeight(row, 45);
        for (int32_t column = 0; column < 20; ++column) setColumnFormat(defaultSet(), column, {{kPropWidth, 80}});
    }
};

TEST_F(LayouterViewTest, ConversionsFollowTheScrollAndTheFrozenPane)
{
    bindGrid();
    layouter->setScrollPosition({300, 0});
    EXPECT_EQ(layouter->viewToDocumentX(50), 350);
    EXPECT_EQ(layouter->documentToViewX(350), 50);

    // A pane 100 pixels wide with the scroll position at 100 leaves the scrolled part in place:
    // view x 150 is 150 - 100 + 100 = 150 in the document.
    layouter->setFrozenArea({100, 0}, 0, 0);
    layouter->setScrollPosition({100, 0});
    EXPECT_EQ(layouter->viewToDocumentX(150), 150);
    layouter->setViewModeBits(2);
    EXPECT_EQ(layouter->viewToDocumentX(50), 50);
    layouter->setViewModeBits(0);
    // The round trip is tried on both sides of the pane's edge at 100, left of the view and far to
    // the right.
    for (const int32_t x : {-20, 0, 99, 100, 101, 5000})
        EXPECT_EQ(layouter->documentToViewX(layouter->viewToDocumentX(x)), x) << x;

    // Scrolling the pane by 30 leaves 70 of its 100 pixels visible. With the columns switched off
    // the visible size is 0, unless the argument asks for it regardless of the switch, which still
    // gives 70.
    layouter->setFrozenScroll({30, 0});
    EXPECT_EQ(layouter->getVisibleFrozenSize(false).cx, 70);
    EXPECT_TRUE(layouter->isFrozenPaneScrolledX());
    layouter->setFrozenColumnsOff(true);
    EXPECT_EQ(layouter->getVisibleFrozenSize(false).cx, 0);
    EXPECT_EQ(layouter->getVisibleFrozenSize(true).cx, 70);
    EXPECT_TRUE(layouter->getFrozenColumnsOff());
    EXPECT_FALSE(layouter->hasFrozenColumns());
}

TEST_F(LayouterViewTest, FreezingByIndexPutsTheScrolledPaneAfterTheFrozenCells)
{
    bindGrid();
    layouter->setFrozenAreaByIndex(2, 1, 0, 0);
    // The indices become a size in pixels here: two rows and one column are 70 x 30.
    layouter->recalculate();
    EXPECT_EQ(layouter->getFrozenSize(), (core::Size{kCellWidth, 2 * kCellHeight}));
    EXPECT_TRUE(layouter->hasFrozenRows());
    EXPECT_TRUE(layouter->isFrozenByIndex());
    EXPECT_EQ(layouter->getFrozenRowCount(), 2);
    EXPECT_EQ(layouter->getFrozenColumnCount(), 1);
    // The scroll position starts after the frozen cells.
    EXPECT_EQ(layouter->getScrollPosition(), (core::Point{kCellWidth, 2 * kCellHeight}));
    // Scrolled to row 10, column 5 (the frozen pane keeps rows 0, 1 and column 0).
    layouter->setScrollPosition({5 * kCellWidth, 10 * kCellHeight});
    // Bit 1 takes the rows from the frozen pane and bit 2 the columns; without its bit an axis is
    // read as scrolled. For bits 0, view (70, 30) is 70 - 70 + 350 = 350 and 30 - 30 + 150 = 150
    // in the document, the start of column 5 and row 10. With bits 1 the row comes from the pane
    // and the column from the scrolled part.
    const struct {
        int32_t bits;
        core::Point view;
        int32_t row, column;
    } cases[] = {
        {0, {kCellWidth, 2 * kCellHeight}, 10, 5},
        {0, {kCellWidth + kCellWidth - 1, 2 * kCellHeight + kCellHeight - 1}, 10, 5},
        {0, {2 * kCellWidth, 3 * kCellHeight}, 11, 6},
        {3, {0, 0}, 0, 0},
        {3, {kCellWidth - 1, 2 * kCellHeight - 1}, 1, 0},
        {1, {kCellWidth, kCellHeight}, 1, 5},
    };
    for (const auto& c : cases) {
        layouter->setViewModeBits(c.bits);
        // Starts from a value that is no expected index, so an output left unset fails the
        // comparison.
        int32_t row = -2;
        int32_t column = -2;
        core::Rect rect;
        EXPECT_EQ(layouter->cellFromViewPoint(c.view, row, column, &rect), c.column);
        EXPECT_EQ(row, c.row) << c.bits << " " << c.view.x << "," << c.view.y;
        EXPECT_EQ(column, c.column) << c.bits << " " << c.view.x << "," << c.view.y;
        // Both calls depend on the view mode bits, so the rectangle is compared before the next
        // case changes them.
        EXPECT_EQ(rect, layouter->getCellRectInView(c.row, c.column));
        EXPECT_LE(rect.left, c.view.x);
        EXPECT_GE(rect.right, c.view.x);
        EXPECT_LE(rect.top, c.view.y);
        EXPECT_GE(rect.bottom, c.view.y);
    }
    // The last case leaves the bits at 1, which would take the rows from the frozen pane.
    layouter->setViewModeBits(0);
    core::Rect area;
    // The area is given as left, top, right, bottom: columns 5 to 6 and rows 10 to 12. Two columns
    // from x 70 end at pixel 209 and three rows from y 30 at 74, as the right and bottom edges are
    // inclusive.
    layouter->areaRectInView({5, 10, 6, 12}, area);
    EXPECT_EQ(area, (core::Rect{kCellWidth, 2 * kCellHeight, 3 * kCellWidth - 1, 5 * kCellHeight - 1}));
}

TEST_F(LayouterViewTest, HeadersMoveTheDataAreaOrigin)
{
    bindGrid();
    layouter->setShowHeaders(true);
    layouter->setShowRowGroups(true);
    layouter->setRowGroupLevelCount(2);
    layouter->setRowGroupAreaRowCount(0);
    const core::Size header = layouter->getHeaderSize();
    EXPECT_GT(header.cx, 0);
    EXPECT_GT(header.cy, 0);
    // Unscaled buttons are 8 x 8: three of them and 3 more make the row grouping area's width.
    EXPECT_EQ(layouter->getRowGroupAreaSize(), (core::Size{3 * 8 + 3, 0}));
    const core::Point origin = layouter->getDataAreaOrigin();
    EXPECT_EQ(origin, (core::Point{header.cx + 27, header.cy}));
    int32_t row = 0;
    int32_t column = 0;
    // One column to the right of the origin and on the last pixel of the first row, so an origin
    // off by a pixel downwards or to the right shows as another cell. The rectangle is optional.
    layouter->cellFromViewPoint({origin.x + kCellWidth, origin.y + kCellHeight - 1}, row, column, nullptr);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(layouter->getCellRectInView(0, 0), (core::Rect{origin.x, origin.y, origin.x + kCellWidth - 1, origin.y + kCellHeight - 1}));
    // The header doubles with the zoom.
    layouter->setZoom(200);
    EXPECT_NEAR(layouter->getHeaderSize().cx, 2 * header.cx, 1);
}

TEST_F(LayouterViewTest, AViewScrolledByRowMeasuresNoRowAboveIt)
{
    bindGrid();
    measure->setPlainLayout(false);
    layouter->setScrollPositionByRow(1000, 0);
    // Forgets the rows looked up while binding and scrolling, so the check below covers the
    // conversions alone.
    recording->rowsLookedUp.clear();
    const int32_t origin = layouter->getDataAreaOrigin().y;
    EXPECT_EQ(layouter->rowAtViewY(origin + 1), 1000);
    EXPECT_EQ(layouter->rowAtViewY(origin + kCellHeight), 1001);
    EXPECT_EQ(layouter->getCellRectInView(1002, 0).top, origin + 2 * kCellHeight);
    // Without a recorded lookup the check of the lowest row would have nothing to test. Both come
    // before the conversions above the scroll row, which lead to rows below 1000.
    ASSERT_FALSE(recording->rowsLookedUp.empty());
    EXPECT_GE(*recording->rowsLookedUp.begin(), 1000);
    // Above the scroll row the view goes up from it.
    EXPECT_EQ(layouter->rowAtViewY(origin - 1), 999);
    EXPECT_EQ(layouter->getCellRectInView(998, 0).top, origin - 2 * kCellHeight);
}

TEST_F(LayouterViewTest, AnchorsAndViewPointsConvertBothWays)
{
    bindGrid();
    layouter->setScrollPosition({kCellWidth, kCellHeight});
    // Offsets in document units that are whole pixels: 3 document units to the pixel.
    const struct {
        CellAnchor anchor;
        core::Point view;
    } cases[] = {
        {{1, 1, 0, 0}, {0, 0}},
        {{2, 3, 30, 9}, {kCellWidth + 10, 2 * kCellHeight + 3}},
        {{5, 7, 207, 42}, {4 * kCellWidth + 69, 6 * kCellHeight + 14}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layouter->anchorToViewPoint(c.anchor, false), c.view);
        EXPECT_EQ(layouter->viewPointToAnchor(c.view), c.anchor);
    }
    // Clamped to the cell, and never past its right and bottom edge plus one.
    EXPECT_EQ(layouter->anchorToViewPoint({2, 3, 3000, 3000}, true), (core::Point{2 * kCellWidth, 3 * kCellHeight}));
    EXPECT_EQ(layouter->anchorToViewPoint({2, 3, 3000, 3000}, false), (core::Point{2 * kCellWidth, 3 * kCellHeight}));
    // Above and left of the document: the first cell.
    EXPECT_EQ(layouter->viewPointToAnchor({-500, -500}), (CellAnchor{0, 0, 0, 0}));

    const CellAnchorPair pair{{1, 1, 0, 0}, {3, 4, 30, 9}};
    EXPECT_EQ(layouter->anchorRectSize(pair), (core::Size{2 * kCellWidth + 10, 3 * kCellHeight + 3}));
    const CellAnchorPair upward{{3, 4, 30, 9}, {1, 1, 0, 0}};
    // With the anchors swapped the height turns negative while the width stays positive, so the
    // sign tells the direction for the rows alone.
    EXPECT_EQ(layouter->anchorRectSize(upward), (core::Size{2 * kCellWidth + 10, -(3 * kCellHeight + 3)}));
    EXPECT_EQ(layouter->anchorRectToViewRect(pair, false), (core::Rect{0, 0, 2 * kCellWidth + 10, 3 * kCellHeight + 3}));
    EXPECT_EQ(layouter->viewRectToAnchorRect({0, 0, 2 * kCellWidth + 10, 3 * kCellHeight + 3}), pair);
}

TEST_F(LayouterViewTest, AnchorsInHiddenRowsAndColumnsLoseTheirOffsets)
{
    bindGrid();
    hideRow(2);
    setColumnFormat(defaultSet(), 1, {{kPropWidth, 80}, {kPropHidden, 1}});
    layouter->invalidateRows(0, 0, false);
    layouter->clearColumnCaches();
    // The first anchor lies in hidden column 1 and hidden row 2: its offsets are dropped and it
    // sits where they would start, at 70, 30. Column 3 starts at 140 because the hidden column
    // takes no width, and the second anchor keeps its 10 and 3 pixels.
    const core::Rect rect = layouter->anchorRectToViewRect({{1, 2, 30, 9}, {3, 4, 30, 9}}, false);
    EXPECT_EQ(rect.left, kCellWidth);
    EXPECT_EQ(rect.top, 2 * kCellHeight);
    EXPECT_EQ(rect.right, 2 * kCellWidth + 10);
    EXPECT_EQ(rect.bottom, 3 * kCellHeight + 3);
}

TEST_F(LayouterViewTest, ManualBreaksAreKeyedByTheirEdges)
{
    bindGrid();
    core::ComPtr<ColumnSet> other = ColumnSet::create();
    other->setColumnCount(20);
    for (int32_t row = 50; row < 60; ++row) document->setColumnSetOfRow(row, other);
    // The same widths as in the default set, so column 3 starts at pixel 210 in both sets and
    // their two breaks fall on one key. Column 5, broken in this set alone, adds the second key at
    // 350.
    for (int32_t column = 0; column < 20; ++column) setColumnFormat(other.get(), column, {{kPropWidth, 80}});
    document->setPageTop(AreaRef::makeColumns(3, 3, AreaOwner(defaultSet())), true);
    document->setPageTop(AreaRef::makeColumns(3, 3, AreaOwner(other.get())), true);
    document->setPageTop(AreaRef::makeColumns(5, 5, AreaOwner(other.get())), true);
    // Row 40 is set before row 7, yet the list is expected in ascending order. The map is keyed by
    // the top edges in pixels, 105 and 600, and the list holds the row indices.
    document->setPageTop(AreaRef(40, 40, nullptr), true);
    document->setPageTop(AreaRef(7, 7, nullptr), true);
    layouter->resetAndRebuild();
    const ManualBreakMap& columns = layouter->getManualColumnBreaks();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns.begin()->first, 3 * kCellWidth);
    EXPECT_EQ(columns.begin()->second.position, 3);
    EXPECT_EQ(columns.rbegin()->first, 5 * kCellWidth);
    const RowBreakList& rows = layouter->getRowBreakList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].position, 7);
    EXPECT_EQ(rows[1].position, 40);
    const ManualBreakMap& byTop = layouter->getManualRowBreaks();
    ASSERT_EQ(byTop.size(), 2u);
    EXPECT_EQ(byTop.begin()->first, 7 * kCellHeight);
    EXPECT_EQ(byTop.rbegin()->first, 40 * kCellHeight);
}

}  // namespace
}  // namespace tabra
