/*
 * Decides whether a cell's text must leave the cell because its picture is in the way. Cheap tests
 * on the record, the format and the alignments settle most of the question; only text that runs
 * toward the picture is laid out and measured. That measuring uses the same picture size and left
 * edge as the export, so the answer agrees with where the picture is put.
 */
#include "model/export/CellTextBox.h"

#include <string>

#include "core/Com.h"
#include "model/content/FormatPairView.h"
#include "model/export/CellPictureGeometry.h"
#include "model/export/CellPicturePlace.h"
#include "model/export/CellTextHeight.h"
#include "model/export/EffectiveCellFormat.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

namespace {

constexpr uint32_t kPlacementWrap = 3;

}  // namespace

bool cellTextNeedsTextBox(int32_t row, int32_t column, ITabraDocument& document, ITabraLayouter& layouter)
{
    FormatPairView view;
    if (!document.findCell(row, column, view) || !view.first()) return false;
    CellFormat format;
    getEffectiveCellFormat(format, row, column, document);
    // The picture is looked for in the effective format, the text in the cell's own record;
    // without both there is nothing to collide.
    if (!format.hasProperty(kPropPicIndex) || !view.first()->hasProperty(ContentRecord::kText)) return false;

    const uint32_t position = getEffectiveTextPosition(format);
    // Text over the picture needs a box whatever its width, so nothing is measured.
    if (position == kTextOverPicture) return true;
    // Only text aligned toward a picture that is not on its side can run into the picture.
    const uint32_t picture = exportPictureHorizontalAlignment(format);
    const uint32_t alignment = format.propertyOr(kPropHorizontalAlignment, kAlignLeft);
    // The text lies left of a picture that is centred or at the right, and starts at the cell's
    // left edge, so a long text grows into the picture. The next line is the mirror case.
    const bool leftward = position == kTextLeft && alignment == kAlignLeft && picture != kAlignLeft;
    const bool rightward = position == kTextRight && alignment == kAlignRight && picture != kAlignRight;
    if (!leftward && !rightward) return false;

    const int32_t margin = cellPictureInset(format);
    const core::Rect cell = layouter.getCellRectInView(row, column);
    // The position is built with the column first, unlike this function's own parameters.
    const core::Size size = getDrawingExportSize({column, row}, cell, format, document, layouter);
    const int32_t left = cellPictureLeft(cell, picture, size.cx, margin);
    core::Rect room = cell;
    // The room ends one inset before the picture: in a cell from 0 to 100, a picture 30 wide at
    // the right starts at 69, so the text has 0 to 68.
    if (leftward) room.right = left - margin;
    else room.left = left + size.cx + margin;

    IMeasureContext* measure = layouter.getMeasureContext();
    // Without a measure context the width cannot be known, and the text stays in the cell.
    if (!measure) return false;
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getText(text, *view.first());
    // Pairs the cell's record with the effective format, so the alignment is taken from the format
    // that was tested above.
    const FormatPairView shown(view.first(), &format);
    const core::Rect laid = measure->layoutText(
        text, room, exportCellFont(document, format),
        static_cast<int32_t>(document.getEffectiveHorizontalAlignment(shown, false)),
        static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0)),
        format.propertyOr(kPropTextPlacement, 0) != kPlacementWrap,
        static_cast<int32_t>(format.propertyOr(kPropIndent, 0)));
    // Text exactly as wide as the room still fits: with a room of 68, a width of 68 stays in the
    // cell and 69 needs the box.
    return laid.width() > room.width();
}

}  // namespace tabra
