/*
 * Error raising and pixel allocation shared by the decoders; allocate_pixels checks the limit
 * itself, so header sizes can be passed unchecked.
 */
#include "PictureDecoders.h"

#include <string>

#include "core/String.h"
#include "image/ImageException.h"
#include "image/PictureImage.h"

namespace image::detail {

void throw_image_error(PictureFormat format, std::u16string_view what)
{
    throw ImageException(std::u16string(picture_format_name(format)) + u" picture: " + std::u16string(what));
}

void check_pixel_limit(int64_t width, int64_t height, PictureFormat format)
{
    std::u16string size = core::string_ito(width) + u" x " + core::string_ito(height);
    if (width <= 0 || height <= 0) throw_image_error(format, u"a size of " + size + u" pixels holds no pixels");
    // Dividing avoids overflow in width * height: at height 3, widths up to 13,333,333 pass. The
    // test above rules out a zero divisor.
    if (width > kMaxPicturePixels / height)
        throw_image_error(format, u"a size of " + size + u" pixels exceeds the limit of " +
                                      core::string_ito(kMaxPicturePixels) + u" pixels");
}

Pixels allocate_pixels(int64_t width, int64_t height, PictureFormat format)
{
    check_pixel_limit(width, height, format);
    Pixels pixels;
    pixels.size = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    // At most 160,000,000 bytes after the check. The zero fill is transparent black, which the GIF
    // decoder leaves where it paints nothing.
    pixels.bgra.assign(static_cast<size_t>(width * height * 4), 0);
    return pixels;
}

}  // namespace image::detail
