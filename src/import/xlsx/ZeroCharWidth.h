#pragma once
// The width of "0" in a workbook's default font, the unit in which the workbook gives its column
// widths.
#include <cstdint>

namespace tabra {
struct ITabraDocument;
}

namespace tabra::xlsx {

// The width where the font cannot be measured: that of "0" in an 11-point sans-serif font.
inline constexpr double kFallbackZeroCharWidth = 7;

// Whole pixels at 96 dpi of "0" in the document's pool font; kFallbackZeroCharWidth when the
// platform measures nothing.
double measureZeroCharWidth(ITabraDocument& document, int32_t fontIndex);

}  // namespace tabra::xlsx
