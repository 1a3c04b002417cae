/*
 * Reduces a format's pattern fill to a comparable key and draws that key as picture bytes.
 * formatPatternTile stores only pool indexes, so no document is needed until
 * renderFormatPatternTile looks the colours up and calls the painter.
 */
#include "layout/render/FormatPatternTile.h"

#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/Picture.h"
#include "layout/render/IDrawingPainter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr uint32_t kNoFillPattern = 255;

core::Color poolColor(ITabraDocument& document, int64_t index)
{
    // Only negative indexes mean an absent colour; 0 is looked up in the pool like the rest.
    return index < 0 ? core::Color() : document.getColor(core::narrow<int32_t>(index));
}

}  // namespace

std::optional<FormatPatternTile> formatPatternTile(const CellFormat& format)
{
    uint32_t pattern = 0;
    if (!format.getProperty(kPropPattern, pattern) || pattern == 0 || pattern == kNoFillPattern) return std::nullopt;
    FormatPatternTile tile;
    tile.pattern = pattern;
    uint32_t index = 0;
    if (format.getProperty(kPropPatternColor, index)) tile.patternColor = index;
    if (format.getProperty(kPropBackColor, index)) tile.backColor = index;
    return tile;
}

std::vector<uint8_t> renderFormatPatternTile(IDrawingPainter& painter, ITabraDocument& document, const FormatPatternTile& tile)
{
    // The colour lookups run inside the try as well, so a core::Exception from them also yields no
    // bytes.
    try {
        core::Y4Picture picture;
        painter.renderPatternTile(picture, tile.pattern, poolColor(document, tile.patternColor), poolColor(document, tile.backColor));
        return picture.hasBytes() ? picture.bytes() : std::vector<uint8_t>();
    } catch (const core::Exception&) {
        return {};  // a pattern without a tile is filled plainly
    }
}

}  // namespace tabra
