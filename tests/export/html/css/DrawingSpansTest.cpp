// Drawings of the table layout gathered into groups, and the cells under them joined.
#include "export/html/css/DrawingSpans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/PrintSettings.h"
#include "core/LocalWString.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/DrawingDocumentFixture.h"
#include "model/content/ContentRecord.h"
#include "model/DocumentTestSupport.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {
namespace {

// Follows drawings through the steps of the table layout: groupDrawings gathers overlapping ones,
// drawingCells turns a group's area into whole cells, and registerDrawingSpans joins those cells
// in a CellSpanMap. Further tests collect the notes that meet an area and merge several drawings
// into one group drawing. Drawings are placed by two cell corners with offsets, while cell areas
// are rectangles of left, top, right and bottom whose last column and row are included.
class DrawingSpansTest : public testing::Test {
protected:
    DrawingSpansTest()
    {
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        document = test::newDocument();
    }

    // A drawing from (column, row) to (column, row) with the offsets of the far corner.
    DrawingItem* add(CellCorner first, CellCorner second)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kRectangleDrawing);
        item->setAnchor({first, second});
        // The document has to hold the drawing before this returns, as the caller gets a plain
        // pointer and the local reference ends here.
        document->insertDrawing(item.get(), nullptr, false);
        return item.get();
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(DrawingSpansTest, OverlappingDrawingsBecomeOneGroupInTheirZOrder)
{
    // The first and third drawing meet in column 2, row 6. The second lies apart from both, so
    // three drawings give two groups.
    DrawingItem* low = add({.column = 1, .row = 6}, {.column = 2, .row = 7, .columnOffset = 5, .rowOffset = 5});
    DrawingItem* apart = add({.column = 0, .row = 0}, {.column = 0, .row = 1, .columnOffset = 5, .rowOffset = 5});
    DrawingItem* high = add({.column = 2, .row = 4}, {.column = 3, .row = 6, .columnOffset = 5, .rowOffset = 5});
    const std::vector<DrawingGroup> groups = groupDrawings(*document);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].members.size(), 1u);
    // The groups do not come in the order of insertion: the one at row 0 is first, though its
    // drawing was added second.
    EXPECT_EQ(groups[0].members[0].get(), apart);
    ASSERT_EQ(groups[1].members.size(), 2u);
    // Inside a group the order of insertion counts, not the position: `low` comes first although
    // `high` starts two rows above it.
    EXPECT_EQ(groups[1].members[0].get(), low);
    EXPECT_EQ(groups[1].members[1].get(), high);
    // The area is the union of both members: columns 1 to 3 and rows 4 to 7.
    EXPECT_EQ(drawingCells(*document, groups[1].area), (core::Rect{1, 4, 3, 7}));

    CellSpanMap map;
    registerDrawingSpans(*document, groups, map);
    // The lookup takes the row before the column. Row 5, column 1 is covered by neither drawing
    // itself, but lies in the joined area of the second group and so gives span 1.
    EXPECT_EQ(map.lookup(5, 1), 1);
    EXPECT_EQ(map.spans()[1].ownerRow, 4);

    // Row 5 alone meets just `high`, which runs from row 4 into row 6; `low` starts at row 6 and
    // the third drawing ends in row 1.
    EXPECT_EQ(collectVisibleDrawings(*document, {0, 5, 10, 5}).size(), 1u);
    EXPECT_EQ(collectVisibleDrawings(*document, {0, 0, 10, 10}).size(), 3u);
}

TEST_F(DrawingSpansTest, ADrawingEndingAtTheTopOfARowLeavesThatRowOut)
{
    struct Case {
        CellCorner second;
        core::Rect cells;
    };
    // A far corner with zero offsets lies on the cell's near edge, so the area ends one cell
    // earlier: column 2, row 5 gives 1 and 4. An offset of 1 is enough to take in column 2 and row
    // 5. In the last case stepping back would end the area before its start.
    const Case cases[] = {
        {{.column = 2, .row = 5}, {1, 2, 1, 4}},
        {{.column = 2, .row = 5, .columnOffset = 1, .rowOffset = 1}, {1, 2, 2, 5}},
        {{.column = 1, .row = 2}, {1, 2, 1, 2}},  // one cell keeps itself
    };
    for (const Case& c : cases) {
        const CellArea area{{.column = 1, .row = 2}, c.second};
        EXPECT_EQ(drawingCells(*document, area), c.cells) << c.second.row << " " << c.second.rowOffset;
    }
}

