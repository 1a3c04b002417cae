#pragma once
// The layout of one cell element's box: the content rectangle inside the cell's borders, the
// overlap with its neighbours and the text paddings, and the measured text placed in it.
#include <cstdint>
#include <optional>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/HtmlCellBox.h"

namespace tabra::html {

// A measured text's width and height.
struct MeasuredText {
    int32_t width = 0;
    int32_t height = 0;
};

struct CellBoxInput {
    // The area in cells and its rectangle in view pixels (the cell's own for a single cell).
    core::Rect area;
    core::Rect cellRect;
    // The text paddings of the cell's format.
    int32_t paddingLeft = 0;
    int32_t paddingRight = 0;
    // The visible borders (kind 0 for none); the right one as the outer-border rule gave it.
    core::Y4Border leftBorder;
    core::Y4Border topBorder;
    core::Y4Border rightBorder;
    core::Y4Border bottomBorder;
    // The right border of the row, when it gives one.
    std::optional<core::Y4Border> rowBorder;
    bool noStartBorder = false;
    bool noTopBorder = false;
    // The neighbour on that side draws the shared edge.
    bool adjacentLeft = false;
    bool adjacentRight = false;
    // The page layout: the row's height was rounded up by one pixel.
    bool rowRoundedUp = false;
    // Moves the content rectangle sideways.
    int32_t horizontalShift = 0;
    // 0 left, 2 right, 6 centre (justify counts as left); 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    // Tenths of a degree.
    int32_t textOrientation = 0;
    bool multiLine = false;
    core::Color textColor;
    // The text as measured; none for an empty text.
    std::optional<MeasuredText> text;
};

HtmlCellBox layoutCellBox(const CssContext& context, const CellBoxInput& input);

}  // namespace tabra::html
