#pragma once
// Pictures as the PNG bytes that the writers put into their media parts and picture stores.
#include <cstdint>
#include <vector>

#include "core/Picture.h"
#include "image/PictureImage.h"

namespace tabra {

// The picture decoded by the platform's picture service and encoded as PNG; empty for an empty
// picture, one the service cannot decode, or without the service.
std::vector<uint8_t> pngOfPicture(const core::Y4Picture& picture);

// The image encoded as PNG; empty without an image or its pixels, or for one too large to encode.
std::vector<uint8_t> pngOfImage(image::IPictureImage* image);

}  // namespace tabra
