/*
 * Reads a cell format's picture settings and decides on which side of the picture the text goes.
 * textPositionOf builds on the two alignment functions, so their defaults reach the text as well:
 * a format with none of these properties, its picture neither stretched nor tiled, gives
 * kTextRight.
 */
#include "layout/layouter/CellPicturePlacement.h"

#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"

namespace tabra {

uint32_t pictureHorizontalAlignmentOf(const CellFormat& format)
{
    const uint32_t value = format.propertyOr(kPropPicHorizontalAlignment, kAlignLeft);
    // A stored value other than right or centre reads as left, while the vertical alignment is
    // passed on as stored.
    return value == kAlignRight || value == kAlignCenter ? value : kAlignLeft;
}

uint32_t pictureVerticalAlignmentOf(const CellFormat& format)
{
    return format.propertyOr(kPropPicVerticalAlignment, kAlignBottom);
}

uint32_t textPositionOf(const CellFormat& format, uint32_t sizeMode)
{
    if (sizeMode == kSizeModeStretch || sizeMode == kSizeModeTile) return kTextOverPicture;
    uint32_t position = 0;
    if (format.getProperty(kPropTextPosition, position) && position != kTextPositionFromAlignment) return position;
    const uint32_t horizontal = pictureHorizontalAlignmentOf(format);
    if (horizontal == kAlignLeft) return kTextRight;
    if (horizontal == kAlignRight) return kTextLeft;
    // Only a centred picture gets here; a vertical value other than top or bottom leaves no free
    // side, so the text goes over the picture.
    const uint32_t vertical = pictureVerticalAlignmentOf(format);
    if (vertical == kAlignTop) return kTextBelow;
    if (vertical == kAlignBottom) return kTextAbove;
    return kTextOverPicture;
}

}  // namespace tabra
