#pragma once
// A cell text laid out in a rectangle of a paint target, straight or turned, aligned, wrapped and
// justified, and either drawn through the target's text operations or only measured. The font is
// the target's current one; its metrics give the margins: m2 / 2 at the sides, the line height
// MulDiv(m0 - m1, 4, 3) beyond m0 as padding above and below, m3 between straight lines.
// Apart from the measuring layout (model/measure/TextLayout.h) and the drawing-text layout
// (layout/render/WrappedText.h): justified lines are stretched and trimmed, right-to-left targets
// mirror the lines, and the bounds cover only the lines; the rules they share are TextLayout.h's.
#include <cstdint>
#include <string_view>

#include "core/Geometry.h"
#include "model/measure/TextLayout.h"

namespace tabra {

struct IPaintTarget;

struct PaintedTextParams {
    int32_t alignment = kAlignLeft;  // kAlignLeft, kAlignRight, kAlignCenter, kAlignJustify; others as left
    int32_t angle = 0;               // tenths of a degree; any value but 0 turns the text
    bool measureOnly = false;
    bool noWrap = false;
    const core::Rect* clip = nullptr;  // handed to every drawText
    int32_t indent = 0;                // characters of charWidth; straight text only
    int32_t charWidth = 0;
};

// The rectangle the text covers in rect; draws it unless measureOnly. text has its tabs expanded
// (expandTabs). Measuring a wrapped or justified straight text stops after kMaxWrappedLines lines;
// drawing a straight text stops at the rectangle's bottom.
core::Rect layoutPaintedText(IPaintTarget& target, std::u16string_view text, const core::Rect& rect,
                             const PaintedTextParams& params);

}  // namespace tabra
