// Drawings as pictures: a picture drawing's own picture, any other drawing rendered by the
// drawing painter, saved as an image file and placed by an IMG.
#include <algorithm>

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/writer/HtmlEscaping.h"
#include "image/ImageException.h"
#include "model/area/CellArea.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;

}  // namespace

void HtmlCssExporter::writeDrawingImage(CssPage& page, DrawingItem& drawing, core::Point origin)
{
    CellArea area = drawing.getAnchor();
    CellArea::normalize(area);
    const core::Rect box = layouter_->anchorRectToViewRect(anchorsOf(area), false);
    if (box.width() <= 0 || box.height() <= 0) return;
    core::Y4Picture picture;
    if (drawing.getDrawingType() == kPictureDrawing) {
        if (const core::ComPtr<PictureHolder> holder = document_->getPicture(drawing.getPictureId()); holder && holder->picture())
            picture = *holder->picture();
    } else if (drawingPainter_) {
        core::Rect bounds = box;
        try {
            drawingPainter_->renderDrawingToPicture(picture, drawing, box, false, box, &bounds, 0);
        } catch (const image::ImageException&) {
            return;
        }
    }
    if (picture.isEmpty()) return;
    const std::optional<std::u16string> reference = page.images->reference(picture, page.pictureFiles, state_.images);
    if (!reference) return;
    const html::CssContext& context = page.context;
    writeText(core::string_printf("<IMG STYLE=\"position:absolute; %s%dpx; top:%dpx; width:%dpx; height:%dpx;\" src=\"",
                                  rightToLeft_ ? u"right:" : u"left:",
                                  core::MulDiv(box.left - origin.x, kCssPixelsPerInch, context.horizontalResolution),
                                  core::MulDiv(box.top - origin.y, kCssPixelsPerInch, context.verticalResolution),
                                  core::MulDiv(box.width(), kCssPixelsPerInch, context.horizontalResolution),
                                  core::MulDiv(box.height(), kCssPixelsPerInch, context.verticalResolution)));
    writeText(escapedAttribute(*reference));
    writeText(u"\">");
}

}  // namespace tabra
