#pragma once
// The sheet background picture as the BITMAP record holds it: a device-independent bitmap with a
// 12-byte core header (its size, one plane, 24 bits per pixel) and the pixel rows from the bottom,
// each padded to four bytes.
#include <cstdint>
#include <vector>

namespace image {
struct IPictureImage;
}

namespace tabra {

// The bitmap of a decoded picture, partly transparent pixels laid over white; empty for a picture
// without pixels or one wider or higher than the core header holds.
std::vector<uint8_t> coreDibOfPicture(image::IPictureImage& picture);

}  // namespace tabra
