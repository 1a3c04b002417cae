#include "model/common/ModelUtilities.h"

#include <cmath>
#include <limits>

#include "core/Geometry.h"

namespace tabra {

namespace {

// A double already rounded to an integral value, clamped into the 32-bit range.
int32_t clampToInt(double integral) noexcept
{
    if (std::isnan(integral)) return 0;
    if (integral <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (integral >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(integral);
}

}  // namespace

int32_t roundToInt(double value) noexcept { return clampToInt(std::trunc(value + (value < 0 ? -0.5 : 0.5))); }

int32_t truncateToInt(double value) noexcept { return clampToInt(std::trunc(value)); }

int32_t roundScaled(int32_t scale, double factor) noexcept { return clampToInt(std::floor(scale * factor + 0.5)); }

int32_t fontPointsFromSize(int32_t size) noexcept { return size > 0 ? size / 10 : core::MulDiv(size, 72, 96); }

}  // namespace tabra
