// Tile offsets that keep the 8 x 8 pattern tiles of neighbouring cells in line.
#include "export/html/css/BackgroundPosition.h"

#include <gtest/gtest.h>

#include "core/String.h"
#include "core/Utf.h"
#include "layout/layouter/LayouterFixture.h"

namespace tabra::html {
namespace {

// Pins the CSS offset that lines a cell's pattern tile up with a common 8-pixel grid. In the joint
// form an axis gets 8 less the remainder of its position by 8, so 3 gives 5px and -3 gives 8 + 3 =
// 11px. Nothing is written when both remainders are zero. The second test feeds the same
// arithmetic from a layouter's rectangles.
TEST(BackgroundPositionTest, OffsetsTheTileByWhatTheBoxLiesOffTheGrid)
{
    struct Case {
        int32_t x;
        int32_t y;
        // Asks for one declaration per axis, leaving out an axis without a remainder: x = 16 drops
        // out and y = 5 gives 3px. Client kind 2 gets the joint form all the same.
        bool separate;
        uint32_t clientKind;
        const char* expected;
    };
    const Case cases[] = {
        {16, 5, false, 0, " background-position: left 8px top 3px;"},
        {16, 8, false, 0, ""},
        {3, 0, false, 0, " background-position: left 5px top 8px;"},
        {-3, 0, false, 0, " background-position: left 11px top 8px;"},  // the remainder keeps the sign
        {16, 5, true, 0, "background-position-y: 3px; "},
        {1, 2, true, 0, "background-position-x: 7px; background-position-y: 6px; "},
        {1, 2, true, 2, " background-position: left 7px top 6px;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(core::narrow_utf8(backgroundPositionCss(c.x, c.y, c.separate, c.clientKind)), c.expected);
    }
}

class BackgroundPositionOfCellTest : public test::LayouterFixture {};

TEST_F(BackgroundPositionOfCellTest, TakesTheCornerOfTheAreaOrOfTheCell)
{
    bind();
    defaultSet()->setColumnCount(6);
    core::Rect cell;
    layouter->cellRectInView(2, 3, cell);
    EXPECT_EQ(backgroundPositionOfCell(*layouter, nullptr, 2, 3), backgroundPositionCss(cell.left, cell.top, false, 0));
    const core::Rect area{1, 1, 3, 2};
    core::Rect box;
    layouter->areaRectInView(area, box);
    EXPECT_EQ(backgroundPositionOfCell(*layouter, &area, 2, 3), backgroundPositionCss(box.left, box.top, false, 0));
    // If both boxes began at the same left edge, the check above could pass even with the area
    // ignored.
    EXPECT_NE(box.left, cell.left);
}

}  // namespace
}  // namespace tabra::html
