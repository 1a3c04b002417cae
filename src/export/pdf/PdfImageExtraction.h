#pragma once
// The pixels of a decoded picture as an image resource: RGB rows from the top, the alpha values
// as a soft mask (or, where transparency is not allowed, the pixels flattened over a background),
// or a JPEG file copied unchanged when its pixels need nothing else.
#include <cstdint>

#include "core/Geometry.h"
#include "export/pdf/PdfImages.h"
#include "image/PictureImage.h"

namespace tabra::pdf {

struct ImageExtraction {
    bool allowTransparency = true;  // false at PDF/A-1: no soft mask, flattened over background
    uint32_t background = 0xFFFFFF;  // 0x00BBGGRR
    bool grey = false;               // the pixels as shades of grey (black-and-white printing)
};

// The resource of the source rectangle of the image (not named). Raises
// core::IllegalArgumentException for an image without pixels or a rectangle outside it.
ImageResource extractImage(image::IPictureImage& image, const core::Rect& source, const ImageExtraction& how);

// The number of colour components of a baseline or progressive JPEG file and its size, from its
// frame header; 0 components for bytes that are no JPEG file or have no frame header.
struct JpegFrame {
    int32_t components = 0;
    int32_t width = 0;
    int32_t height = 0;
};
JpegFrame readJpegFrame(const std::vector<uint8_t>& bytes) noexcept;

}  // namespace tabra::pdf
