/*
 * Converts packed colours between spaces and measures how far apart two of them lie. labDistance
 * runs both colours through rgbToXyz and xyzToLab and takes the straight-line distance of the
 * results; hsvToRgb stands apart and makes a colour from a hue. The functions keep no state.
 */
#include "layout/compact/CompactColors.h"

#include <cmath>

namespace tabra {

namespace {

constexpr double kChannelMax = 255;
// The linear part of the sRGB curve and of the L*a*b* curve.
constexpr double kSrgbLinearLimit = 0.04045;
constexpr double kSrgbLinearSlope = 12.92;
constexpr double kSrgbOffset = 0.055;
constexpr double kSrgbScale = 1.055;
constexpr double kSrgbGamma = 2.4;
constexpr double kLabLinearLimit = 0.008856;
constexpr double kLabLinearSlope = 7.787;
constexpr double kLabLinearOffset = 16.0 / 116.0;
constexpr XyzColor kWhitePoint{95.047, 100.0, 108.883};

double expandedChannel(uint32_t rgb, int shift) noexcept
{
    const double c = ((rgb >> shift) & 0xFF) / kChannelMax;
    return c > kSrgbLinearLimit ? std::pow((c + kSrgbOffset) / kSrgbScale, kSrgbGamma) : c / kSrgbLinearSlope;
}

// At t = 0 the straight part gives 16/116, which brings the lightness of black to 0 in xyzToLab.
double labCurve(double t) noexcept { return t > kLabLinearLimit ? std::cbrt(t) : kLabLinearSlope * t + kLabLinearOffset; }

// The value has to lie within 0 to 1; a larger one would spill into the next channel's bits.
uint32_t packedChannel(double value) noexcept { return static_cast<uint32_t>(value * kChannelMax); }

}  // namespace

uint32_t hsvToRgb(double hue, double saturation, double value) noexcept
{
    struct Channels {
        double r, g, b;
    };
    const double c = saturation * value;
    const double x = c * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
    const Channels sector = hue < 60    ? Channels{c, x, 0}
                            : hue < 120 ? Channels{x, c, 0}
                            : hue < 180 ? Channels{0, c, x}
                            : hue < 240 ? Channels{0, x, c}
                            : hue < 300 ? Channels{x, 0, c}
                                        : Channels{c, 0, x};
    // Lifts all three channels so that the largest reaches value. Hue 30 with saturation and value
    // 1 gives c = 1, x = 0.5 and m = 0, so green is 127.5, cut to 127, and the result is
    // 0x00007FFF.
    const double m = value - c;
    return packedChannel(sector.r + m) | packedChannel(sector.g + m) << 8 | packedChannel(sector.b + m) << 16;
}

XyzColor rgbToXyz(uint32_t rgb) noexcept
{
    const double r = expandedChannel(rgb, 0) * 100;
    const double g = expandedChannel(rgb, 8) * 100;
    const double b = expandedChannel(rgb, 16) * 100;
    return {r * 0.4124 + g * 0.3576 + b * 0.1805, r * 0.2126 + g * 0.7152 + b * 0.0722,
            r * 0.0193 + g * 0.1192 + b * 0.9505};
}

LabColor xyzToLab(const XyzColor& xyz) noexcept
{
    const double fx = labCurve(xyz.x / kWhitePoint.x);
    const double fy = labCurve(xyz.y / kWhitePoint.y);
    const double fz = labCurve(xyz.z / kWhitePoint.z);
    // Greys have a and b close to 0, because their three ratios to the white point are nearly
    // equal.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double labDistance(uint32_t first, uint32_t second) noexcept
{
    const LabColor a = xyzToLab(rgbToXyz(first));
    const LabColor b = xyzToLab(rgbToXyz(second));
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace tabra
