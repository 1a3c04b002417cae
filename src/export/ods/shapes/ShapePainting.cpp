/*
 * Uses the sheet's painter to fill an entry's pattern tile or its picture, then sets the matching
 * flag and file name. Without a painter both functions leave the entry as it was.
 */
#include "export/ods/shapes/ShapePainting.h"

#include "export/ods/shapes/ShapeColors.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/shapes/ShapeNames.h"
#include "export/ods/sheet/SheetData.h"
#include "layout/render/IDrawingPainter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::ods {

namespace {

constexpr int32_t kDefaultPatternColorItem = -3;
// Patterns 0 (none) and 255 (no fill) have no tile.
constexpr uint32_t kLastTiledPattern = 254;

}  // namespace

void addPatternTile(ShapeEntry& entry, SheetData& sheet, const CellFormat* format)
{
    uint32_t pattern = 0;
    // A format without the property, and a pattern outside 1 to 254, likewise add nothing.
    if (!format || !format->getProperty(kPropPattern, pattern) || pattern < 1 || pattern > kLastTiledPattern || !sheet.painter)
        return;
    ITabraDocument& document = *sheet.document;
    // A missing back colour is passed on as a default Color, whereas a missing pattern colour
    // falls back to a style item.
    const core::Color back = colorProperty(document, format, kPropBackColor, core::Color());
    const core::Color patternColor =
        colorProperty(document, format, kPropPatternColor, core::Color(core::CompositeID(kDefaultPatternColorItem)));
    sheet.painter->renderPatternTile(entry.patternPicture, pattern, patternColor, back);
    entry.hasPattern = true;
    entry.patternFileName = numberedName(u"pattern", entry.id, u".png");
}

void renderDrawingPicture(ShapeEntry& entry, SheetData& sheet)
{
    if (!sheet.painter) return;
    const core::Rect rect = sheet.layouter->anchorRectToViewRect(anchorsOf(entry.drawing->getAnchor()), false);
    sheet.painter->renderDrawingToPicture(entry.picture, *entry.drawing, rect, true, rect, nullptr, 0);
    // Comes after painting, so hasPicture is set only once the painter has run.
    namePicture(entry);
}

}  // namespace tabra::ods
