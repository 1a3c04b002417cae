/*
 * Works out how large a cell's picture is exported and on which side of it the cell's text lies.
 * The size mode in force comes first, since the margin, the text position and both lengths depend
 * on it. The height is the cell's height less margin and reserved text, the width of a fitted
 * picture follows from that height, and getDrawingExportSize then corrects the height if the width
 * was cut. The stored alignments decide the text position only where the format gives none of its
 * own.
 */
#include "model/export/CellPictureGeometry.h"

#include <algorithm>
#include <optional>

#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellTextHeight.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/UnitScale.h"
#include "model/pool/CellPictureImage.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The room left around a picture, device units; none around a stretched or tiled one.
constexpr int32_t kPictureMargin = 2;

// The 2 units are the sum for both opposite edges, so they are taken once from the width and once
// from the height; cellPictureInset gives the matching 1 unit at a single edge.
int32_t pictureMargin(uint32_t mode)
{
    return mode == kSizeModeStretch || mode == kSizeModeTile ? 0 : kPictureMargin;
}

// The natural size of the format's picture; nothing when the format names no pool picture.
std::optional<core::Size> cellPictureImage(ITabraDocument& document, const CellFormat& format)
{
    uint32_t index = 0;
    // Index 0 counts as no picture, and an index the pool does not know is turned away here,
    // before the image's size is asked for.
    if (!format.getProperty(kPropPicIndex, index) || index == 0 || !document.getPicture(index)) return std::nullopt;
    return cellPictureImageSize(document, format);
}

// The height the text above or below a fitted picture keeps for itself, device units.
int32_t reservedTextHeight(CellPosition cell, const CellFormat& format, ITabraDocument& document,
                           ITabraLayouter& layouter)
{
    FormatPairView view;
    // A cell without a record, or with a record that holds no text, needs no room beside the
    // picture.
    if (!document.findCell(cell.row, cell.column, view) || !view.first() || !view.first()->hasProperty(ContentRecord::kText))
        return 0;
    const uint32_t position = getEffectiveTextPosition(format);
    if (position != kTextAbove && position != kTextBelow) return 0;
    const uint32_t vertical = exportPictureVerticalAlignment(format);
    // No room is kept when the picture is aligned to the very edge its text is on. Only a stored
    // position leads here: the positions derived from the alignments put the text below a top
    // picture and above a bottom one.
    if ((vertical == kAlignTop && position == kTextAbove) || (vertical == kAlignBottom && position == kTextBelow)) return 0;
    if (getEffectivePictureSizeMode(format) != kSizeModeFit) return 0;
    // A row of a set height gives the text no room of its own.
    int64_t* rowFormat = nullptr;
    if (document.findRow(cell.row, rowFormat)) {
        uint32_t height = 0;
        if (document.getFormat(static_cast<uint64_t>(*rowFormat))->getProperty(kPropHeight, height) && height > 0) return 0;
    }
    const ZoomScale* metrics = layouter.getMetrics();
    if (!metrics) return 0;
    // getCellTextHeight answers in document units, while the caller subtracts from a device
    // rectangle, so the height is converted first.
    const int32_t text = UnitScale::mulDiv28800(*metrics, getCellTextHeight(cell, format, document, layouter));
    // A middle picture is centred in the whole cell, so the text's height must be free on both
    // sides. With text 15 high in a cell of 100, 30 is reserved and 2 is margin: the picture gets
    // 68, and centring leaves 16 above and below it.
    return vertical == kAlignMiddle ? 2 * text : text;
}

// For a fitted picture this is the room and not yet the final height: a cell 40 high with 15
// reserved gives 40 - 2 - 15 = 23 whatever the image measures. Margin and reserve can exceed a low
// cell, hence the floor at 0.
int32_t pictureHeightOf(const core::Rect& cell, CellPosition position, const CellFormat& format, core::Size image,
                        ITabraDocument& document, ITabraLayouter& layouter)
{
    const uint32_t mode = getEffectivePictureSizeMode(format);
    const int32_t margin = pictureMargin(mode);
    const int32_t reserve = reservedTextHeight(position, format, document, layouter);
    const int32_t available = std::max(0, cell.height() - margin - reserve);
    switch (mode) {
    case kSizeModeNatural:
    case kSizeModeNaturalOrFit:
        // A natural-size picture is cut to the room, never enlarged: an image 50 high stays 50 in
        // a room of 68 and becomes 23 in a room of 23.
        return std::min(image.cy, available);
    case kSizeModeTextLine: {
        IMeasureContext* measure = layouter.getMeasureContext();
        // A font height of 16 gives a picture 16 - 2 - 1 = 13 high. Without a measure context the
        // line is 0 and so is the picture's height.
        const int32_t line = measure ? measure->getFontHeight(exportCellFont(document, format)) : 0;
        return std::min(available, std::max(0, line - margin - 1));
    }
    default:
        // Fitted, stretched and tiled pictures take all the room. For the last two, margin and
        // reserve are both 0, so that is the full cell height.
        return available;
    }
}

