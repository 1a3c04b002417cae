#pragma once
// The image objects of the picture service.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "image/PictureImage.h"

namespace image::detail {

// The image of encoded picture bytes: decoded for the raster formats, else the bytes with the size
// their header gives. Raises image::ImageException for data of no known format or damaged data.
core::ComPtr<IPictureImage> read_picture_image(std::vector<uint8_t> bytes);

// The placeholder for pictures that cannot be read (one object, shared).
core::ComPtr<IPictureImage> error_image();

}  // namespace image::detail
