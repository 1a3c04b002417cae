/*
 * Finds the size a format's picture needs by rendering it at full scale and asking the result,
 * with a zero size for every case that yields no image.
 */
#include "model/pool/CellPictureImage.h"

#include "core/Exception.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

core::Size cellPictureImageSize(ITabraDocument& document, const CellFormat& format)
{
    uint32_t index = 0;
    // Index 0 counts as no picture, just like an absent property, so the pool is not asked for it.
    if (!format.getProperty(kPropPicIndex, index) || index == 0) return {};
    const core::ComPtr<PictureHolder> holder = document.getPicture(index);
    core::IPictureService* service = getPictureService();
    if (!holder || !holder->picture() || !service) return {};
    try {
        const core::ComPtr<IUnknown> rendered =
            service->render(*holder->picture(), document.getPictureContext().get(), core::kFullPictureScale, false, false);
        const core::ComPtr<image::IPictureImage> image = core::query<image::IPictureImage>(rendered);
        // The rendered object may lack the image interface, in which case the query leaves image
        // null.
        return image ? image->size() : core::Size{};
    } catch (const core::Exception&) {
        return {};  // a picture that cannot be decoded takes no room
    }
}

}  // namespace tabra
