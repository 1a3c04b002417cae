/*
 * Checks where a block of formatted text lands in its rectangle, from the cell's alignment
 * properties through the block alignment derived from them to the resulting edges.
 */
#include "export/pdf/PdfFormattedText.h"

#include <gtest/gtest.h>

#include "model/format/CellFormatProperties.h"

namespace tabra::pdf {
namespace {

// An absent value leaves the property unset, which isn't the same as 0: vertically, unset goes to
// the bottom and 0 to the top.
CellFormat aligned(std::optional<uint32_t> horizontal, std::optional<uint32_t> vertical)
{
    CellFormat format;
    if (horizontal) format.setProperty(kPropHorizontalAlignment, *horizontal);
    if (vertical) format.setProperty(kPropVerticalAlignment, *vertical);
    return format;
}

TEST(PdfFormattedTextTest, BlocksAreAlignedInTheirRectangle)
{
    const core::Rect rect{0, 1000, 500, 1300};
    struct Case {
        std::optional<uint32_t> vertical;
        int32_t top, bottom;
    };
    // 24 centres the 100-unit block in the 300 units: 1000 + 200 / 2 = 1100. 99 falls back to the
    // bottom.
    for (const Case& c : {Case{24, 1100, 1200}, Case{8, 1200, 1300}, Case{std::nullopt, 1200, 1300}, Case{0, 1000, 1100},
                          Case{99, 1200, 1300}}) {
        const core::Rect block =
            alignBlock(rect, BlockAlignment::start, verticalBlockAlignment(aligned(std::nullopt, c.vertical)), {200, 100});
        EXPECT_EQ(block.top, c.top) << c.vertical.value_or(-1);
        EXPECT_EQ(block.bottom, c.bottom);
        EXPECT_EQ(block.left, 0);
        EXPECT_EQ(block.right, 200);
    }
    struct HCase {
        std::optional<uint32_t> horizontal;
        int32_t left, right;
    };
    // The free width is 500 - 201 = 299, so 2 starts the block at 299 and 6 at 149, the fraction
    // dropped.
    for (const HCase& c : {HCase{2, 299, 500}, HCase{6, 149, 350}, HCase{0, 0, 201}, HCase{5, 0, 201},
                           HCase{std::nullopt, 0, 201}, HCase{7, 0, 201}}) {
        const core::Rect block =
            alignBlock(rect, horizontalBlockAlignment(aligned(c.horizontal, std::nullopt)), BlockAlignment::start, {201, 10});
        EXPECT_EQ(block.left, c.left) << c.horizontal.value_or(-1);
        EXPECT_EQ(block.right, c.right);
    }
    // Halves round toward zero, also for a block wider than its span.
    EXPECT_EQ(alignSpan(-301, 0, 100, BlockAlignment::center), (std::pair<int32_t, int32_t>{-201, -101}));
    // Both edges are halved as offsets from the span's start: (100 - 201) / 2 gives -50 and (100 +
    // 201) / 2 gives 150, one short of the block's 201.
    EXPECT_EQ(alignSpan(0, 100, 201, BlockAlignment::center), (std::pair<int32_t, int32_t>{-50, 150}));
    // The end would pass the range of int32_t, so it stops at the largest value.
    EXPECT_EQ(alignSpan(INT32_MAX - 10, INT32_MAX, 100, BlockAlignment::start).second, INT32_MAX);
}

}  // namespace
}  // namespace tabra::pdf
