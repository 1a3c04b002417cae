// Drawings of the table layout gathered into groups, and the cells under them joined.
#include "export/html/css/DrawingSpans.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {
namespace {

constexpr uint32_t kRectangleDrawing = 2;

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
        document->insertDrawing(item.get(), nullptr, false);
        return item.get();
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(DrawingSpansTest, OverlappingDrawingsBecomeOneGroupInTheirZOrder)
{
    DrawingItem* low = add({.column = 1, .row = 6}, {.column = 2, .row = 7, .columnOffset = 5, .rowOffset = 5});
    DrawingItem* apart = add({.column = 0, .row = 0}, {.column = 0, .row = 1, .columnOffset = 5, .rowOffset = 5});
    DrawingItem* high = add({.column = 2, .row = 4}, {.column = 3, .row = 6, .columnOffset = 5, .rowOffset = 5});
    const std::vector<DrawingGroup> groups = groupDrawings(*document);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].members.size(), 1u);
    EXPECT_EQ(groups[0].members[0].get(), apart);
    ASSERT_EQ(groups[1].members.size(), 2u);
    EXPECT_EQ(groups[1].members[0].get(), low);
    EXPECT_EQ(groups[1].members[1].get(), high);
    EXPECT_EQ(drawingCells(*document, groups[1].area), (core::Rect{1, 4, 3, 7}));

    CellSpanMap map;
    registerDrawingSpans(*document, groups, map);
    EXPECT_EQ(map.lookup(5, 1), 1);
    EXPECT_EQ(map.spans()[1].ownerRow, 4);

    EXPECT_EQ(collectVisibleDrawings(*document, {0, 5, 10, 5}).size(), 1u);
    EXPECT_EQ(collectVisibleDrawings(*document, {0, 0, 10, 10}).size(), 3u);
}

TEST_F(DrawingSpansTest, ADrawingEndingAtTheTopOfARowLeavesThatRowOut)
{
    struct Case {
        CellCorner second;
        core::Rect cells;
    };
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
    document->mergeArea(MergeEntry({2, 3, 4, 8}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    const CellArea area{{.column = 0, .row = 1}, {.column = 2, .row = 3, .columnOffset = 4, .rowOffset = 4}};
    EXPECT_EQ(drawingCells(*document, area), (core::Rect{0, 1, 4, 8}));
}

}  // namespace
}  // namespace tabra::html
