/*
 * Flattens a decoded picture of four bytes per pixel into an opaque bitmap of three. It writes the
 * header, then walks the source rows from last to first, blending each channel over white and
 * padding the row.
 */
#include "export/excel/writer/XlsBackgroundBitmap.h"

#include "export/excel/biff/BiffBytes.h"
#include "image/PictureImage.h"

namespace tabra {

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitsPerPixel = 24;
constexpr int64_t kMaxSide = 0xFFFF;

// A channel of a pixel with its alpha laid over white.
uint8_t overWhite(uint8_t channel, uint8_t alpha)
{
    // Adding 127 rounds to the nearest value: channel 10 with alpha 100 gives 40652 / 255 = 159,
    // where plain division would give 158.
    return static_cast<uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

std::vector<uint8_t> coreDibOfPicture(image::IPictureImage& picture)
{
    const uint8_t* pixels = picture.pixels();
    const core::Size size = picture.size();
    if (!pixels || size.cx <= 0 || size.cy <= 0 || size.cx > kMaxSide || size.cy > kMaxSide) return {};
    const auto width = static_cast<size_t>(size.cx);
    const auto height = static_cast<size_t>(size.cy);
    // Rounds the row up to four bytes: 5 pixels take 15 bytes, so the stride is 16 and one zero
    // byte follows.
    const size_t stride = (3 * width + 3) / 4 * 4;
    std::vector<uint8_t> dib;
    dib.reserve(kCoreHeaderSize + stride * height);
    BiffBytes(dib).u32(kCoreHeaderSize).u16(static_cast<uint16_t>(width)).u16(static_cast<uint16_t>(height)).u16(kPlanes).u16(kBitsPerPixel);
    for (size_t row = height; row-- > 0;) {
        const uint8_t* pixel = pixels + 4 * width * row;
        for (size_t x = 0; x < width; ++x, pixel += 4)
            for (int channel = 0; channel < 3; ++channel) dib.push_back(overWhite(pixel[channel], pixel[3]));
        dib.resize(dib.size() + stride - 3 * width, 0);
    }
    return dib;
}

}  // namespace tabra
