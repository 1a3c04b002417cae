#pragma once
// Where a cell's pattern tile starts, so that the 8 x 8 tiles of neighbouring cells line up.
#include <cstdint>
#include <string>

#include "core/Geometry.h"

namespace tabra {
struct ITabraLayouter;
}

namespace tabra::html {

// For a cell box beginning at (x, y) pixels. Separate axes (unless the client kind is 2):
// "background-position-x: ..px; " and "background-position-y: ..px; " for the axes not on the
// tile grid; else " background-position: left ..px top ..px;" unless both are on it.
std::u16string backgroundPositionCss(int32_t x, int32_t y, bool separateAxes, uint32_t clientKind);

// The combined form for the view corner of an area of cells (inclusive bounds), or of the cell
// when no area is given.
std::u16string backgroundPositionOfCell(ITabraLayouter& layouter, const core::Rect* area, int32_t row,
                                        int32_t column);

}  // namespace tabra::html
