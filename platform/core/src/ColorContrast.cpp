/*
 * Measures how well two colours stand apart and shifts a text colour towards black or white until
 * it is readable on its background.
 */
#include "core/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kSteps = 255;
// Luminances are offset by this much before they are divided, so that black has a ratio.
constexpr double kFlare = 0.05;

// Undoes the sRGB transfer curve, which is linear near black and a power curve above; 0 gives 0
// and 255 gives 1.
double linearChannel(uint32_t value) noexcept
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint32_t channel(uint32_t rgb, int shift) noexcept { return (rgb >> shift) & 0xFF; }

// The channels of from moved by step / kSteps of the way to to, rounded.
uint32_t blend(uint32_t from, uint32_t to, int step) noexcept
{
    uint32_t out = 0;
    for (const int shift : {0, 8, 16}) {
        const double a = channel(from, shift);
        const double b = channel(to, shift);
        // With from 200, to 0 and step 51 the channel becomes 200 - 200 * 51 / 255 = 160.
        out |= static_cast<uint32_t>(std::lround(a + (b - a) * step / kSteps)) << shift;
    }
    return out;
}

}  // namespace

double relative_luminance(uint32_t rgb) noexcept
{
    // The lowest byte is weighted as red and the third as blue. The weights add up to 1, so white
    // has luminance 1.
    return 0.2126 * linearChannel(channel(rgb, 0)) + 0.7152 * linearChannel(channel(rgb, 8)) +
           0.0722 * linearChannel(channel(rgb, 16));
}

double contrast_ratio(uint32_t first, uint32_t second) noexcept
{
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    // The lighter colour goes on top, so the order of arguments does not matter: equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(a, b) + kFlare) / (std::min(a, b) + kFlare);
}

uint32_t adjust_fore_color(uint32_t back, uint32_t fore, double minContrast) noexcept
{
    back &= kWhite;
    fore &= kWhite;
    if (contrast_ratio(back, fore) >= minContrast) return fore;
    const uint32_t target = contrast_ratio(back, kBlack) >= contrast_ratio(back, kWhite) ? kBlack : kWhite;
    // Steps are tried in turn because the ratio need not rise steadily: white on 0x808080 moves
    // towards black and first passes the background's own luminance.
    for (int step = 1; step < kSteps; ++step) {
        const uint32_t moved = blend(fore, target, step);
        if (contrast_ratio(back, moved) >= minContrast) return moved;
    }
    // Returned even when its ratio stays below minContrast, as nothing tried came up to it.
    return target;
}

}  // namespace core
