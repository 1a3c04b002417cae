/*
 * Converts paper millimetres to device units as resolution times millimetres times percent divided
 * by 2540, after capping each side by version. For example, 210 mm at resolution 96 and scale 100
 * gives 793.7, rounded to 794.
 */
#include "model/settings/PageSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabra {

namespace {

// Millimetres times percent per inch.
constexpr double kMillimetrePercentPerInch = 2540;

// Half up: a fraction of at least 0.5 rounds away from the truncation; beyond 32 bits the
// nearest 32-bit limit.
int32_t roundHalfUp(double value)
{
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    double whole = std::trunc(value);
    if (value - whole >= 0.5) whole += 1.0;
    // Clamping in double comes before the cast, which is undefined for values outside the 32-bit
    // range.
    return static_cast<int32_t>(std::clamp(whole, low, high));
}

}  // namespace

PageSize computePageSize(ZoomScale& metrics, double widthMm, double heightMm, bool landscape, int32_t version)
{
    const bool atFullZoom = version >= kPageSizeAtFullZoomVersion;
    // The full-zoom scale is worked out aside, without changing the metrics' zoom.
    const int32_t effectiveScale =
        atFullZoom ? ZoomScale::effectiveScaleOf(100, metrics.scale, metrics.enlarged) : metrics.effectiveScale;
    const double limit = version >= kPageSideLimitVersion ? kPageSideLimitMm : kEarlierPageSideLimitMm;
    const double width = std::min(widthMm, limit);
    const double height = std::min(heightMm, limit);
    int32_t w = roundHalfUp(static_cast<double>(metrics.horizontalResolution) * width * effectiveScale / kMillimetrePercentPerInch);
    int32_t h = roundHalfUp(static_cast<double>(metrics.verticalResolution) * height * effectiveScale / kMillimetrePercentPerInch);
    if (landscape) std::swap(w, h);
    if (atFullZoom) metrics.updateEffectiveScale();
    return PageSize{w, h, core::Rect{0, 0, w, h}};
}

}  // namespace tabra
