#pragma once
// The bytes of a picture named by URL.
#include <cstdint>
#include <string_view>
#include <vector>

namespace image::detail {

// The file of a file URL, a local path or a component resource URL (core/Url.h), read through the
// file-system service up to core::kMaxPictureFileBytes. Raises image::ImageException, naming the
// URL and the reason, for another kind of URL and for a file that cannot be read.
std::vector<uint8_t> read_picture_url(std::u16string_view url);

}  // namespace image::detail
