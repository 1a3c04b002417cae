/*
 * Works out the inline CSS that moves and turns a text about its centre. CSS places the unturned
 * box, so the offsets are the difference between that box and the one the turned text fills, taken
 * from the sine and cosine of the angle. The sums run in device units and pixels() converts each
 * result at the end.
 */
#include "export/html/css/RotatedText.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/String.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;
constexpr double kPi = 3.141592653589793;

// Casting a double outside the range of int32_t is undefined, hence the clamp; NaN passes through
// a clamp and is caught first.
int32_t toInt(double value) noexcept
{
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

// Device units to CSS pixels: 300 units at a resolution of 600 give 300 * 96 / 600 = 48.
int32_t pixels(int64_t value, int32_t resolution) noexcept
{
    return core::MulDiv(core::saturate<int32_t>(value), kCssPixelsPerInch, resolution);
}

}  // namespace

// 450 gives 45, -450 gives -45, and 3600 or less than ten tenths give 0, which means no style at
// all.
int32_t rotationAngle(int32_t orientation) noexcept { return orientation / 10 % 360; }

std::u16string rotatedTextStyle(const RotatedTextInput& in)
{
    const int32_t angle = rotationAngle(in.orientation);
    if (angle == 0) return {};
    int32_t pad = in.padding;
    int32_t ipad = in.indentPadding;
    int32_t step = 1;
    if (in.pageLayout) {
        // The paddings arrive in CSS pixels here and must be device units before they join the
        // sums below.
        pad = core::MulDiv(pad, in.horizontalResolution, kCssPixelsPerInch);
        ipad = core::MulDiv(ipad, in.horizontalResolution, kCssPixelsPerInch);
        step = core::MulDiv(1, in.verticalResolution, kCssPixelsPerInch);
    }
    const double theta = std::abs(angle) * kPi / 180;
    const double c = std::fabs(std::cos(theta));
    const double s = std::fabs(std::sin(theta));
    const int64_t w = in.textWidth;
    const int64_t h = in.textHeight;
    // The extents as numbers for the turned box's trigonometry (exact: text extents are far below 2^53).
    const double tw = static_cast<double>(w);
    const double th = static_cast<double>(h);
    const int32_t hres = in.horizontalResolution;
    const int32_t vres = in.verticalResolution;
    std::u16string out;
    switch (in.horizontalAlignment) {
    case 2:
        // Width 100, height 20, 90 degrees, content width 200: the inner term is 0 - 50 + 10 =
        // -40, so left is 200 + 40 - 100 = 140 less the padding. The centre lies at 190 and the
        // turned text ends at 200.
        out += core::string_printf(
            "left: %dpx;",
            pixels(in.contentWidth - int64_t(toInt(c * tw / 2 - tw / 2.0 + s * th / 2)) - w - pad, hres));
        break;
    case 6: out += core::string_printf("left: %dpx;", pixels(ipad + (in.contentWidth - w) / 2, hres)); break;
    case 4: break;
    default:
        out += core::string_printf("left: %dpx;", pixels(-toInt(std::floor(tw / 2.0 - c * tw / 2 - s * th / 2)), hres));
        break;
    }
    switch (in.verticalAlignment) {
    case 0:
        // For the same text 50 + 0 - 10 = 40 moves the centre down to 50, so the turned text
        // begins at 0.
        out += core::string_printf("top: %dpx;", pixels(toInt(std::floor(s * tw / 2 + c * th / 2 - th / 2.0)), vres));
        break;
    case 8:
        out += core::string_printf(
            "bottom: %dpx;", pixels(int64_t(toInt(std::floor(s * tw / 2 - static_cast<double>(h / 2) + c * th / 2))) +
                                        (in.bottomBorder ? 0 : 1),
                                    vres));
        break;
    case 24: out += core::string_printf("top: %dpx;", pixels((in.contentHeight - h) / 2 + step, vres)); break;
    default: break;
    }
    // CSS counts positive angles clockwise; the sign turns a positive orientation
    // counter-clockwise.
    const int32_t a = -angle;
    out += core::string_printf(
        "-moz-transform: rotate(%ddeg); -webkit-transform: rotate(%ddeg); -o-transform: rotate(%ddeg); "
        "-ms-transform: rotate(%ddeg); transform: rotate(%ddeg);",
        a, a, a, a, a);
    return out;
}

}  // namespace tabra::html