TEST_F(DrawingSpansTest, AMergedAreaThatSticksOutWidensTheCells)
{
    // The merge covers columns 2 to 4 and rows 3 to 8, and meets the drawing's cells in just
    // column 2, row 3. That one shared cell pulls in the whole merge, so the right edge moves from
    // 2 to 4 and the bottom from 3 to 8.
    document->mergeArea(MergeEntry({2, 3, 4, 8}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    const CellArea area{{.column = 0, .row = 1}, {.column = 2, .row = 3, .columnOffset = 4, .rowOffset = 4}};
    EXPECT_EQ(drawingCells(*document, area), (core::Rect{0, 1, 4, 8}));
}

class CellObjectsTest : public test::DrawingDocumentFixture {};

TEST_F(CellObjectsTest, TakesTheNotesOfVisibleNotedCellsThatMeetTheArea)
{
    // Takes the row first, while CellPosition, used as the key below, takes the column first: the
    // note set at (40, 30) is found under {30, 40}.
    const auto setNote = [&](int32_t row, int32_t column) {
        ContentRecord noted;
        noted.setNote(core::LocalWString(u"#", u"note"));
        document->setCellContent(row, column, noted);
    };
    setNote(1, 1);
    setNote(40, 30);
    DrawingItem::from(document->getCellObjectMap().at(CellPosition{1, 1}).get())
        ->setAnchor({{.column = 2, .row = 0}, {.column = 4, .row = 3}});
    DrawingItem::from(document->getCellObjectMap().at(CellPosition{30, 40}).get())
        ->setAnchor({{.column = 31, .row = 39}, {.column = 33, .row = 43}});
    // A cell object without a note is no note object to show.
    document->getCellObject(2, 2);
    // The object of cell 2, 2 is in the map as well, so its absence from the results below comes
    // from the missing note.
    ASSERT_EQ(document->getCellObjectMap().size(), 3u);
    const auto cellsOf = [](const std::vector<core::ComPtr<DrawingItem>>& notes) {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const core::ComPtr<DrawingItem>& note : notes) {
            // The start values are no valid cell, so a position that getCell failed to fill in
            // would show up in the comparison.
            int32_t column = -1;
            int32_t row = -1;
            note->getCell(column, row);
            cells.emplace_back(row, column);
        }
        // Sorted by row and then column, which keeps the check independent of the order in which
        // the notes are collected.
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    using Cells = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(cellsOf(collectCellObjects(*document, {0, 0, 100, 100})), (Cells{{1, 1}, {40, 30}}));
    EXPECT_EQ(cellsOf(collectCellObjects(*document, {0, 0, 10, 10})), (Cells{{1, 1}}));
    // The notes are anchored over columns 2 to 4 and 31 to 33, so this area meets neither.
    EXPECT_EQ(cellsOf(collectCellObjects(*document, {60, 60, 70, 70})), Cells{});
}

class DrawingGroupTest : public test::LayouterFixture {};

TEST_F(DrawingGroupTest, CopiesTheMembersIntoOneGroupPlacedInTenThousandths)
{
    bind();
    // The anchors below reach column 5, so the set needs at least that many columns.
    defaultSet()->setColumnCount(8);
    const auto drawing = [&](uint32_t type, CellArea anchor) {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), type);
        item->setAnchor(anchor);
        return item;
    };
    const CellArea lowAnchor{{.column = 1, .row = 1}, {.column = 3, .row = 3}};
    const CellArea highAnchor{{.column = 2, .row = 2}, {.column = 5, .row = 4}};
    const std::vector<core::ComPtr<DrawingItem>> members{
        drawing(kRectangleDrawing, lowAnchor),
        drawing(kControlDrawing, {{.column = 2, .row = 2}, {.column = 3, .row = 3}}),
        drawing(kRectangleDrawing, highAnchor),
    };
    const core::ComPtr<DrawingItem> group = makeDrawingGroup(*document, *layouter, members);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getDrawingType(), kGroupDrawing);

    // The group covers its members; the control, inside it, is left out of the copies.
    core::Rect low = layouter->anchorRectToViewRect(anchorsOf(lowAnchor), false);
    core::Rect high = layouter->anchorRectToViewRect(anchorsOf(highAnchor), false);
    // `low` starts furthest to the top left and `high` ends furthest to the bottom right, so these
    // two give the bounds of all the members.
    const core::Rect bounds{low.left, low.top, high.right, high.bottom};
    EXPECT_EQ(layouter->anchorRectToViewRect(anchorsOf(group->getAnchor()), false), bounds);
    const DrawingItem::Members& children = group->getChildren();
    ASSERT_EQ(children.size(), 2u);
    // A child's stored anchor holds no cell indexes: its columns and rows are shares of the
    // group's extent, from 0 at the left or top to 10000 at the right or bottom.
    const CellArea first = children[0]->getStoredAnchor();
    const CellArea second = children[1]->getStoredAnchor();
    EXPECT_EQ(first.first.column, 0);
    EXPECT_EQ(first.first.row, 0);
    EXPECT_EQ(second.second.column, 10000);
    EXPECT_EQ(second.second.row, 10000);
    // The integer division cuts off the remainder. In a group 300 wide, a member starting 100 from
    // the left gets 1000000 / 300 = 3333.
    EXPECT_EQ(second.first.column, (high.left - bounds.left) * 10000 / (bounds.right - bounds.left));
    EXPECT_EQ(first.second.row, (low.bottom - bounds.top) * 10000 / (bounds.bottom - bounds.top));

    // The members are copies: the document's drawings keep their anchors.
    EXPECT_NE(children[0].get(), members[0].get());
    EXPECT_EQ(members[0]->getAnchor(), lowAnchor);
    EXPECT_EQ(members[2]->getAnchor(), highAnchor);
}

TEST_F(DrawingGroupTest, AGroupWithoutExtentPlacesItsMembersAtZero)
{
    bind();
    defaultSet()->setColumnCount(4);
    core::ComPtr<DrawingItem> line = DrawingItem::create();
    line->initialize(document.get(), kLineDrawing);
    // Both corners are the same point, so the group has neither width nor height and a share of
    // its extent would mean dividing by zero.
    line->setAnchor({{.column = 1, .row = 1}, {.column = 1, .row = 1}});
    const core::ComPtr<DrawingItem> group = makeDrawingGroup(*document, *layouter, {line, line});
    ASSERT_EQ(group->getChildren().size(), 2u);
    const CellArea place = group->getChildren()[0]->getStoredAnchor();
    // The same line passed twice gives two children, and the place of the first is zero in both
    // corners, offsets included.
    EXPECT_EQ(place, (CellArea{{0, 0, 0, 0}, {0, 0, 0, 0}}));
}

}  // namespace
}  // namespace tabra::html
