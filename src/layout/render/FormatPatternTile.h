#pragma once
// The tile of a drawing format's fill pattern: the pattern and the pool colours it is drawn in,
// which tell one tile from another, and its PNG as a drawing painter draws it. Writers that
// store pictures keep one tile per key.
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace tabra {

class CellFormat;
struct IDrawingPainter;
struct ITabraDocument;

struct FormatPatternTile {
    uint32_t pattern = 0;
    // Pool indexes of the format's pattern and back colours; -1 for an absent one, which the
    // painter draws in the default pattern colour and the default back colour.
    int64_t patternColor = -1;
    int64_t backColor = -1;
    friend auto operator<=>(const FormatPatternTile&, const FormatPatternTile&) = default;
};

// The tile the format's fill asks for; none without a pattern, for pattern 0 and for 255 (no
// fill).
std::optional<FormatPatternTile> formatPatternTile(const CellFormat& format);

// The 8 x 8 PNG of the tile in its colours, drawn by a painter set to the document; empty when
// the painter draws none.
std::vector<uint8_t> renderFormatPatternTile(IDrawingPainter& painter, ITabraDocument& document, const FormatPatternTile& tile);

}  // namespace tabra
