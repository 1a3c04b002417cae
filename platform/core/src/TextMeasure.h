#pragma once
// Font metrics and text widths of log fonts (the forms core/Graphics.h describes), in pixels.
#include <cstdint>
#include <string_view>

#include "core/Font.h"
#include "core/Graphics.h"

namespace core::detail {

// The point size of a log-font height or a font's size word: above 0 tenths of a point, below 0
// pixels at 96 dots per inch, 0 the default 10 pt.
double points_of_height(int32_t height);
// The em height in pixels of a point size at a resolution and a percentage, rounded, from 1 to
// kMaxFontPixelSize.
int32_t pixels_of_points(double points, int32_t resolution, int32_t percent);

// The em height in pixels the log font is measured at (a negative height is taken as it is,
// others at 96 dots per inch), from 1 to kMaxFontPixelSize.
int32_t em_pixels(const Y4LogFont& font);

FontMetrics measure_font_metrics(const Y4LogFont& font);

// The advance width of a line of text: HarfBuzz shaping of the face at em_pixels, advances whole
// pixels glyph by glyph. Characters the face lacks are shaped in a face that has them. The widths
// of short texts measured last on the thread are kept (TextWidthCache.h).
int32_t measure_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning);

}  // namespace core::detail
