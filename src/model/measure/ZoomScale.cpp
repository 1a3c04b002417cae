/*
 * Derives the effective scale from zoom, scale and enlargement, and picks the width mode once,
 * when the record is constructed.
 */
#include "model/measure/ZoomScale.h"

#include <algorithm>
#include <limits>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

bool platformIsDeviceIndependent()
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    return environment && environment->getCompatibilityVersion() > kDeviceIndependentWidthVersion;
}

}  // namespace

ZoomScale::ZoomScale() : deviceIndependent(platformIsDeviceIndependent()) {}

// The first step rounds and the second truncates: zoom 75 with scale 50 gives 38, and enlarged 38
// * 1250 / 1000 = 47.
int32_t ZoomScale::effectiveScaleOf(int32_t zoom, int32_t scale, bool enlarged) noexcept
{
    const int32_t plain = core::MulDiv(zoom, scale, 100);
    if (!enlarged) return plain;
    const int64_t scaled = int64_t{plain} * kEnlargedScaleNumerator / 1000;
    return core::saturate<int32_t>(scaled);
}

}  // namespace tabra
