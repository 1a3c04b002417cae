#include "export/html/css/FontScale.h"

#include <cmath>

#include "core/Geometry.h"
#include "model/common/ModelUtilities.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

constexpr double kEnlarged = 1.25;
constexpr int32_t kScreenResolution = 96;
// Tenths of a point per inch.
constexpr int32_t kTenthPointsPerInch = 720;
constexpr double kPercent = 100;
// A size in tenths of a point times a percentage over this is pixels at 96 dots per inch: 72000 / 96,
// so that the percentage is not multiplied by 96 in 32 bits first (which a great zoom overflows).
constexpr int32_t kPixelHeightDivisor = kTenthPointsPerInch * 100 / kScreenResolution;
static_assert(kTenthPointsPerInch * 100 % kScreenResolution == 0);

// The factor in whole percent, as the pixel conversions take it.
int32_t wholePercent(double factor) noexcept { return truncateToInt(factor * kPercent); }

}  // namespace

double enlargementFactor(int32_t interfaceVariant, bool noFontScaling) noexcept
{
    return isOneOf8_16_32(static_cast<uint32_t>(interfaceVariant)) && !noFontScaling ? kEnlarged : 1.0;
}

int32_t scaledFontHeight(int32_t size, double factor) noexcept
{
    if (size < 1) return truncateToInt(size * factor);
    return core::MulDiv(-size, wholePercent(factor), kPixelHeightDivisor);
}

FontPixelHeight fontPixelHeight(int32_t size, double factor, int32_t zoomPercent) noexcept
{
    const double zoom = zoomPercent / kPercent;
    FontPixelHeight out;
    if (size < 1) {
        out.size = size * factor * zoom;
        out.height = truncateToInt(out.size);
        return out;
    }
    out.size = (size * -9600.0) * factor * zoom / (kTenthPointsPerInch * 100);
    if (std::fabs(out.size - std::trunc(out.size)) < 0.5) out.size = std::trunc(out.size);
    out.height = core::MulDiv(-size, truncateToInt(factor * kPercent * zoom), kPixelHeightDivisor);
    return out;
}

}  // namespace tabra::html
