#pragma once
// Encoding pixels as a picture file.
#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace image {

// The PNG file of size.cx * size.cy pixels of four bytes blue, green, red and alpha (not
// premultiplied), rows from the top, as IPictureImage::pixels gives them. A size without pixels
// or beyond kMaxPicturePixels raises image::ImageException.
std::vector<uint8_t> encode_png(const uint8_t* bgra, core::Size size);

}  // namespace image
