#pragma once
// The natural size of a picture from its header, without decoding it.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "image/PictureFormat.h"

namespace image::detail {

// The size in pixels (vector formats at 96 dots per inch); none when the data carries no size
// (a WMF without placeable header, an SVG without size or view box, a collection). Raises
// image::ImageException for a damaged header and for raster sizes beyond the pixel limit.
std::optional<core::Size> natural_picture_size(PictureFormat format, const std::vector<uint8_t>& bytes);

}  // namespace image::detail
