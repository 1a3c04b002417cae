#include "layout/layouter/WideMulDiv.h"

#include <algorithm>
#include <limits>

namespace tabra {

namespace {

__extension__ using Wide = __int128;

}  // namespace

int32_t heldInt32(int64_t value) noexcept
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t wideMulDiv(int64_t a, int64_t b, int64_t c) noexcept
{
    if (c == 0) return -1;
    const Wide product = static_cast<Wide>(a) * b;
    const Wide divisor = c;
    const Wide magnitude = (product < 0 ? -product : product) + (divisor < 0 ? -divisor : divisor) / 2;
    Wide quotient = magnitude / (divisor < 0 ? -divisor : divisor);
    if ((product < 0) != (divisor < 0)) quotient = -quotient;
    const Wide low = std::numeric_limits<int32_t>::min();
    const Wide high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(quotient < low ? low : quotient > high ? high : quotient);
}

}  // namespace tabra
