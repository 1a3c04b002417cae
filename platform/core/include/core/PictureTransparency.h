#pragma once
// How a picture without an alpha channel of its own gets a transparent colour when the platform
// turns it into an image: none, or the colour of its last pixel.
#include <cstdint>

namespace core {

enum class PictureTransparency : uint32_t {
    None = 0,
    LastPixel = 1,
};

// The settings are passed by address; these are the objects to point to.
inline constexpr PictureTransparency kNoTransparency = PictureTransparency::None;
inline constexpr PictureTransparency kLastPixel = PictureTransparency::LastPixel;

}  // namespace core
