#pragma once
// The extension of a picture file of the platform's format code: "bmp", "gif", "ico", "jpg",
// "png", "tif", "emf", "wmf", "svg", "zip"; empty for any other code.
#include <string_view>

#include "image/PictureFormat.h"

namespace tabra {

std::u16string_view picturePathExtension(image::PictureFormat format) noexcept;

}  // namespace tabra
