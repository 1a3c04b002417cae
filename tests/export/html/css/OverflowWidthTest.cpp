// The width after a cell: its text's overhang, else the room up to the next position.
#include "export/html/css/OverflowWidth.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabra::html {
namespace {

TEST(OverflowWidthTest, TakesTheOverhangOrTheRoomToTheNextPosition)
{
    const std::vector<int32_t> positions = {100, 200, 300};
    struct Case {
        std::optional<MeasuredCellText> text;
        int32_t index;
        int32_t endX;
        int32_t currentX;
        int32_t width;
    };
    const Case cases[] = {
        {MeasuredCellText{120, 100}, 1, 400, 150, 20},  // the text reaches 20 beyond its cell
        {MeasuredCellText{80, 100}, 1, 400, 150, 50},   // it fits: the room up to positions[1]
        {std::nullopt, 2, 400, 250, 50},
        {std::nullopt, 3, 400, 350, 50},  // past the positions: up to the end
        {std::nullopt, -1, 400, 390, 10},
        {std::nullopt, 0, 400, 150, 0},  // never below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(overflowWidth(c.text, positions, c.index, c.endX, c.currentX), c.width) << c.index << " " << c.currentX;
}

}  // namespace
}  // namespace tabra::html
