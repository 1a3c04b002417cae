#pragma once
// Text broken into lines inside a rectangle, aligned, turned by any angle, and drawn through a
// graphics context or only measured. Lines break as the sheet breaks them (model/measure/
// LineBreaker.h), measured through the context; all lengths are the context's device units.
// Apart from the measuring layout (model/measure/TextLayout.h) and the cell-text layout
// (layout/painter/PaintedTextLayout.h): lines advance by the font's height and the bounds cover
// only the lines; they share its line breaking, frame, alignment offsets and turned corners.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Font.h"
#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

struct WrappedTextParams {
    int32_t alignment = kAlignLeft;  // kAlignLeft, kAlignRight, kAlignCenter, kAlignJustify
    int32_t angle = 0;               // tenths of a degree, counter-clockwise; any value but 0 turns the text
    bool measureOnly = false;
    bool noWrap = false;
    int32_t indent = 0;  // characters of the metrics record's charWidth
};

// Lays text out in rect and draws it with brush unless params.measureOnly; returns the bounds the
// text covers. rect is shrunk by the font's side margin (and, straight, by the indent). Lines of
// straight text are appended to lines when given (rotated text yields none). A text longer than
// kMaxLayoutTextLength raises core::IllegalArgumentException.
core::Rect drawWrappedRotatedText(IGraphicsContext& context, std::u16string_view text, const core::Y4LogFont& font,
                                  core::Rect& rect, const WrappedTextParams& params, const ZoomScale& metrics,
                                  IGraphicsBrush& brush, std::vector<std::u16string>* lines);

}  // namespace tabra
