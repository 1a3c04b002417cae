/*
 * Finds a palette index for a colour by turning both into points of a cone and comparing squared
 * distances. The palette's points are computed once and kept, while the searched colour is
 * converted on each call. Both go through the same conversion, so a colour that is in the palette
 * has distance exactly 0 from its entry.
 */
#include "model/format/LegacyPalette.h"

#include <algorithm>
#include <cmath>

namespace tabra {

// Positions matter, because the search returns them. Some colours occur twice, such as 0x000080 at
// 8 and 45; the search gives the lower index.
const std::array<uint32_t, kLegacyPaletteSize> kLegacyPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,  //
    0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0,  //
    0xFF8080, 0x602080, 0xC0FFFF, 0xE0E0A0, 0x800060, 0x8080FF, 0xC08000, 0xFFC0C0,  //
    0xFFCF00, 0xFFFF69, 0xE0FFE0, 0xB39CDD, 0xEE8FB3, 0xF96F2A, 0xCDB83F, 0x368448,  //
    0x418C95, 0x425E8E, 0x7A62A0, 0xAC4F62, 0xBE2F1D, 0x766628, 0x004500, 0x013E45,  //
    0x13286A, 0x6A3985, 0x85324A, 0xC0DCC0, 0xF0CAA6, 0x000080, 0x008000, 0x800000,  //
    0x008080, 0x800080, 0x808000, 0x808080, 0xF0FBFF, 0xA4A0A0, 0x003931, 0x3E85D9,
};

namespace {

// A colour placed in the HSV cone: the hue's direction scaled by the saturation, and the value.
struct ConePoint {
    double x = 0;
    double y = 0;
    double height = 0;
};

ConePoint toCone(uint32_t colour)
{
    core::Numeric hue;
    uint8_t saturation = 0;
    uint8_t value = 0;
    rgbToHsv(hue, saturation, value, static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
             static_cast<uint8_t>(colour >> 16));
    const double angle = hue.toDouble();
    // Greys have saturation 0 and lie on the axis, differing only in height. Pure red, 0x0000FF,
    // becomes (255, 0, 255).
    return {std::cos(angle) * saturation, std::sin(angle) * saturation, static_cast<double>(value)};
}

// The squared distance; its root would not change which colour is nearest.
double distance(const ConePoint& a, const ConePoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dv = a.height - b.height;
    return dy * dy + dx * dx + dv * dv;
}

const std::array<ConePoint, kLegacyPaletteSize>& paletteInCone()
{
    static const std::array<ConePoint, kLegacyPaletteSize> points = [] {
        std::array<ConePoint, kLegacyPaletteSize> result{};
        std::transform(kLegacyPalette.begin(), kLegacyPalette.end(), result.begin(), toCone);
        return result;
    }();
    return points;
}

}  // namespace

void rgbToHsv(core::Numeric& hue, uint8_t& saturation, uint8_t& value, uint8_t r, uint8_t g, uint8_t b)
{
    const int maximum = std::max({r, g, b});
    const int minimum = std::min({r, g, b});
    value = static_cast<uint8_t>(maximum);
    // For (200, 100, 50) this is 150 * 255 / 200 = 191.
    saturation = maximum == 0 ? uint8_t{0} : static_cast<uint8_t>((maximum - minimum) * 255 / maximum);
    // Only equal channels give 0 here, since a difference of 1 already yields at least 255 / 255 =
    // 1. The spread divided by below is therefore never 0.
    if (saturation == 0) {
        hue = core::Numeric();
        return;
    }
    const core::Numeric spread(maximum - minimum);
    const core::Numeric rc = core::Numeric(maximum - r) / spread;
    const core::Numeric gc = core::Numeric(maximum - g) / spread;
    const core::Numeric bc = core::Numeric(maximum - b) / spread;
    core::Numeric h;
    // The largest channel picks the sector, red before green before blue on ties. For (200, 100,
    // 50), gc is 2/3 and bc is 1, so h is 1/3 and the hue about 0.349.
    if (r == maximum)
        h = bc - gc;
    else if (g == maximum)
        h = core::Numeric(2) + rc - bc;
    else
        h = core::Numeric(4) + gc - rc;
    static const core::Numeric kPi = core::Numeric::fromString(u"3.14159265359");
    // h counts sixths of a circle, from -1 to 5, and each is a third of pi.
    hue = h * kPi / core::Numeric(3);
}

uint8_t nearestPaletteColor(uint32_t colour)
{
    const ConePoint target = toCone(colour);
    const auto& palette = paletteInCone();
    size_t best = 0;
    double bestDistance = distance(palette[0], target);
    // An exact match ends the search early.
    for (size_t i = 1; i < palette.size() && bestDistance != 0; ++i) {
        const double d = distance(palette[i], target);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace tabra
