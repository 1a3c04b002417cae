#pragma once
// The legacy 56-colour palette and the search for the palette colour nearest to a colour, by
// distance in the HSV cone (hue as an angle, saturation as the radius, value as the height).
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Numeric.h"

namespace tabra {

inline constexpr size_t kLegacyPaletteSize = 56;

// The palette's colours as 32-bit values, red in the lowest byte.
extern const std::array<uint32_t, kLegacyPaletteSize> kLegacyPalette;

// HSV of an RGB colour in integer channels: value = max(r, g, b); saturation = (value - min) * 255
// / value, truncated (0 for black); hue in radians, exact decimal, 0 when saturation is 0 (may be
// negative: magenta-side reds lie below 0).
void rgbToHsv(core::Numeric& hue, uint8_t& saturation, uint8_t& value, uint8_t r, uint8_t g, uint8_t b);

// The index of the palette colour nearest to colour (red in the lowest byte, the high byte
// ignored); the first of equally near colours.
uint8_t nearestPaletteColor(uint32_t colour);

}  // namespace tabra
