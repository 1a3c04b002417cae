#pragma once
// The decoders of the raster formats and the checks they share. Each raises image::ImageException
// naming the format and the fault.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "image/PictureFormat.h"

namespace image::detail {

// Decoded pixels: blue, green, red, alpha per pixel, rows from the top.
struct Pixels {
    core::Size size;
    std::vector<uint8_t> bgra;
};

[[noreturn]] void throw_image_error(PictureFormat format, std::u16string_view what);
// Refuses a size without pixels or with more than kMaxPicturePixels pixels.
void check_pixel_limit(int64_t width, int64_t height, PictureFormat format);
// Pixels of the size, all transparent black, after check_pixel_limit.
Pixels allocate_pixels(int64_t width, int64_t height, PictureFormat format);

Pixels decode_png(const std::vector<uint8_t>& bytes);
Pixels decode_jpeg(const std::vector<uint8_t>& bytes);
// The first frame, placed on the logical screen.
Pixels decode_gif(const std::vector<uint8_t>& bytes);
Pixels decode_bmp(const std::vector<uint8_t>& bytes);

// The size in a BMP file's header.
core::Size bmp_size(const std::vector<uint8_t>& bytes);

}  // namespace image::detail
