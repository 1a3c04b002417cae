// PNG through libpng's simplified reading interface, which converts every colour type and depth
// to 8-bit BGRA.
#include <png.h>

#include "PictureDecoders.h"
#include "core/Utf.h"

namespace image::detail {

namespace {

// Owns libpng's read state, so a throw between the two reading steps, such as from
// allocate_pixels, still frees it.
class PngImage {
public:
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* get() noexcept { return &image_; }
    [[noreturn]] void fail() const { throw_image_error(kPngPicture, core::utf8_to_utf16(image_.message)); }

private:
    png_image image_{};
};

}  // namespace

Pixels decode_png(const std::vector<uint8_t>& bytes)
{
    PngImage image;
    if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size())) image.fail();
    Pixels pixels = allocate_pixels(image.get()->width, image.get()->height, kPngPicture);
    // Set between the two steps: the first fills in the file's own format, the second converts to
    // the one found here.
    image.get()->format = PNG_FORMAT_BGRA;
    // A row stride of 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(image.get(), nullptr, pixels.bgra.data(), 0, nullptr)) image.fail();
    return pixels;
}

}  // namespace image::detail
