#pragma once
// Text laid out in a rectangle for graphics contexts: lines broken to the rectangle's width (at
// blanks, or inside a word wider than the width, when the format wraps) and at line feeds, each
// as high as the font's line, measured through the context.
#include <cstdint>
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
// no line is laid out that would start below it. A text longer than kMaxLayoutTextLength raises
// core::IllegalArgumentException.
uint32_t layoutTextInRect(std::vector<TextRectLine>& lines, std::u16string_view text, int32_t width,
                          IGraphicsContext& context, const core::Y4LogFont& font, const GraphicsTextFormat& format,
                          int32_t heightLimit);

// The top-left corner of the line box of lines[index] in the rectangle: aligned by the format
// horizontally by the line's width and vertically by the height of all lines, lines lineHeight apart.
core::Point textLineOrigin(const TextRectLine& line, size_t index, const core::Rect& rect, uint32_t textHeight,
                           int32_t lineHeight, const GraphicsTextFormat& format);

// What every context's drawTextInRect does: the text (its first maxLength characters when that is
// from 1 to below its length) laid out in the rectangle and each line drawn with the context's
// own drawText at its aligned origin.
// What every context's measureTextInRect does with the characters: lays them out in the rectangle's
// width, moves its bottom to the text's height and answers the number of lines.
int32_t measureTextLinesInRect(IGraphicsContext& context, std::u16string_view characters, const core::Y4LogFont& font,
                               const GraphicsTextFormat& format, core::Rect& rect);
void drawTextLinesInRect(IGraphicsContext& context, const std::u16string& text, int32_t maxLength,
                         const core::Rect& rect, const core::Y4LogFont& font, IGraphicsBrush& brush,
                         const GraphicsTextFormat& format);

}  // namespace tabra
