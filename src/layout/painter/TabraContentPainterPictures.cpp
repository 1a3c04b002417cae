// Pictures of the paint pass: the picture a cell's format carries, placed in the cell by its size
// mode and alignments with the cell's text moved aside for it, and the background picture tiled
// under the cells.
#include <algorithm>

#include "core/Narrow.h"
#include "layout/painter/PainterLimits.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/services/TraceEvent.h"

#include "image/PictureImage.h"

namespace tabra {

namespace {

// Picture size modes that give the picture the whole cell.
constexpr uint32_t kSizeStretch = 1;
// Unlike modes 1 and 3 this one gets its size from placePicture, and it is the one mode in which
// placeCellPicture keeps room for text above or below.
constexpr uint32_t kSizeProportionalWithText = 2;
constexpr uint32_t kSizeWholeCell = 3;
// Where the text of a cell with a picture goes.
enum TextPosition : uint32_t { kTextLeft = 0, kTextRight = 1, kTextAbove = 2, kTextBelow = 3, kTextOver = 4 };

}  // namespace

// Both the painting of the picture and the placing of the text call this, so they agree on where
// the picture lies. It needs target_ to be set. No picture property, no stored picture, no
// services or an error image all give an empty result, and the cell is then treated as one without
// a picture.
std::optional<TabraContentPainter::CellPicturePlace> TabraContentPainter::placeCellPicture(
    const core::Rect& cellRect, const core::Font& font, const CellFormat& format, const ContentRecord& content,
    bool autoHeight)
{
    uint32_t index = 0;
    if (!format.getProperty(kPropPicIndex, index)) return std::nullopt;
    const core::ComPtr<PictureHolder> holder = document_->getPicture(index);
    IComponentServices* services = getTabraEnvironment();
    if (!holder || !holder->picture() || !services) return std::nullopt;
    const core::ComPtr<image::IPictureImage> image =
        services->getPictureImage(*holder->picture(), document_->getPictureContext().get(), pictureFlag_);
    if (!image || image->isErrorImage()) return std::nullopt;

    ITabraLayouter& layouter = *target_->getLayouter();
    const uint32_t sizeMode = layouter.getPictureSizeMode(format);
    CellPicturePlace place;
    place.margin = layouter.getFrameWidth(sizeMode);
    place.image = image;
    const uint32_t horizontal = layouter.getPictureHorizontalAlignment(format);
    const uint32_t vertical = layouter.getPictureVerticalAlignment(format);
    // The two modes that take the whole cell keep this size; the others are reduced below.
    core::Size size{cellRect.width(), cellRect.height()};
    if (sizeMode != kSizeStretch && sizeMode != kSizeWholeCell) {
        const uint32_t position = layouter.getTextPosition(format);
        if ((position == kTextAbove || position == kTextBelow) && content.hasProperty(ContentRecord::kText) &&
            !layouter.isTextOnPictureSide(format) && sizeMode == kSizeProportionalWithText && autoHeight) {
            // The text keeps its own height above or below the picture.
            target_->selectFont(font, 0, false, nullptr);
            uint32_t alignment = 0;
            format.getProperty(kPropHorizontalAlignment, alignment);
            const int32_t text = layoutText(getCellText(content, format), cellRect, int32_t(alignment), 0, true,
                                            position == kTextBelow, nullptr, 0)
                                     .height();
            // A centred picture has equal gaps on both sides, so the text height is taken off
            // twice. In a cell 100 high with text 20 high the picture gets 60 and lies from 20 to
            // 80, leaving 20 for the text; with another alignment it gets 80. Text taller than the
            // cell leaves 0, not a negative height.
            size.cy = std::max(0, size.cy - (vertical == kAlignMiddle ? 2 * text : text));
        }
        core::Size placed;
        size = layouter.placePicture(placed, format, size);
    }
    // The margin counts at the left and right edge but not in the centre, which is also the
    // fallback for other codes. In a cell 100 wide a picture of 40 with margin 2 starts at 2, 58
    // or 30.
    const int32_t x = horizontal == kAlignLeft    ? cellRect.left + place.margin
                      : horizontal == kAlignRight ? cellRect.right - size.cx - place.margin
                                                    : cellRect.left + (cellRect.width() - size.cx) / 2;
    // Here the fallback is the bottom edge, not the middle.
    const int32_t y = vertical == kAlignTop      ? cellRect.top + place.margin
                      : vertical == kAlignMiddle ? cellRect.top + (cellRect.height() - size.cy) / 2
                                                   : cellRect.bottom - size.cy - place.margin;
    place.rect = {x, y, x + size.cx, y + size.cy};
    return place;
}

void TabraContentPainter::paintCellPicture(const core::Rect& cellRect, const core::Font& font, const CellFormat& format,
                                           const ContentRecord& content, bool autoHeight)
{
    // Must come before placeCellPicture, which uses target_ without a test. A missing target is
    // traced and the picture skipped, while a missing drawing item below throws.
    if (!target_) {
        traceEvent(u"PrimitivePainterIsNull", "TabraContentPainter", u"TabraContentPainter", __LINE__);
        return;
    }
    const std::optional<CellPicturePlace> place = placeCellPicture(cellRect, font, format, content, autoHeight);
    if (!place) return;
    const core::ComPtr<DrawingItem> item = DrawingItem::from(createEmbeddedTableItem().get());
    if (!item) throw TabraException(TabraException::kFailure, u"content painter: no drawing item for a cell picture");
    item->initialize(document_.get(), kPictureDrawing);
    // The property is known to be present, since placeCellPicture gives no place without it.
    item->setPictureId(format.storedValue(kPropPicIndex));
    item->setPictureSizeMode(target_->getLayouter()->getPictureSizeMode(format));
    // The font is set on a copy, so the caller's format stays as it is. The format holds a font as
    // the number that addFont returns, not as the font itself.
    CellFormat shown = format;
    shown.setProperty(kPropFont, static_cast<uint32_t>(document_->addFont(font)));
    target_->drawPicture(static_cast<IDrawingItem*>(item.get()), shown, place->rect, cellRect, options_.backgroundColor);
}

void TabraContentPainter::placeTextBesidePicture(core::Rect& textRect, core::Rect& clip, const core::Rect& cellRect,
                                                 const CellFormat& format, const ContentRecord& content,
                                                 bool autoHeight)
{
    // Without a usable picture the text keeps the whole cell and clip is left untouched.
    textRect = cellRect;
    const std::optional<CellPicturePlace> place = placeCellPicture(cellRect, cellFont(format), format, content, autoHeight);
    if (!place) return;
    // The text rectangle always gives way to the picture, but the clip is cut to match only if the
    // format has the text placement property.
    const bool placed = format.hasProperty(kPropTextPlacement);
    switch (target_->getLayouter()->getTextPosition(format)) {
    case kTextLeft:
        // With the picture starting at 60 and a margin of 2 the text ends at 58. The other cases
        // do the same at their own edge.
        textRect.right = place->rect.left - place->margin;
        if (placed) clip.right = textRect.right;
        break;
    case kTextRight:
        textRect.left = place->rect.right + place->margin;
        if (placed) clip.left = textRect.left;
        break;
    case kTextAbove:
        textRect.bottom = place->rect.top - place->margin;
        if (placed) clip.bottom = textRect.bottom;
        break;
    case kTextBelow:
        textRect.top = place->rect.bottom + place->margin;
        if (placed) clip.top = textRect.top;
        break;
    default: break;  // over the picture: the whole cell
    }
}

void TabraContentPainter::paintBackgroundPicture(PaintPass& pass)
{
    const auto picture = core::query<image::IPictureImage>(options_.backgroundPicture.get());
    // An object that is not a picture image leaves just the background colour painted before.
    if (!picture) return;
    const core::Size natural = picture->size();
    ITabraLayouter& layouter = *pass.layouter;
    const int32_t e = layouter.getEffectiveZoom();
    core::Size tile;
    if (!pass.outputMode) {
        // On screen the zoom alone sets the tile size: a picture 200 wide at zoom 150 gives tiles
        // of 300.
        tile = {MulDiv(natural.cx, e, 100), MulDiv(natural.cy, e, 100)};
    } else {
        IMeasureContext& measure = *target_->getMeasureContext();
        const ZoomScale& z = measure.getZoomScale();
        const DeviceResolution& reference = measure.getFontResolution();
        // For output the size is also scaled from the reference resolution to that of the device.
        // A width of 96 at zoom 100, with 600 against a reference of 96, gives a tile 600 wide.
        tile = {MulDiv(natural.cx, e * z.horizontalResolution, reference.x * 100),
                MulDiv(natural.cy, e * z.verticalResolution, reference.y * 100)};
    }
    // A small picture at a small zoom can round down to 0, and the tile size is a divisor below.
    if (tile.cx <= 0 || tile.cy <= 0) return;
    // Tiles anchored to the document scroll with it; otherwise they stay with the data area.
    const bool withDocument = !document_->getFixedBackground() && !document_->hasDistributedKey();
    const core::Point origin = layouter.getDataAreaOrigin();
    // The tile grid starts at 0 in this frame, either the document's own coordinates or those
    // relative to the data area's origin.
    const core::Rect frame = withDocument ? layouter.viewToDocumentRect(pass.rect)
                                          : core::Rect{pass.rect.left - origin.x, pass.rect.top - origin.y,
                                                       pass.rect.right - origin.x, pass.rect.bottom - origin.y};
    // Tiles are counted from the one holding the left edge to the one holding the right edge. A
    // frame from 250 to 1000 with tiles of 300 covers tiles 0 to 3, so 4 columns. The 64-bit type
    // keeps the product of columns and rows from overflowing before it is compared with the limit,
    // which is checked before the first tile is drawn.
    const int64_t firstColumn = frame.left / tile.cx;
    const int64_t firstRow = frame.top / tile.cy;
    const int64_t columns = frame.right / tile.cx - firstColumn + 1;
    const int64_t rows = frame.bottom / tile.cy - firstRow + 1;
    if (columns * rows > kMaxBackgroundTiles)
        throw TabraException(TabraException::kFailure, u"content painter: the background picture needs too many tiles");
    for (int64_t r = firstRow; r < firstRow + rows; ++r) {
        for (int64_t c = firstColumn; c < firstColumn + columns; ++c) {
            // A tile starts within the frame; its far side may pass the 32-bit limits and holds there.
            core::Rect t{int32_t(c * tile.cx), int32_t(r * tile.cy), core::saturate<int32_t>((c + 1) * tile.cx),
                         core::saturate<int32_t>((r + 1) * tile.cy)};
            // The tile was worked out in the frame's coordinates and has to go back to view
            // coordinates by the reverse of the step that made the frame.
            if (withDocument)
                t = layouter.documentToViewRect(t);
            else
                t = {t.left + origin.x, t.top + origin.y, t.right + origin.x, t.bottom + origin.y};
            target_->drawImageDefault(picture.get(), {t.left, t.top}, {t.width(), t.height()}, {0, 0}, natural);
        }
    }
}

}  // namespace tabra
