/*
 * Picks a palette index by turning the colour and the entries into points of a cylinder, with hue
 * as the angle, saturation as the radius and value as the height, and keeping the closest.
 */
#include "export/excel/biff/BiffNearestColor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabra {
namespace {

constexpr double kPi = 3.14159265359;

// Left squared, since only the order of the distances counts. Sine and cosine make hues on both
// sides of 0 neighbours, and a grey's hue has no effect at radius 0.
double distance(const BiffHsv& a, const BiffHsv& b)
{
    const double dx = a.saturation * std::cos(a.hue) - b.saturation * std::cos(b.hue);
    const double dy = a.saturation * std::sin(a.hue) - b.saturation * std::sin(b.hue);
    const double dv = a.value - b.value;
    return dx * dx + dy * dy + dv * dv;
}

}  // namespace

BiffHsv rgbToHsv(uint8_t red, uint8_t green, uint8_t blue)
{
    const int32_t high = std::max({red, green, blue});
    const int32_t low = std::min({red, green, blue});
    BiffHsv hsv;
    hsv.value = high;
    // Black would divide by zero. Unequal channels give at least 1, because high is at most 255,
    // so past the return below span is not 0.
    hsv.saturation = high == 0 ? 0 : (high - low) * 255 / high;
    if (hsv.saturation == 0) return hsv;
    const double span = high - low;
    const double rc = (high - red) / span;
    const double gc = (high - green) / span;
    const double bc = (high - blue) / span;
    double sector;
    // Pure blue has rc = 1, gc = 1 and bc = 0, so its sector is 4 and its hue 4π/3. Reds leaning
    // to blue get a negative hue, which distance takes as it is.
    if (red == high) {
        sector = bc - gc;
    } else if (green == high) {
        sector = 2 + rc - bc;
    } else {
        sector = 4 + gc - rc;
    }
    hsv.hue = sector * kPi / 3;
    return hsv;
}

uint16_t nearestPaletteIndex(std::span<const BiffPaletteColor> palette, BiffPaletteColor color)
{
    if (palette.empty()) return kNoPaletteColor;
    const BiffHsv target = rgbToHsv(color.red, color.green, color.blue);
    size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < palette.size(); ++i) {
        const BiffPaletteColor& entry = palette[i];
        if (entry == color) return static_cast<uint16_t>(i + kFirstPaletteColorIndex);
        const double d = distance(rgbToHsv(entry.red, entry.green, entry.blue), target);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint16_t>(best + kFirstPaletteColorIndex);
}

}  // namespace tabra
