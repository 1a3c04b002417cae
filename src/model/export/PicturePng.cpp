#include "model/export/PicturePng.h"

#include "image/ImageException.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

std::vector<uint8_t> pngOfPicture(const core::Y4Picture& picture)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures || picture.isEmpty()) return {};
    try {
        const core::ComPtr<image::IPictureImage> image = pictures->getImage(picture);
        if (!image || image->isErrorImage() || !image->pixels()) return {};
        return image::encode_png(image->pixels(), image->size());
    } catch (const image::ImageException&) {
        return {};
    }
}

}  // namespace tabra
