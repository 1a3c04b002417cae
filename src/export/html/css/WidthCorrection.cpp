#include "export/html/css/WidthCorrection.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/Narrow.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;

// The device-unit distance b - a in CSS pixels; a distance beyond 32 bits is held to them.
int32_t pixels(int32_t a, int32_t b, int32_t resolution) noexcept
{
    const int64_t distance = core::saturate<int32_t>(int64_t(b) - a);
    return core::MulDiv(static_cast<int32_t>(distance), kCssPixelsPerInch, resolution);
}

}  // namespace

bool needsWidthCorrection(const WidthCorrectionInput& in) noexcept
{
    const int32_t resolution = in.horizontalResolution;
    const int64_t end = int64_t(pixels(in.areaLeft, in.areaRight, resolution)) +
                        pixels(in.originX, in.columnLeft, resolution);
    return end < pixels(in.originX, in.nextColumnLeft, resolution);
}

}  // namespace tabra::html
