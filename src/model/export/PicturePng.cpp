/*
 * Decodes a picture through the picture service and encodes the resulting pixels as PNG. A missing
 * input or an ImageException at either step ends in an empty vector, so callers test for
 * emptiness.
 */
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
    core::ComPtr<image::IPictureImage> image;
    try {
        image = pictures->getImage(picture);
    } catch (const image::ImageException&) {
        return {};
    }
    // The service may answer an error image instead of throwing; this test keeps its pixels from
    // being encoded.
    if (!image || image->isErrorImage()) return {};
    return pngOfImage(image.get());
}

std::vector<uint8_t> pngOfImage(image::IPictureImage* image)
{
    if (!image || !image->pixels()) return {};
    try {
        return image::encode_png(image->pixels(), image->size());
    } catch (const image::ImageException&) {
        return {};
    }
}

}  // namespace tabra
