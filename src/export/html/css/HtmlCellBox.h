#pragma once
// The layout of one cell element: its area, rectangles in view pixels, visible borders, text
// colour and paddings.
#include <cstdint>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Line.h"

namespace tabra::html {

struct HtmlCellBox {
    // The laid-out area in cells (left column, top row, right column, bottom row).
    core::Rect area;
    // The area's rectangle; the content rectangle inside borders, overlap and paddings; the
    // measured text placed in the content rectangle.
    core::Rect cellRect;
    core::Rect contentRect;
    core::Rect textRect;
    core::Y4Border leftBorder;
    core::Y4Border topBorder;
    core::Y4Border rightBorder;
    core::Y4Border bottomBorder;
    // Tenths of a degree; 0 for upright text.
    int32_t textOrientation = 0;
    bool multiLine = false;
    core::Color textColor;
    // The content rectangle is too narrow for the paddings.
    bool noPaddingRoom = false;
    // The negative offset of a double left or top border, else 0.
    int32_t doubleLeftShift = 0;
    int32_t doubleTopShift = 0;
    int32_t paddingLeft = 0;
    int32_t paddingRight = 0;
};

}  // namespace tabra::html
