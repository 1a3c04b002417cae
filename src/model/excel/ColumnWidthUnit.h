#pragma once
// The unit of a workbook's column widths, the width of "0" in its default font, and the
// conversion of such widths into the document's eighths of a character.
#include <cstdint>
#include <optional>

#include "model/measure/ZoomScale.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {

// The width where the font cannot be measured: that of "0" in an 11-point sans-serif font.
inline constexpr double kFallbackZeroCharWidth = 7;
// The widest column, in characters.
inline constexpr double kMaxColumnWidthCharacters = 255;

struct ColumnWidthUnit {
    double zeroCharWidth = kFallbackZeroCharWidth;  // pixels at 96 dpi of "0" in the default font
    // The metrics record of a 96-dpi measuring context, which turns pixels into eighths of a
    // character the way the layouter turns them back.
    ZoomScale metrics;
};

// The unit of the document's pool font. Faces whose digits are known (the Office faces and their
// metric-compatible twins) have the width of their digits at the font's size, whichever face the
// machine shows them with; other faces are measured. Without a font, or where nothing can be
// measured, the width is kFallbackZeroCharWidth; without a measuring context the metrics are
// those of the device-independent mode at 96 dpi.
ColumnWidthUnit measureColumnWidthUnit(ITabraDocument& document, std::optional<int32_t> fontIndex);

// Width of a column in eighths of a character from its width in characters of the unit's "0":
// the whole pixels at 96 dpi that the width stands for (a width truncated from whole pixels gives
// them back), converted through the unit's metrics record; 0 for a width that is not positive,
// at most 255 characters.
int32_t columnWidthFromCharacters(double width, const ColumnWidthUnit& unit);

}  // namespace tabra::excel
