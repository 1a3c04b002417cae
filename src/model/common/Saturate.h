#pragma once
// Coordinate sums that stop at the 32-bit limits instead of wrapping around.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace tabra {

inline int32_t saturatingAdd(int32_t value, int64_t delta) noexcept
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + delta, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace tabra