int32_t pictureWidthOf(const core::Rect& cell, CellPosition position, const CellFormat& format, core::Size image,
                       ITabraDocument& document, ITabraLayouter& layouter)
{
    const uint32_t mode = getEffectivePictureSizeMode(format);
    const int32_t room = cell.width() - pictureMargin(mode);
    switch (mode) {
    case kSizeModeNatural:
    case kSizeModeNaturalOrFit:
        return std::min(room, image.cx);
    case kSizeModeFit:
    case kSizeModeTextLine: {
        // An image without height has no proportions to scale by.
        if (image.cy == 0) return 0;
        // The width follows from the height in the image's proportions: an image of 200 by 100 at
        // height 23 becomes 46 wide, then is limited to the room. In that last case height and
        // width no longer match, which getDrawingExportSize puts right.
        const int32_t height = pictureHeightOf(cell, position, format, image, document, layouter);
        return std::min(room, core::MulDiv(image.cx, height, image.cy));
    }
    case kSizeModeStretch:
    case kSizeModeTile:
        return cell.width();
    default:
        return 0;
    }
}

}  // namespace

// Each reading of a stored mode must pass through here, because the rest of the code compares with
// the merged codes only. Below the merging version a legacy code comes back unchanged.
uint32_t effectivePictureSizeMode(uint32_t mode)
{
    if (getCompatibilityVersion() >= kMergedSizeModesVersion) {
        if (mode == kSizeModeLegacyNatural) return kSizeModeNatural;
        if (mode == kSizeModeLegacyNaturalOrFit) return kSizeModeNaturalOrFit;
    }
    return mode;
}

uint32_t getEffectivePictureSizeMode(const CellFormat& format)
{
    return effectivePictureSizeMode(format.propertyOr(kPropPictureSizeMode, kSizeModeFit));
}

uint32_t getDrawingPictureSizeMode(const DrawingItem& drawing)
{
    return effectivePictureSizeMode(drawing.getPictureSizeMode());
}

uint32_t exportPictureHorizontalAlignment(const CellFormat& format)
{
    const uint32_t value = format.propertyOr(kPropPicHorizontalAlignment, kAlignLeft);
    // Folding automatic into left lets callers compare with kAlignLeft alone, as
    // getEffectiveTextPosition does.
    return value == kAlignAutomatic ? static_cast<uint32_t>(kAlignLeft) : value;
}

uint32_t exportPictureVerticalAlignment(const CellFormat& format)
{
    return format.propertyOr(kPropPicVerticalAlignment, kAlignBottom);
}

uint32_t getEffectiveTextPosition(const CellFormat& format)
{
    const uint32_t mode = getEffectivePictureSizeMode(format);
    // Tested before the stored position, which therefore has no effect on a stretched or tiled
    // picture: it fills the cell and leaves no free side.
    if (mode == kSizeModeStretch || mode == kSizeModeTile) return kTextOverPicture;
    uint32_t stored = 0;
    if (format.getProperty(kPropTextPosition, stored) && stored != kTextPositionFromAlignment) return stored;
    // The horizontal alignment wins: a picture at the left and top has its text on the right, not
    // below. The vertical one counts only when the picture is neither left nor right, and a
    // picture centred both ways has its text over it.
    const uint32_t horizontal = exportPictureHorizontalAlignment(format);
    if (horizontal == kAlignLeft) return kTextRight;
    if (horizontal == kAlignRight) return kTextLeft;
    const uint32_t vertical = exportPictureVerticalAlignment(format);
    if (vertical == kAlignTop) return kTextBelow;
    if (vertical == kAlignBottom) return kTextAbove;
    return kTextOverPicture;
}

int32_t getCellPictureHeight(const core::Rect& cell, CellPosition position, const CellFormat& format,
                             ITabraDocument& document, ITabraLayouter& layouter)
{
    const std::optional<core::Size> image = cellPictureImage(document, format);
    return image ? pictureHeightOf(cell, position, format, *image, document, layouter) : 0;
}

int32_t getCellPictureWidth(const core::Rect& cell, CellPosition position, const CellFormat& format,
                            ITabraDocument& document, ITabraLayouter& layouter)
{
    const std::optional<core::Size> image = cellPictureImage(document, format);
    return image ? pictureWidthOf(cell, position, format, *image, document, layouter) : 0;
}

core::Size getDrawingExportSize(CellPosition position, const core::Rect& cell, const CellFormat& format,
                                ITabraDocument& document, ITabraLayouter& layouter)
{
    const std::optional<core::Size> image = cellPictureImage(document, format);
    // Without a pool picture the size is empty, so callers need no separate test for one.
    if (!image) return {};
    core::Size size{pictureWidthOf(cell, position, format, *image, document, layouter),
                    pictureHeightOf(cell, position, format, *image, document, layouter)};
    // A fitted picture keeps the image's proportions; an image without width has none.
    const bool fitted = !format.hasProperty(kPropPictureSizeMode) || getEffectivePictureSizeMode(format) == kSizeModeFit;
    // The width is kept and the height follows it. An image of 200 by 100 in a cell 30 wide and
    // 102 high starts as 28 by 100 and ends as 28 * 100 / 200 = 14 high. The cross products
    // compare proportions without rounding, in 64 bits so that they cannot overflow.
    if (fitted && image->cx != 0 && int64_t{size.cx} * image->cy != int64_t{size.cy} * image->cx)
        size.cy = core::MulDiv(size.cx, image->cy, image->cx);
    return size;
}

}  // namespace tabra
