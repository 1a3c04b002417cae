// Feeds arbitrary bytes to the picture service as a picture's content. Faults must be
// image::ImageExceptions; besides, a decoded image must hold a pixel buffer of its size, and the
// format of a read image must be the sniffed format of its bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "image/ImageException.h"
#include "image/PictureService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const core::ComPtr<core::IPictureService> service = core::create_picture_service();
    core::Y4Picture picture = core::Y4Picture::fromBytes(std::vector<uint8_t>(data, data + size));
    image::PictureFormat format = service->getFormat(picture);
    if (format != image::sniff_picture_format(data, size)) std::abort();
    try {
        core::ComPtr<image::IPictureImage> image = service->getImage(picture);
        if (image->format() != format) std::abort();
        if (const uint8_t* pixels = image->pixels()) {
            core::Size extent = image->size();
            if (extent.cx <= 0 || extent.cy <= 0 || int64_t(extent.cx) * extent.cy > image::kMaxPicturePixels) std::abort();
            volatile uint8_t last = pixels[size_t(extent.cx) * size_t(extent.cy) * 4 - 1];
            (void)last;
        }
    } catch (const image::ImageException&) {
    }
    try {
        service->getNaturalSize(picture, 100);
    } catch (const image::ImageException&) {
    }
    if (!service->getImageOrError(picture)) std::abort();
    return 0;
}
