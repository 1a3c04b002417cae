#pragma once
// The SPAN that holds a cell's text inside its element: how the text wraps, where it sits in the
// layered layouts and how wide it may grow in the table layout.
#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

struct TextSpanInput {
    // The rotation style of the text; empty for upright text.
    std::u16string rotationStyle;
    // The horizontal alignment as written (0 left, 2 right, 4 justify, 6 centre) and the vertical
    // one (0 top, 8 bottom, 24 centre).
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    int32_t placement = 0;
    bool wrapAllowed = false;
    bool cellHasPicture = false;
    bool multiLine = false;
    bool hasTextDecoration = false;
    // The cell's text as the document holds it.
    bool sourceHasSpace = false;
    bool sourceHasLineFeed = false;
    // The box has a bottom border; without one the text keeps a pixel free below it.
    bool bottomBorder = false;
    // Table layout: the text's maximum and measured widths, CSS pixels.
    int32_t maximumWidth = 0;
    int32_t measuredWidth = 0;
    // The text and content rectangles, device units.
    core::Rect textRect;
    core::Rect contentRect;
    // The text's offsets from its frame, and the paddings (the left one with the indent).
    int32_t leftOffset = 0;
    int32_t rightOffset = 0;
    int32_t topOffset = 0;
    int32_t bottomDistance = 0;
    int32_t leftPadding = 0;
    int32_t rightPadding = 0;
    // The text sits in a frame centred in a row of fixed height.
    bool centredLinesFrame = false;
    // The top of a centred text on the line grid (lineGridTop).
    int32_t lineGridTop = 0;
};

// The pixel top of a vertically centred text so that its lines stay on the font's line grid.
// fontPixelSize: the font's pixel size; height: the text's bounds' height in device units;
// clipShift: content top - frame top when a clip DIV is written, else 0.
int32_t lineGridTop(double fontPixelSize, int32_t height, int32_t verticalResolution, int32_t clipShift,
                    int32_t topOffset);

// "<SPAN", its style attribute when any declaration applies, and ">".
std::u16string textSpanOpening(const CssContext& context, const TextSpanInput& input);
// The same, appended to out: a writer reuses one buffer for cell after cell.
void appendTextSpanOpening(const CssContext& context, const TextSpanInput& input, std::u16string& out);

}  // namespace tabra::html
