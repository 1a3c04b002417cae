#pragma once
// Text laid out in a rectangle for graphics contexts: lines broken to the rectangle's width (at
// blanks, or inside a word wider than the width, when the format wraps) and at line feeds, each
// as high as the font's line, measured through the context.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Font.h"
#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

struct TextRectLine {
    int32_t width = 0;
    std::u16string text;
};

// Appends the lines of text to lines and answers their height; with a height limit of 0 or more
// no line is laid out that would start below it. The format's trimming shortens a line wider than
// the width when the format does not wrap, and the last line the height limit leaves room for,
// which then takes the rest of its paragraph; a trimmed line is the last. cut, when given, tells
// whether some of the text is not shown as it is. A text longer than kMaxLayoutTextLength raises
// core::IllegalArgumentException.
uint32_t layoutTextInRect(std::vector<TextRectLine>& lines, std::u16string_view text, int32_t width,
                          IGraphicsContext& context, const core::Y4LogFont& font, const GraphicsTextFormat& format,
                          int32_t heightLimit, bool* cut = nullptr);

// The line text trimmed to the width by the mode; whole when it fits or the mode is kTrimNone.
// wholeText is the text the line comes from, whose end the keep-end mode shows.
std::u16string trimmedLine(std::u16string_view line, std::u16string_view wholeText, int32_t width, int32_t mode,
                           const std::function<int32_t(std::u16string_view)>& measureWidth);

// Compatibility version up to which rotated texts are aligned the old way.
inline constexpr int32_t kRotatedOriginVersion = 80310;
// The start (x, y) of a line of lineWidth aligned in the rectangle by the format, for lines of
// totalHeight, and turned about the rectangle's top-left corner by the font's orientation: up to
// kRotatedOriginVersion a text at exactly 90 degrees swaps its offsets and only counter-clockwise
// orientations turn.
core::Point textOriginInRect(core::Point start, int32_t lineWidth, const core::Rect& rect, int32_t totalHeight,
                             const core::Y4LogFont& font, const GraphicsTextFormat& format, int32_t compatibilityVersion);

// What every context's measureTextInRect does with the characters: lays them out in the rectangle's
// width, moves its bottom to the text's height and answers the number of lines.
int32_t measureTextLinesInRect(IGraphicsContext& context, std::u16string_view characters, const core::Y4LogFont& font,
                               const GraphicsTextFormat& format, core::Rect& rect);
// What the raster and PDF contexts' drawTextInRect does: the text (its first maxLength characters
// when that is from 1 to below its length) laid out in the rectangle and each line drawn with the
// context's own drawText at its origin (textOriginInRect: aligned, and turned with the font).
void drawTextLinesInRect(IGraphicsContext& context, const std::u16string& text, int32_t maxLength,
                         const core::Rect& rect, const core::Y4LogFont& font, IGraphicsBrush& brush,
                         const GraphicsTextFormat& format, int32_t compatibilityVersion);

}  // namespace tabra
