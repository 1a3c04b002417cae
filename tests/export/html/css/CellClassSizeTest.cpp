// The height a position's class sets.
#include "export/html/css/CellClassSize.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

// Registers styles by position, builds the name index, then checks that a position yields the
// height its class sets, or -1 where the class sets none or the position has no class.
TEST(CellClassSizeTest, GivesTheClassHeightOnlyWhereTheClassSetsOne)
{
    CellStyleRegistry registry;
    HtmlCellStyle tall;
    tall.height = 25;
    tall.set(HtmlCellStyle::kHeight);
    // Column comes before row here, while the lookups below take the row first: this is row 2,
    // column 3.
    registry.findOrAddCellStyle(tall, 3, 2);
    HtmlCellStyle coloured;
    coloured.height = 40;  // not set: no height
    coloured.textColor = core::Color(1, 2, 3);
    coloured.set(HtmlCellStyle::kTextColor);
    registry.findOrAddCellStyle(coloured, 4, 2);
    registry.findOrAddCellStyle(tall, 5, 7);  // the same look: the class R2C3
    registry.buildNameIndex();

    struct Case {
        int32_t row;
        int32_t column;
        int32_t height;
    };
    const Case cases[] = {{2, 3, 25}, {2, 4, -1}, {2, 6, -1}, {7, 5, 25}};
    for (const Case& c : cases) EXPECT_EQ(cellClassHeight(registry, c.row, c.column), c.height) << c.row << "," << c.column;
    // Both positions report a height of -1; the style pointer tells a class without a height from
    // no class.
    ASSERT_NE(cellClassStyle(registry, 2, 4), nullptr);
    EXPECT_EQ(cellClassStyle(registry, 2, 6), nullptr);
}

}  // namespace
}  // namespace tabra::html
