/*
 * Converts drawing anchors between cell anchors and view rectangles, to put their corners in order
 * or to allow for a rotation. All the turning goes through turnCorners, which rotates about the
 * rectangle's centre; the two public functions built on it shift by the same distances, so their
 * results belong together. Angles are in radians, while formats hold tenths of a degree.
 */
#include "model/export/DrawingAnchorGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// Tenths of a degree to radians with the writers' own value of pi.
constexpr double kPi = 3.14159;
constexpr double kTenthsPerHalfTurn = 1800.0;

// The corners keep their original names after the turn, so corners[0] is wherever the old top-left
// went; minX and minY are the left and top of the box around all four.
struct TurnedCorners {
    std::array<core::Point, 4> corners;  // top-left, top-right, bottom-right, bottom-left
    int32_t minX = 0;
    int32_t minY = 0;
};

TurnedCorners turnCorners(const core::Rect& rect, double angle)
{
    const int32_t cx = core::MulDiv(rect.left + rect.right, 1, 2);
    const int32_t cy = core::MulDiv(rect.top + rect.bottom, 1, 2);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const std::array<core::Point, 4> corners{{{rect.left, rect.top},
                                              {rect.right, rect.top},
                                              {rect.right, rect.bottom},
                                              {rect.left, rect.bottom}}};
    TurnedCorners turned;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double dx = static_cast<double>(corners[i].x) - cx;
        const double dy = static_cast<double>(corners[i].y) - cy;
        // Offsets from the centre are truncated toward zero before the centre is added. As kPi is
        // slightly short, a quarter turn can lose a unit: an offset of 50 comes out as 49.99997
        // and becomes 49.
        turned.corners[i] = {static_cast<int32_t>(std::trunc(cosine * dx - sine * dy)) + cx,
                             static_cast<int32_t>(std::trunc(sine * dx + cosine * dy)) + cy};
    }
    turned.minX = turned.corners[0].x;
    turned.minY = turned.corners[0].y;
    for (const core::Point& corner : turned.corners) {
        turned.minX = std::min(turned.minX, corner.x);
        turned.minY = std::min(turned.minY, corner.y);
    }
    return turned;
}

}  // namespace

void getDrawingRectOrdered(ITabraLayouter& layouter, CellAnchorPair& anchor)
{
    core::Rect rect = layouter.anchorRectToViewRect(anchor, false);
    // A mirrored drawing can have its anchors in reverse order; after the swaps the first anchor
    // is the top-left corner and the second the bottom-right.
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    anchor.first = layouter.viewPointToAnchor({rect.left, rect.top});
    anchor.second = layouter.viewPointToAnchor({rect.right, rect.bottom});
}

CellAnchorPair getRotatedDrawingAnchor(const DrawingItem& drawing, ITabraDocument& document, ITabraLayouter& layouter)
{
    core::Rect rect = layouter.anchorRectToViewRect(anchorsOf(drawing.getAnchor()), false);
    // The rotation is read whether or not the format holds it: an absent one is 0.
    const CellFormat* format = document.getFormat(drawing.getContent().getFormatIndex());
    const int32_t rotation = format ? format->textOrientation() : 0;
    // The sign is reversed: a rotation of 900 becomes about -1.5708, which turns counterclockwise
    // where y grows downward.
    rotateRectForAnchor(rect, -static_cast<double>(rotation) * kPi / kTenthsPerHalfTurn);
    return layouter.viewRectToAnchorRect(rect);
}

void rotateRectForAnchor(core::Rect& rect, double angle)
{
    const TurnedCorners turned = turnCorners(rect, angle);
    // Kept before the offset moves it, because the moved rectangle must not reach past its old
    // right edge.
    const int32_t right = rect.right;
    // The rectangle is moved, not turned. For 0, 0, 100, 40 and an angle of -1.570795, the turned
    // box starts at 30, -30, so it moves 30 right and 30 up, and its right edge is held at 100:
    // the result is 30, -30, 100, 10.
    rect.offset(std::abs(turned.minX - rect.left), -std::abs(turned.minY - rect.top));
    rect.right = std::min(right, rect.right);
}

core::Point rotateRectCorners(const core::Rect& rect, double angle)
{
    const TurnedCorners turned = turnCorners(rect, angle);
    // Gives the turned top-left corner, moved as rotateRectForAnchor moves its rectangle. In the
    // same example that corner lands on 30, 69 and the result is 60, 39.
    return {turned.corners[0].x + std::abs(turned.minX - rect.left), turned.corners[0].y - std::abs(turned.minY - rect.top)};
}

}  // namespace tabra
