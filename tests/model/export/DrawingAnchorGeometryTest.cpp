// Flipped and rotated drawings exported with upright, ordered anchors.
#include <gtest/gtest.h>

#include <numbers>

#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/export/ExportGeometryFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

class DrawingAnchorGeometryTest : public test::ExportGeometryFixture {};

TEST_F(DrawingAnchorGeometryTest, AFlippedAnchorComesBackWithItsCornersInOrder)
{
    bind();
    const CellAnchorPair cases[] = {
        // The first corner right of the second: the corners trade their x only.
        {{3, 1, 10, 5}, {1, 2, 4, 6}},
        // Below it: they trade their y only.
        {{1, 4, 2, 3}, {3, 1, 8, 9}},
        // Both at once.
        {{4, 5, 0, 0}, {2, 1, 6, 7}},
        // Already in order.
        {{1, 1, 2, 2}, {3, 3, 4, 4}},
    };
    for (const CellAnchorPair& flipped : cases) {
        const core::Rect rect = layouter->anchorRectToViewRect(flipped, false);
        CellAnchorPair ordered = flipped;
        getDrawingRectOrdered(*layouter, ordered);
        EXPECT_EQ(layouter->anchorRectToViewRect(ordered, false), core::normalized(rect)) << flipped.first.column;
        EXPECT_LE(ordered.first.column, ordered.second.column);
        EXPECT_LE(ordered.first.row, ordered.second.row);
    }
    // Only x is exchanged when only x is flipped: the rows keep their corners.
    CellAnchorPair flipped{{3, 1, 0, 0}, {1, 2, 0, 0}};
    getDrawingRectOrdered(*layouter, flipped);
    EXPECT_EQ(flipped.first.column, 1);
    EXPECT_EQ(flipped.second.column, 3);
    EXPECT_EQ(flipped.first.row, 1);
    EXPECT_EQ(flipped.second.row, 2);
}

TEST_F(DrawingAnchorGeometryTest, RotationZeroLeavesTheRectangleAsItIs)
{
    core::Rect rect{10, 20, 110, 70};
    rotateRectForAnchor(rect, 0.0);
    EXPECT_EQ(rect, (core::Rect{10, 20, 110, 70}));
    EXPECT_EQ(rotateRectCorners({10, 20, 110, 70}, 0.0), (core::Point{10, 20}));
}

TEST_F(DrawingAnchorGeometryTest, AQuarterTurnMovesTheRectangleByTheCornersReachButDoesNotWidenIt)
{
    // 100 x 20 about its centre (50, 10): the turned corners reach x 40 and y -40.
    core::Rect rect{0, 0, 100, 20};
    rotateRectForAnchor(rect, std::numbers::pi / 2);
    EXPECT_EQ(rect, (core::Rect{40, -40, 100, -20}));
    // The turned top-left corner (59, -40) moved the same way.
    EXPECT_EQ(rotateRectCorners({0, 0, 100, 20}, std::numbers::pi / 2), (core::Point{99, -80}));
}

TEST_F(DrawingAnchorGeometryTest, AnUnrotatedDrawingKeepsItsAnchorsRectangle)
{
    bind();
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    ASSERT_TRUE(drawing);
    drawing->initialize(document.get(), kRectangleDrawing);
    drawing->setAnchor({{1, 1, 0, 0}, {3, 4, 0, 0}});
    const core::Rect rect = layouter->anchorRectToViewRect(anchorsOf(drawing->getAnchor()), false);
    EXPECT_EQ(layouter->anchorRectToViewRect(getRotatedDrawingAnchor(*drawing, *document, *layouter), false), rect);
    // Turned a quarter, the anchor's rectangle moves up and right, and grows no wider.
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(test::formatWith(kPropTextOrientation, 900))));
    const core::Rect turned = layouter->anchorRectToViewRect(getRotatedDrawingAnchor(*drawing, *document, *layouter), false);
    EXPECT_LE(turned.right, rect.right);
    EXPECT_GT(turned.left, rect.left);
    EXPECT_LT(turned.top, rect.top);
}

}  // namespace
}  // namespace tabra
