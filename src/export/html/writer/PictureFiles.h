#pragma once
// The picture files that pages keep beside them: the bytes a picture is saved with, in the
// format a browser shows (BMP, ICO and TIFF as PNG), their numbered names, and the writing of a
// file into a page's folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Picture.h"
#include "core/Url.h"
#include "image/PictureFormat.h"

namespace tabra {

struct PictureFileContent {
    image::PictureFormat format = image::kUnknownPictureFormat;
    std::vector<uint8_t> bytes;
};

// The picture's bytes as its file holds them. BMP, ICO and TIFF become PNG, and so does SVG
// unless keepSvg; other formats keep their bytes. A picture the picture service cannot read, or
// one that cannot be turned into PNG, raises image::ImageException.
PictureFileContent pictureFileContent(const core::Y4Picture& picture, bool keepSvg);

// "image%03i.<extension of format>".
std::u16string numberedImageName(int64_t number, image::PictureFormat format);

// Creates the folder through the platform's file system.
void createPictureFolder(const core::URL& folder);

// Writes the bytes whole as the file name in folder, replacing one already there.
void writePictureFile(const core::URL& folder, std::u16string_view name, const std::vector<uint8_t>& bytes);

}  // namespace tabra
