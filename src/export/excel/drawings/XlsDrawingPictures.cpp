/*
 * Decodes a drawing's picture through the platform picture service, or returns null. The two
 * exported functions check the drawing's kind and pass on to pooledPicture, which looks the
 * picture up in the document's pool and renders it at full scale. Nothing is kept here between
 * calls, so asking twice renders twice.
 */
#include "export/excel/drawings/XlsDrawingPictures.h"

#include "core/Exception.h"
#include "image/PictureService.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra {
namespace {

core::ComPtr<image::IPictureImage> pooledPicture(ITabraDocument& document, const DrawingItem& drawing)
{
    const uint64_t id = drawing.getPictureId();
    // The pool is asked with 32 bits, so a larger id is refused instead of being cut down to
    // another picture's: 0x100000001 would become 1.
    if (id == 0 || id > UINT32_MAX) return {};
    const core::ComPtr<PictureHolder> holder = document.getPicture(static_cast<uint32_t>(id));
    core::IPictureService* service = getPictureService();
    if (!holder || !holder->picture() || !service) return {};
    try {
        const core::ComPtr<IUnknown> rendered =
            service->render(*holder->picture(), document.getPictureContext().get(), core::kFullPictureScale, false, false);
        core::ComPtr<image::IPictureImage> picture = core::query<image::IPictureImage>(rendered);
        // An error image counts as no picture, so callers need to test for null alone.
        if (!picture || picture->isErrorImage()) return {};
        return picture;
    } catch (const core::Exception&) {
        return {};  // a picture that cannot be decoded is left out
    }
}

}  // namespace

core::ComPtr<image::IPictureImage> getDrawingPicture(ITabraDocument& document, const DrawingItem& drawing)
{
    if (drawing.getDrawingType() != kPictureDrawing) return {};
    return pooledPicture(document, drawing);
}

core::ComPtr<image::IPictureImage> getObjectPicture(ITabraDocument& document, const DrawingItem& drawing)
{
    const uint32_t kind = drawing.getDrawingType();
    if (kind != kObjectDrawing && kind != kEmbeddedObjectDrawing && kind != kControlDrawing) return {};
    return pooledPicture(document, drawing);
}

}  // namespace tabra
