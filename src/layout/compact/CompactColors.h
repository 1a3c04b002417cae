#pragma once
// The colour spaces the compact document picks its column colours in: HSV to RGB for the hues,
// and sRGB to CIE XYZ to CIE L*a*b* (D65) for telling a hue from the text colours beside it. RGB
// values are packed 0x00BBGGRR (red in the lowest byte).
#include <cstdint>

namespace tabra {

struct XyzColor {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct LabColor {
    double l = 0;
    double a = 0;
    double b = 0;
};

// Hue in degrees (0 to below 360), saturation and value from 0 to 1; each channel truncated.
uint32_t hsvToRgb(double hue, double saturation, double value) noexcept;
// Gamma-expanded channels through the D65 matrix, scaled to 100 for white.
XyzColor rgbToXyz(uint32_t rgb) noexcept;
// Against the D65 white point (95.047, 100, 108.883).
LabColor xyzToLab(const XyzColor& xyz) noexcept;
// The Euclidean distance of two colours in L*a*b*.
double labDistance(uint32_t first, uint32_t second) noexcept;

}  // namespace tabra
