#pragma once
// A picture as the picture service reads it: its format, its natural size and, for the raster
// formats it decodes (PNG, JPEG, GIF, BMP), its pixels. Other formats are kept as their bytes.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "image/PictureFormat.h"

namespace image {

// No picture is decoded with more pixels than this (about 160 MB of pixels); a larger one is
// refused before anything is allocated for it.
inline constexpr int64_t kMaxPicturePixels = 40'000'000;

struct IPictureImage : IUnknown {
    static constexpr GUID iid = core::guid("{1646CCC0-E876-11D3-8A57-008048DA06DF}");

    virtual PictureFormat format() = 0;
    // The natural size in pixels; (0, 0) for a picture kept as bytes whose size is not known.
    virtual core::Size size() = 0;
    // The pixels of a decoded picture: size().cx * size().cy pixels of four bytes blue, green, red
    // and alpha (not premultiplied), rows from the top. Null for a picture kept as bytes.
    virtual const uint8_t* pixels() = 0;
    // Whether some pixel is not fully opaque.
    virtual bool hasAlpha() = 0;
    // The encoded picture as it was read.
    virtual const std::vector<uint8_t>& bytes() = 0;
    // Whether this is the placeholder shown for a picture that cannot be read.
    virtual bool isErrorImage() = 0;

protected:
    ~IPictureImage() = default;
};

}  // namespace image
