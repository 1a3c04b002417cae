#pragma once
// Font sizes as the CSS writer puts them on a page: the enlargement of the web-client form and
// pixel heights at the writer's zoom.
#include <cstdint>

namespace tabra::html {

// 1.25 for the enlarged interface variants (8, 16 and 32) unless font scaling is off, else 1.
double enlargementFactor(int32_t interfaceVariant, bool noFontScaling) noexcept;

// A font size enlarged by factor as a log-font height: a size of 1 or more (tenths of a point)
// becomes the negative pixel height at 96 dots per inch, a size of 0 or less (pixels already) is
// multiplied and truncated.
int32_t scaledFontHeight(int32_t size, double factor) noexcept;

// The pixel height of a font at a zoom: as a log-font height and as a possibly fractional size.
struct FontPixelHeight {
    int32_t height = 0;
    double size = 0;
};

// size: tenths of a point when 1 or more, pixels when below 1.
FontPixelHeight fontPixelHeight(int32_t size, double factor, int32_t zoomPercent) noexcept;

}  // namespace tabra::html
