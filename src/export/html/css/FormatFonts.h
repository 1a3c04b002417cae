#pragma once
// The fonts of cell formats as the CSS writer measures and writes them.
#include <cstdint>

#include "core/Font.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::html {

// The component's default font with the format's font applied, its style item resolved against
// the document's style design and a relative font made absolute. A non-zero sizeOverride (tenths
// of a point, or pixels when negative) replaces the default font's size first.
core::Font formatFont(ITabraDocument& document, const CellFormat& format, int32_t sizeOverride = 0);

// formatFont with its height enlarged by factor and turned into pixels (scaledFontHeight).
core::Font scaledFormatFont(ITabraDocument& document, const CellFormat& format, double factor,
                            int32_t sizeOverride = 0);

// Whether the font the format carries (none: false) is underlined or struck out.
bool hasTextDecoration(ITabraDocument& document, const CellFormat& format);

// The component's default font with the format's font applied; a non-zero text orientation
// becomes the font's escapement and orientation, with output precision 7 and the escapement
// attribute set.
core::Font cellFontWithOrientation(ITabraDocument& document, const CellFormat& format);

}  // namespace tabra::html
