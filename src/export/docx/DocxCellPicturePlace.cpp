/*
 * Computes where a cell's picture goes and which part of the cell is left for its text. The place
 * comes out in device units and is the input for the text box, which is in points, so both are
 * derived from the same edges. Horizontal lengths carry the table's scale, vertical ones do not.
 */
#include "export/docx/DocxCellPicturePlace.h"

#include <algorithm>
#include <cmath>

#include "model/export/CellPictureGeometry.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellPictureCodes.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

CellPicturePlace placeInCell(const core::Rect& cell, const core::Size& size, const CellFormat& format, float scale)
{
    CellPicturePlace place;
    // The export size loses two units before scaling: 102 at scale 0.5 gives 50. Sizes of 2 and
    // less end as 0, which writeCellPicture takes as nothing to show.
    place.width = static_cast<int64_t>(std::trunc(static_cast<float>(std::max(0, size.cx - 2)) * scale));
    place.height = std::max(0, size.cy - 2);
    place.cellWidth = static_cast<int64_t>(std::trunc(static_cast<float>(cell.right - cell.left) * scale));
    place.cellHeight = cell.bottom - cell.top;
    const uint32_t mode = getEffectivePictureSizeMode(format);
    const int64_t margin = mode == kSizeModeStretch || mode == kSizeModeTile ? 0 : 1;
    switch (exportPictureHorizontalAlignment(format)) {
    case kAlignRight: place.left = place.cellWidth - place.width - margin; break;
    case kAlignCenter: place.left = (place.cellWidth - place.width) / 2; break;
    default: place.left = margin; break;
    }
    switch (exportPictureVerticalAlignment(format)) {
    case kAlignTop: place.top = margin; break;
    case kAlignMiddle: place.top = (place.cellHeight - place.height) / 2; break;
    default: place.top = place.cellHeight - place.height - margin; break;
    }
    // A picture larger than its cell would start outside it, a centred one of 80 in 50 at -15; it
    // is held at the edge and runs over the far side instead.
    place.left = std::max<int64_t>(0, place.left);
    place.top = std::max<int64_t>(0, place.top);
    return place;
}

TextBoxRect textBoxBeside(const CellPicturePlace& place, const CellFormat& format, const ZoomScale& metrics)
{
    // Rounds down: 100 units at 96 per inch give 75 points. A resolution of 0 counts as 1, which
    // avoids a division by zero.
    const auto points = [](int64_t device, int32_t resolution) { return device * 72 / std::max(1, resolution); };
    const int32_t x = metrics.horizontalResolution;
    const int32_t y = metrics.verticalResolution;
    const int64_t width = points(place.cellWidth, x);
    const int64_t height = points(place.cellHeight, y);
    const int64_t left = points(place.left, x);
    // Converted as a sum, since rounding the parts separately can lose a point: at 96 per inch, 1
    // + 2 units give 2, but 0 + 1 apart.
    const int64_t right = points(place.left + place.width, x);
    const int64_t top = points(place.top, y);
    const int64_t bottom = points(place.top + place.height, y);
    // A picture that fills its side leaves the text no room there.
    switch (getEffectiveTextPosition(format)) {
    case kTextLeft: return {0, 0, left, height};
    case kTextRight: return {right, 0, std::max<int64_t>(0, width - right), height};
    case kTextAbove: return {0, 0, width, top};
    case kTextBelow: return {0, bottom, width, std::max<int64_t>(0, height - bottom)};
    default: return {0, 0, width, height};
    }
}

bool isTiledPicture(const CellFormat& format) { return getEffectivePictureSizeMode(format) == kSizeModeTile; }

}  // namespace tabra
