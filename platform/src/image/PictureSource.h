#pragma once
// The bytes of a picture named by URL.
#include <cstdint>
#include <string_view>
#include <vector>

namespace image::detail {

// The file of a file:// URL or an absolute path, or of a y4res://tabra/ URL in the resource
// folder, read whole up to core::kMaxPictureFileBytes. Raises image::ImageException for another
// kind of URL, a path leaving the resource folder, or a file that cannot be read.
std::vector<uint8_t> read_picture_url(std::u16string_view url);

}  // namespace image::detail
