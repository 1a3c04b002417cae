#pragma once
// The fonts of cell formats as the CSS writer measures and writes them.
#include <cstdint>
#include <vector>

#include "core/Font.h"
#include "core/Graphics.h"
#include "export/html/css/TextPaddings.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::html {

// The font's style item resolved against the document's style design; a relative font made absolute.
void makeAbsolute(ITabraDocument& document, core::Font& font);

// The component's default font with the format's font applied, its style item resolved against
// the document's style design and a relative font made absolute. A non-zero sizeOverride (tenths
// of a point, or pixels when negative) replaces the default font's size first.
core::Font formatFont(ITabraDocument& document, const CellFormat& format, int32_t sizeOverride = 0);

// formatFont with its height enlarged by factor and turned into pixels (scaledFontHeight).
core::Font scaledFormatFont(ITabraDocument& document, const CellFormat& format, double factor,
                            int32_t sizeOverride = 0);

// Whether the font the format carries (none: false) is underlined or struck out.
bool hasTextDecoration(ITabraDocument& document, const CellFormat& format);

// hasTextDecoration of the fonts of the document's pool, found once: threads that write rows at
// once only read them.
class PoolTextDecorations {
public:
    PoolTextDecorations() = default;
    explicit PoolTextDecorations(ITabraDocument& document);
    bool of(ITabraDocument& document, const CellFormat& format) const;

private:
    std::vector<bool> decorated_;
};

// The component's default font with the format's font applied; a non-zero text orientation
// becomes the font's escapement and orientation, with output precision 7 and the escapement
// attribute set.
core::Font cellFontWithOrientation(ITabraDocument& document, const CellFormat& format);

class FormatFontCache;

// The text paddings of a cell of the row: from the average character width of the format's
// scaled font, with the document's indent levels where the format has an indent.
TextPaddings cellTextPaddings(FormatFontCache& fonts, const CellFormat& format, int32_t row, double factor);

}  // namespace tabra::html
