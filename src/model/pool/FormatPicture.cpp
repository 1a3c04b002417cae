/*
 * Decides whether a format shows a picture by actually building it: a missing picture index, a
 * null holder or an empty build result each give false.
 */
#include "model/pool/FormatPicture.h"

#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

bool resolveFormatPicture(const CellFormat& format, ITabraDocument& document, bool flag)
{
    uint32_t index = 0;
    if (!format.getProperty(kPropPicIndex, index)) return false;
    const core::ComPtr<PictureHolder> holder = document.getPicture(index);
    if (!holder) return false;
    core::Y4Picture picture;
    holder->buildShownPicture(picture, document.getPictureContext().get(), flag);
    return !picture.isEmpty();
}

}  // namespace tabra
