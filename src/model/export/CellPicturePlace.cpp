/*
 * Turns a cell's picture into a rectangle within its cell, for writers that place pictures as
 * drawings. placeCellPicture gathers the cell's area, the export size, the inset and the
 * alignments, then computes the corner from them. The edge functions take plain numbers, so other
 * exporters can use them with a rectangle of their own.
 */
#include "model/export/CellPicturePlace.h"

#include "model/export/CellPictureGeometry.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

int32_t cellPictureInset(const CellFormat& format)
{
    const uint32_t mode = getEffectivePictureSizeMode(format);
    // Half of the margin that the picture's size already leaves free, so a picture filling its
    // room keeps 1 unit at either edge.
    return mode == kSizeModeStretch || mode == kSizeModeTile ? 0 : 1;
}

int32_t cellPictureLeft(const core::Rect& cell, uint32_t alignment, int32_t width, int32_t inset)
{
    if (alignment == kAlignRight) return cell.right - inset - width;
    // The inset plays no part in centring: a picture 15 wide in a cell from 10 to 50 starts at 10
    // + 25 / 2 = 22.
    if (alignment == kAlignCenter) return cell.left + (cell.width() - width) / 2;
    return cell.left + inset;
}

int32_t cellPictureTop(const core::Rect& cell, uint32_t alignment, int32_t height, int32_t inset)
{
    if (alignment == kAlignTop) return cell.top + inset;
    if (alignment == kAlignMiddle) return cell.top + (cell.height() - height) / 2;
    // Whatever is neither top nor middle ends at the bottom, which is also the default of
    // exportPictureVerticalAlignment.
    return cell.bottom - inset - height;
}

CellPicturePlace placeCellPicture(CellPosition cell, const CellFormat& format, ITabraDocument& document,
                                  ITabraLayouter& layouter)
{
    CellPicturePlace place;
    core::Rect span;
    document.getCellSpanArea(span, cell.row, cell.column);
    // The device rectangle must be filled before the size is computed, as the size is fitted into
    // it and the corner is measured from it.
    layouter.areaRectInView(span, place.cell);
    place.size = getDrawingExportSize(cell, place.cell, format, document, layouter);
    place.inset = cellPictureInset(format);
    place.horizontal = exportPictureHorizontalAlignment(format);
    place.vertical = exportPictureVerticalAlignment(format);
    place.topLeft = {cellPictureLeft(place.cell, place.horizontal, place.size.cx, place.inset),
                     cellPictureTop(place.cell, place.vertical, place.size.cy, place.inset)};
    return place;
}

}  // namespace tabra
