#pragma once
// The palette entry nearest to a colour, by hue, saturation and value, for the colour indexes of
// the workbook's records.
#include <cstdint>
#include <span>

namespace tabra {

// A palette entry or a colour as the palette holds it: red, green, blue and a fourth byte that
// is 0 in the palette.
struct BiffPaletteColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t reserved = 0;
    friend bool operator==(const BiffPaletteColor&, const BiffPaletteColor&) = default;
};

// The index of the first palette colour of the BIFF colour indexes.
inline constexpr uint16_t kFirstPaletteColorIndex = 8;
// The answer for an empty palette.
inline constexpr uint16_t kNoPaletteColor = 0xFFFF;

struct BiffHsv {
    double hue = 0;          // radians
    int32_t saturation = 0;  // 0 to 255
    int32_t value = 0;       // 0 to 255
};

BiffHsv rgbToHsv(uint8_t red, uint8_t green, uint8_t blue);

// An entry equal in all four bytes wins at once; otherwise the nearest by the distance of the
// (saturation, hue) points and the values, the first of equal ones. The entry's index + 8.
uint16_t nearestPaletteIndex(std::span<const BiffPaletteColor> palette, BiffPaletteColor color);

}  // namespace tabra
