#pragma once
// The line kinds of a drawing's outline (the line type of a drawing line's style class).
#include <cstdint>

namespace tabra {

enum DrawingLineType : uint32_t {
    kNoDrawingLine = 0,
    kSolidDrawingLine = 1,
    kDashedDrawingLine = 2,
    kDottedDrawingLine = 3,
    kDashDottedDrawingLine = 4,
    kDashDottedDottedDrawingLine = 5,
};

}  // namespace tabra
