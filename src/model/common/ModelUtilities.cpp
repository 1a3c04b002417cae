/*
 * Converts doubles and font sizes to 32-bit integers, saturating doubles instead of overflowing.
 */
#include "model/common/ModelUtilities.h"

#include <cmath>

#include "core/Geometry.h"
#include "core/Narrow.h"

namespace tabra {

int32_t roundToInt(double value) noexcept
{
    return core::saturate<int32_t>(std::trunc(value + (value < 0 ? -0.5 : 0.5)));
}

int32_t truncateToInt(double value) noexcept { return core::saturate<int32_t>(value); }

int32_t roundScaled(int32_t scale, double factor) noexcept
{
    // Halves go up here, unlike in roundToInt: -2.5 gives floor(-2.0) = -2, there -3.
    return core::saturate<int32_t>(std::floor(scale * factor + 0.5));
}

int32_t fontPointsFromSize(int32_t size) noexcept { return size > 0 ? size / 10 : core::MulDiv(size, 72, 96); }

}  // namespace tabra
