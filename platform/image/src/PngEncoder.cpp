// PNG through libpng's simplified writing interface.
#include <png.h>

#include "PictureDecoders.h"
#include "core/Utf.h"
#include "image/PictureEncoder.h"

namespace image {

namespace {

// One pass of libpng's writer: memory null measures the file into length.
void writePng(png_image& image, void* memory, png_alloc_size_t& length, const uint8_t* bgra)
{
    if (png_image_write_to_memory(&image, memory, &length, 0, bgra, 0, nullptr)) return;
    std::u16string message = core::utf8_to_utf16(image.message);
    // throw_image_error does not return, so the image is freed first.
    png_image_free(&image);
    detail::throw_image_error(kPngPicture, message);
}

}  // namespace

std::vector<uint8_t> encode_png(const uint8_t* bgra, core::Size size)
{
    // Checked before the casts below, which would turn a negative side into a huge unsigned one.
    detail::check_pixel_limit(size.cx, size.cy, kPngPicture);
    if (!bgra) detail::throw_image_error(kPngPicture, u"no pixels to encode");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.cx);
    image.height = static_cast<png_uint_32>(size.cy);
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t length = 0;
    // The first pass only measures, so that the buffer can be allocated. The second takes length
    // as the room available and sets it to the bytes written, to which the vector is then cut.
    writePng(image, nullptr, length, bgra);
    std::vector<uint8_t> bytes(length);
    writePng(image, bytes.data(), length, bgra);
    bytes.resize(length);
    return bytes;
}

}  // namespace image
