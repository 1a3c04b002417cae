#pragma once
// SVG text elements: escaping, the font style of a text and the element at its baseline, turned
// by the font's orientation and mirrored for right-to-left drawings.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Font.h"
#include "core/Geometry.h"

namespace tabra {
class SVGGraphicsContext;
}

namespace tabra::svg {

// The XML escapes of < > & " ' and carriage returns; everything else, line feeds included, as it is.
void escapeText(std::u16string_view text, std::u16string& out);
std::u16string escapedText(std::u16string_view text);

// The text element (its first maxLength units when maxLength is from 0 to below its length) with
// its baseline at (x, y); a mirrored text is placed and drawn mirrored in the rectangle.
std::u16string writeText(std::u16string_view text, int32_t maxLength, int32_t x, int32_t y, const core::Y4LogFont& font,
                         uint32_t color, SVGGraphicsContext& context, const core::Rect& rect, bool mirrored);

// Family, size, colour, weight, slant and decoration of the font, as attributes or CSS
// declarations; the family is one quoted CSS string, safe in either.
void fontStyle(SVGGraphicsContext& context, const core::Y4LogFont& font, uint32_t color, std::u16string& out,
               bool styleForm);

}  // namespace tabra::svg
