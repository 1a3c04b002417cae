/*
 * Paints a picture of the document again at a given pixel size by wrapping it in a temporary
 * drawing and handing that to the painter.
 */
#include "export/html/css/ShownSizePicture.h"

#include "core/Line.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::html {

bool paintsPictureAtShownSize(int32_t sizeMode, bool hasText, bool svgKept) noexcept
{
    // With text in the cell or an SVG kept as it is, the size mode no longer matters.
    return !hasText && !svgKept && (sizeMode == kOwnSizeCut || sizeMode == kOwnSize || sizeMode == kLineHeight);
}

core::Y4Picture pictureAtShownSize(ITabraDocument& document, IDrawingPainter& painter, uint64_t pictureNumber,
                                   int32_t sizeMode, PictureSize shown)
{
    core::Y4Picture out;
    // Returning here, before addLine() and addFormat(), leaves the document unchanged for an empty
    // size.
    if (shown.width <= 0 || shown.height <= 0) return out;
    CellFormat format;
    format.setProperty(kPropLeftBorder,
                       static_cast<uint32_t>(document.addLine(core::Y4Line(0, 1, core::kDrawingLineStyleClass))));
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(&document, kPictureDrawing);
    drawing->setPictureId(pictureNumber);
    drawing->setPictureSizeMode(static_cast<uint32_t>(sizeMode));
    // The format must be in the document first, since the drawing refers to it by index.
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(document.addFormat(format)));
    const core::Rect rect{0, 0, shown.width, shown.height};
    painter.renderDrawingToPicture(out, *drawing, rect, false, rect, nullptr, 0);
    return out;
}

}  // namespace tabra::html
