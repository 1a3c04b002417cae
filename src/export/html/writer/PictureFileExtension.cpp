/*
 * Turns a picture format code into the lower-case extension a file name ends in, without the dot;
 * a code the switch doesn't list gives an empty view, so a name built from it has no extension.
 */
#include "export/html/writer/PictureFileExtension.h"

namespace tabra {

std::u16string_view picturePathExtension(image::PictureFormat format) noexcept
{
    switch (format) {
    case image::kBmpPicture: return u"bmp";
    case image::kGifPicture: return u"gif";
    case image::kIcoPicture: return u"ico";
    case image::kJpegPicture: return u"jpg";
    case image::kPngPicture: return u"png";
    case image::kTiffPicture: return u"tif";
    case image::kEmfPicture: return u"emf";
    case image::kWmfPicture: return u"wmf";
    case image::kSvgPicture: return u"svg";
    case image::kZipPicture: return u"zip";
    default: return {};
    }
}

}  // namespace tabra
