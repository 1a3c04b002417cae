/*
 * Renders a holder's picture through the picture service and hands back a copy that carries the
 * rendered object.
 */
#include "layout/TabraEnvironment.h"

#include <utility>

#include "image/ImageException.h"
#include "model/PictureHolder.h"
#include "model/ServiceAccess.h"

namespace tabra {

void TabraEnvironment::buildPicture(core::Y4Picture& out, PictureHolder& source, core::IPictureContext* context, bool flag)
{
    // Cleared first, so that each early return below leaves out empty; out must not be the
    // holder's own picture, which is read afterwards.
    out.clear();
    core::IPictureService* service = getPictureService();
    if (!service) return;
    const core::Y4Picture& picture = *source.picture();
    core::ComPtr<IUnknown> rendered;
    try {
        rendered = service->render(picture, context, core::kFullPictureScale, false, flag);
    } catch (const image::ImageException&) {
        return;
    }
    if (!rendered) return;
    out = picture;
    out.setKind(core::kHeldPicture);
    out.setObject(std::move(rendered));
}

}  // namespace tabra
