#pragma once
// Whether a cell's rounded pixel width falls short of where the next column starts in pixels, so
// that one pixel has to be added.
#include <cstdint>

namespace tabra::html {

struct WidthCorrectionInput {
    // The cell area's left and right edges, device units.
    int32_t areaLeft = 0;
    int32_t areaRight = 0;
    // The view left of the cell's first column and of the column after the area, device units.
    int32_t columnLeft = 0;
    int32_t nextColumnLeft = 0;
    // The origin the pixel positions count from, device units.
    int32_t originX = 0;
    // Device units per inch, horizontally.
    int32_t horizontalResolution = 96;
};

// True when the width in pixels plus the column's pixel position is less than the next column's
// pixel position. All of them are horizontal, so all convert with the horizontal resolution.
bool needsWidthCorrection(const WidthCorrectionInput& input) noexcept;

}  // namespace tabra::html
