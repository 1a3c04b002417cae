// Cell box geometry: the content rectangle inside borders, overlap and paddings, and the text in it.
#include "export/html/css/CellBoxLayout.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

// Feeds cell rectangles, borders, paddings and measured text to layoutCellBox and compares the
// rectangles it returns, written as left,top,right,bottom. One test runs a table of cases over the
// three layout modes, one tries extreme border widths, and one checks that the borders and text
// facts come back unchanged. The border helpers share a single line style, so two of their borders
// differ in kind or width alone.
constexpr GUID kLineStyle = core::guid("{00000000-0000-0000-0000-000000000002}");
// A default-built border, which a side that was given no line must equal.
const core::Y4Border kNone;

// Kind 1 is a single line and kind 3 a double one, which the layered layouts write at three times
// its width.
core::Y4Border solid(uint32_t width) { return core::Y4Border(1, width, kLineStyle); }
core::Y4Border doubled(uint32_t width) { return core::Y4Border(3, width, kLineStyle); }

std::string text(const core::Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST(CellBoxLayoutTest, ShrinksTheContentAndPlacesTheText)
{
    const core::Rect cell{10, 20, 110, 40};
    struct Case {
        const char* name;
        int32_t mode;
        int32_t resolution;
        CellBoxInput input;
        // Without borders the table layout starts one pixel further left and up, 10,20 becoming
        // 9,19. The right edge is 110 + 1 less the paddings 2 + 2, so 107; side borders of 2 and 1
        // take 3 more and leave 104.
        const char* content;
        // Stays 0,0,0,0 where no text was measured. Centred, a text 30 wide between 9 and 104 has
        // 65 pixels to spare; half of that, rounded down, is 32, so it starts at 41. Right-aligned
        // against 55, a text 20 wide starts at 35.
        const char* textRect;
        // Set where the paddings do not fit, and then they are not deducted: a cell from 20 to 22
        // has 2 pixels for paddings of 4, and its right edge stays at 22 + 1 = 23.
        bool noPaddingRoom;
        // Negative for a double line on the left: width 2 gives -3 at 96 dpi and -6 at 192. The
        // top shift works alike, and a double line at the bottom causes none.
        int32_t doubleLeftShift;
        int32_t doubleTopShift;
    };
    const Case cases[] = {
        {"overlap only", kTableLayout, 96,
         {.cellRect = cell, .paddingLeft = 2, .paddingRight = 2, .text = MeasuredText{30, 14}}, "9,19,107,40",
         "9,28,39,40", false, 0, 0},
        {"single borders, centred", kTableLayout, 96,
         {.cellRect = cell, .paddingLeft = 2, .paddingRight = 2, .leftBorder = solid(2), .topBorder = solid(1),
          .rightBorder = solid(1), .bottomBorder = solid(2), .horizontalAlignment = 6, .verticalAlignment = 24,
          .text = MeasuredText{30, 14}},
         "9,19,104,38", "41,23,71,35", false, 0, 0},
        {"double borders layered", kWebClientLayout, 96,
         {.cellRect = {0, 0, 64, 17}, .paddingLeft = 2, .paddingRight = 2, .leftBorder = doubled(2),
          .bottomBorder = doubled(1), .horizontalAlignment = 2, .verticalAlignment = 0, .text = MeasuredText{20, 16}},
         "0,0,55,14", "35,0,55,14", false, -3, 0},
        {"neighbours draw the edges", kTableLayout, 96,
         {.cellRect = cell, .paddingLeft = 2, .paddingRight = 2, .rowBorder = doubled(2), .noStartBorder = true,
          .noTopBorder = true, .adjacentLeft = true, .adjacentRight = true},
         "10,20,106,40", "0,0,0,0", false, 0, 0},
        {"row border, shifted", kWebClientLayout, 96,
         {.cellRect = cell, .paddingLeft = 2, .paddingRight = 2, .rowBorder = doubled(2), .adjacentLeft = true,
          .horizontalShift = 5},
         "14,19,108,40", "0,0,0,0", false, 0, 0},
        {"page layout at 192 dpi", kPageLayout, 192,
         {.cellRect = {20, 40, 220, 80}, .paddingLeft = 2, .paddingRight = 2, .leftBorder = doubled(2),
          .topBorder = doubled(2), .rightBorder = solid(3)},
         "20,40,197,69", "0,0,0,0", false, -6, -6},
        {"page layout, row rounded up", kPageLayout, 192,
         {.cellRect = {20, 40, 220, 80}, .paddingLeft = 2, .paddingRight = 2, .leftBorder = doubled(2),
          .topBorder = doubled(2), .rightBorder = solid(3), .rowRoundedUp = true},
         "20,40,197,71", "0,0,0,0", false, -6, -6},
        {"too narrow for the paddings", kTableLayout, 96,
         {.cellRect = {20, 40, 22, 80}, .paddingLeft = 2, .paddingRight = 2}, "19,39,23,80", "0,0,0,0", true, 0, 0},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        context.horizontalResolution = c.resolution;
        context.verticalResolution = c.resolution;
        const HtmlCellBox box = layoutCellBox(context, c.input);
        EXPECT_EQ(text(box.contentRect), c.content) << c.name;
        EXPECT_EQ(text(box.textRect), c.textRect) << c.name;
        EXPECT_EQ(box.noPaddingRoom, c.noPaddingRoom) << c.name;
        EXPECT_EQ(box.doubleLeftShift, c.doubleLeftShift) << c.name;
        EXPECT_EQ(box.doubleTopShift, c.doubleTopShift) << c.name;
        // The shrinking must show in contentRect alone; the cell's own rectangle comes back as it
        // was given.
        EXPECT_EQ(text(box.cellRect), text(c.input.cellRect)) << c.name;
    }
}

// A damaged file's line can be wider than any real one, up to the top of 32 bits. However wide, a
// border leaves the content no more room than a 2-pixel one does, in every layout: a width taken as
// a negative number would widen the content instead.
TEST(CellBoxLayoutTest, AnyBorderWidthNarrowsTheContent)
{
    const core::Rect cell{10, 20, 110, 40};
    for (const int32_t mode : {kTableLayout, kWebClientLayout, kPageLayout}) {
        CssContext context;
        context.mode = mode;
        context.horizontalResolution = context.verticalResolution = mode == kPageLayout ? 192 : 96;
        const auto content = [&](const core::Y4Border& line) {
            return layoutCellBox(context, {.cellRect = cell,
                                           .leftBorder = line,
                                           .topBorder = line,
                                           .rightBorder = line,
                                           .bottomBorder = line})
                .contentRect;
        };
        for (const auto& border : {solid, doubled}) {
            const core::Rect thin = content(border(2));
            // The first width is far beyond the cell but still positive as a signed number. The
            // other two would read as -2147483648 and -1, and tripling them for a double line
            // would overflow 32 bits.
            for (const uint32_t width : {1u << 20, 1u << 31, 0xFFFFFFFFu}) {
                const core::Rect wide = content(border(width));
                EXPECT_LE(wide.right, thin.right) << mode << " " << width;
                EXPECT_LE(wide.bottom, thin.bottom) << mode << " " << width;
            }
        }
    }
}

TEST(CellBoxLayoutTest, KeepsTheBordersAndTextFacts)
{
    CssContext context;
    // The paddings differ, and the left and bottom lines differ in kind, so a mix-up of sides
    // shows.
    const CellBoxInput input{.area = {1, 2, 3, 2}, .cellRect = {0, 0, 50, 20}, .paddingLeft = 3, .paddingRight = 1,
                             .leftBorder = solid(1), .bottomBorder = doubled(1), .textOrientation = 900,
                             .multiLine = true, .textColor = core::Color(9, 8, 7)};
    const HtmlCellBox box = layoutCellBox(context, input);
    EXPECT_EQ(text(box.area), "1,2,3,2");
    EXPECT_EQ(box.leftBorder, solid(1));
    EXPECT_EQ(box.bottomBorder, doubled(1));
    EXPECT_EQ(box.rightBorder, kNone);
    EXPECT_EQ(box.textOrientation, 900);
    EXPECT_TRUE(box.multiLine);
    EXPECT_EQ(box.textColor, core::Color(9, 8, 7));
    EXPECT_EQ(box.paddingLeft, 3);
    EXPECT_EQ(box.paddingRight, 1);
}

}  // namespace
}  // namespace tabra::html
