/*
 * Replaces the partial outline of a rectangle or text drawing with separate line drawings.
 * splitDrawingBorders reads the side bits from the drawing's format, stops at once when the
 * outline is complete, and otherwise has makeBorderLine build a line for each set bit. The source
 * drawing is only read; the lines go to the end of out.
 */
#include "model/export/DrawingBorderLines.h"

#include <utility>

#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr uint32_t kAllSides = kDrawingSideLeft | kDrawingSideTop | kDrawingSideRight | kDrawingSideBottom;
// A drawing's format keeps the sides it draws (kDrawingSide bits) in its right-border property;
// a format without it draws every side.
constexpr uint32_t kAbsentSides = 0xFF;

}  // namespace

core::ComPtr<DrawingItem> makeBorderLine(const DrawingItem& drawing, DrawingSide side, ITabraDocument& document)
{
    core::ComPtr<DrawingItem> line = DrawingItem::create();
    if (!line) return line;
    line->initialize(&document, kLineDrawing);
    line->getContent().setFormatIndex(drawing.getContent().getFormatIndex());
    const CellArea anchor = drawing.getAnchor();
    const CellCorner topLeft = anchor.first;
    const CellCorner bottomRight = anchor.second;
    // The two other corners are mixed from the given ones, cell and offset together: for an anchor
    // from column 1, row 2 to column 4, row 6 the top-right corner is column 4, row 2.
    const CellCorner topRight{bottomRight.column, topLeft.row, bottomRight.columnOffset, topLeft.rowOffset};
    const CellCorner bottomLeft{topLeft.column, bottomRight.row, topLeft.columnOffset, bottomRight.rowOffset};
    switch (side) {
    case kDrawingSideTop: line->setAnchor({topLeft, topRight}); break;
    case kDrawingSideLeft: line->setAnchor({topLeft, bottomLeft}); break;
    case kDrawingSideRight: line->setAnchor({topRight, bottomRight}); break;
    case kDrawingSideBottom: line->setAnchor({bottomLeft, bottomRight}); break;
    }
    return line;
}

void splitDrawingBorders(const DrawingItem& drawing, std::vector<core::ComPtr<DrawingItem>>& out,
                         ITabraDocument& document)
{
    const uint32_t kind = drawing.getDrawingType();
    if (kind != kRectangleDrawing && kind != kTextDrawing) return;
    uint32_t sides = kAbsentSides;
    document.getFormat(drawing.getContent().getFormatIndex())->getProperty(kPropRightBorder, sides);
    // Tested through the mask, so bits above the four sides don't matter, and the preset 0xFF of
    // an absent property ends here too. A value of 5 goes on and gives a left and a right line; 0
    // gives none.
    if ((sides & kAllSides) == kAllSides) return;
    for (const DrawingSide side : {kDrawingSideTop, kDrawingSideLeft, kDrawingSideRight, kDrawingSideBottom}) {
        if (!(sides & side)) continue;
        if (core::ComPtr<DrawingItem> line = makeBorderLine(drawing, side, document)) out.push_back(std::move(line));
    }
}

}  // namespace tabra
