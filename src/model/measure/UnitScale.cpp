/*
 * Converts lengths with MulDiv on the record's resolutions, character widths and effective scale.
 * Each direction rounds, so a round trip need not return the starting value.
 */
#include "model/measure/UnitScale.h"

#include <algorithm>
#include <limits>

#include "core/Geometry.h"
#include "core/Narrow.h"

namespace tabra::UnitScale {

namespace {

// Percent times quarter points per inch.
constexpr int32_t kQuarterPointsPercent = 28800;
// Eighths of a character times percent.
constexpr int32_t kEighthsPercent = 800;
constexpr int32_t kEighths = 8;

int32_t heldProduct(int32_t a, int32_t b) noexcept { return core::saturate<int32_t>(int64_t{a} * b); }

}  // namespace

// With charWidth 7 at 100 %, a width of 64 gives 64 * 700 / 800 = 56. In the device-independent
// mode with fixedCharWidth 21 and 96 dpi, it becomes 168 quarter points and then 168 * 9600 /
// 28800 = 56.
int32_t toDevice(const ZoomScale& z, int32_t width) noexcept
{
    if (!z.deviceIndependent) return core::MulDiv(width, heldProduct(z.charWidth, z.effectiveScale), kEighthsPercent);
    return core::MulDiv(core::MulDiv(width, z.fixedCharWidth, kEighths),
                        heldProduct(z.horizontalResolution, z.effectiveScale), kQuarterPointsPercent);
}

int32_t fromDevice(const ZoomScale& z, int32_t device) noexcept
{
    // While charWidth is still 0 the divisor is 0 and the answer is -1.
    if (!z.deviceIndependent) return core::MulDiv(device, kEighthsPercent, heldProduct(z.charWidth, z.effectiveScale));
    return core::MulDiv(core::MulDiv(device, kQuarterPointsPercent, heldProduct(z.horizontalResolution, z.effectiveScale)),
                        kEighths, z.fixedCharWidth);
}

int32_t mulDiv28800(const ZoomScale& z, int32_t v) noexcept
{
    // At 96 dpi and 100 %, 60 quarter points give 60 * 9600 / 28800 = 20.
    return core::MulDiv(v, heldProduct(z.verticalResolution, z.effectiveScale), kQuarterPointsPercent);
}

int32_t verticalFromDevice(const ZoomScale& z, int32_t device) noexcept
{
    return core::MulDiv(device, kQuarterPointsPercent, heldProduct(z.verticalResolution, z.effectiveScale));
}

}  // namespace tabra::UnitScale
