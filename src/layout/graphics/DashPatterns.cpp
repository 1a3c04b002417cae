/*
 * Maps a pen dash style to its fixed list of lengths.
 */
#include "layout/graphics/DashPatterns.h"

#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

std::vector<double> dashLengthsOfStyle(int32_t dashStyle)
{
    switch (dashStyle) {
    case kDashDash:
    case kDashDrawingDashed: return {2, 1};
    case kDashDot: return {1, 1};
    case kDashDashDot: return {2, 1, 1, 1};
    case kDashDashDotDot: return {2, 1, 1, 1, 1, 1};
    case kDashDrawingDotted: return {1};
    case kDashDrawingDashDotted: return {3, 1, 1};
    case kDashDrawingDashDotDotted: return {3, 1, 1, 1, 1, 1};
    // Unknown style values end here too and give the same empty list as a solid line, without an
    // error.
    default: return {};
    }
}

}  // namespace tabra
