#pragma once
// The DIVs around a cell's text: the frame of a text that belongs to a larger area or is centred
// in a row of fixed height, the clip of a narrowed text, and the closing tags after the text.
#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

enum TextFrameKind : int32_t {
    kAreaFrame = 1,         // the text belongs to a larger area
    kCentredLinesFrame = 2, // a multi-line text centred in a row of fixed height
};

struct AreaFrameInput {
    int32_t frameKind = kAreaFrame;
    // The frame area is the cell's own area.
    bool sameArea = true;
    // Frame kind 2: the text's offsets from the cell's left and right edges, CSS pixels.
    int32_t leftOffset = 0;
    int32_t rightOffset = 0;
    // Two elements: the frame area spans as many columns as the cell area.
    bool sameColumnCount = true;
    // The extents of the frame area and of the cell area in device units: left and right of
    // their columns, top and bottom of their rows.
    core::Rect frameExtent;
    core::Rect cellExtent;
};

struct AreaFrameOpening {
    std::u16string text;
    // How many DIVs the text opens, which the closing ends.
    int32_t elements = 0;
};

AreaFrameOpening areaFrameOpening(const CssContext& context, const AreaFrameInput& input);

// The DIV that clips a text to the narrowed rectangle clip inside the content rectangle; the
// offsets in the units of the two rectangles.
std::u16string clipFrameOpening(const CssContext& context, const core::Rect& content, const core::Rect& clip);

// What follows the text: the SPAN's end, the clip's end and the area frame's DIVs.
std::u16string textFrameClosing(bool span, bool clip, int32_t frameElements);

}  // namespace tabra::html
