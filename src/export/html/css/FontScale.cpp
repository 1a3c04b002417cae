#include "export/html/css/FontScale.h"

#include <cmath>

#include "core/Geometry.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

constexpr double kEnlarged = 1.25;
constexpr int32_t kScreenResolution = 96;
// Tenths of a point per inch.
constexpr int32_t kTenthPointsPerInch = 720;
constexpr double kPercent = 100;

// The factor in whole percent, as the pixel conversions take it.
int32_t wholePercent(double factor) noexcept { return static_cast<int32_t>(factor * kPercent); }

}  // namespace

double enlargementFactor(int32_t interfaceVariant, bool noFontScaling) noexcept
{
    return isOneOf8_16_32(static_cast<uint32_t>(interfaceVariant)) && !noFontScaling ? kEnlarged : 1.0;
}

int32_t scaledFontHeight(int32_t size, double factor) noexcept
{
    if (size < 1) return static_cast<int32_t>(size * factor);
    return core::MulDiv(-size, wholePercent(factor) * kScreenResolution, kTenthPointsPerInch * 100);
}

FontPixelHeight fontPixelHeight(int32_t size, double factor, int32_t zoomPercent) noexcept
{
    const double zoom = zoomPercent / kPercent;
    FontPixelHeight out;
    if (size < 1) {
        out.size = size * factor * zoom;
        out.height = static_cast<int32_t>(out.size);
        return out;
    }
    out.size = (size * -9600.0) * factor * zoom / (kTenthPointsPerInch * 100);
    if (std::fabs(out.size - std::trunc(out.size)) < 0.5) out.size = std::trunc(out.size);
    out.height = core::MulDiv(-size, static_cast<int32_t>(factor * kPercent * zoom) * kScreenResolution,
                              kTenthPointsPerInch * 100);
    return out;
}

}  // namespace tabra::html
