#include "layout/services/PatternPictures.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/Url.h"
#include "model/services/ServiceAccess.h"
#include "services/PictureCollection.h"

namespace tabra {

core::ComPtr<image::IPictureImage> patternPicture(uint32_t index, bool templateArchive)
{
    if (index > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return nullptr;
    core::IPictureService* pictures = getPictureService();
    const core::ComPtr<services::IPictureCollection> collection =
        createByIds<services::IPictureCollection>(services::kPictureCollectionClassId, services::IPictureCollection::iid);
    if (!pictures || !collection) return nullptr;
    const core::URL url(core::kY4ResScheme, templateArchive ? kPatternTemplateArchivePath : kPatternArchivePath);
    const core::ComPtr<image::IPictureImage> archive = pictures->getImage(core::Y4Picture::fromUrl(url.toString()));
    if (!collection->set(archive.get(), 0, static_cast<int32_t>(index))) return nullptr;
    return core::query<image::IPictureImage>(collection);
}

}  // namespace tabra
