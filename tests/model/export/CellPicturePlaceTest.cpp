// Where a cell's picture lies in its cell when a writer takes it out: its inset by size mode and
// its aligned left and top edges.
#include "model/export/CellPicturePlace.h"

#include <gtest/gtest.h>

#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"

namespace tabra {
namespace {

TEST(CellPicturePlaceTest, AlignedEdgesKeepTheInsetFromTheCellsSides)
{
    const core::Rect cell{10, 20, 110, 70};
    const struct {
        uint32_t alignment;
        int32_t left;
    } lefts[] = {{kAlignLeft, 11}, {kAlignRight, 110 - 1 - 30}, {kAlignCenter, 10 + (100 - 30) / 2}, {5, 11}};
    for (const auto& c : lefts) EXPECT_EQ(cellPictureLeft(cell, c.alignment, 30, 1), c.left) << c.alignment;
    const struct {
        uint32_t alignment;
        int32_t top;
    } tops[] = {{kAlignTop, 21}, {kAlignMiddle, 20 + (50 - 15) / 2}, {kAlignBottom, 70 - 1 - 15}, {99, 70 - 1 - 15}};
    for (const auto& c : tops) EXPECT_EQ(cellPictureTop(cell, c.alignment, 15, 1), c.top) << c.alignment;
    // Halves truncate toward zero: a picture wider than its cell overhangs both sides alike.
    EXPECT_EQ(cellPictureLeft(cell, kAlignCenter, 111, 1), 10 + (100 - 111) / 2);
}

TEST(CellPicturePlaceTest, StretchedAndTiledPicturesHaveNoInset)
{
    const struct {
        uint32_t mode;
        int32_t inset;
    } cases[] = {{kSizeModeNatural, 1}, {kSizeModeStretch, 0}, {kSizeModeFit, 1}, {kSizeModeTile, 0}, {kSizeModeNaturalOrFit, 1}};
    for (const auto& c : cases) {
        CellFormat format;
        format.setProperty(kPropPictureSizeMode, c.mode);
        EXPECT_EQ(cellPictureInset(format), c.inset) << c.mode;
    }
    EXPECT_EQ(cellPictureInset(CellFormat()), 1);
}

}  // namespace
}  // namespace tabra
