#pragma once
// Picture formats, told apart by the magic bytes at the start of the data.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace image {

// The platform's picture format codes.
enum PictureFormat : int32_t {
    kUnknownPictureFormat = 0,
    kBmpPicture = 1,
    kGifPicture = 2,
    kIcoPicture = 3,
    kJpegPicture = 4,
    kPngPicture = 5,
    kTiffPicture = 6,
    kEmfPicture = 7,
    kWmfPicture = 8,
    kSvgPicture = 9,
    kZipPicture = 10,  // a picture collection packed as a ZIP archive
};

// The format of the data; kUnknownPictureFormat when it is none of these.
PictureFormat sniff_picture_format(const uint8_t* data, size_t size) noexcept;

// The format's name in messages, such as u"PNG".
std::u16string_view picture_format_name(PictureFormat format) noexcept;

}  // namespace image
