#pragma once
// Coordinate sums that stop at the 32-bit limits instead of wrapping around.
#include <cstdint>

#include "core/Narrow.h"

namespace tabra {

inline int32_t saturatingAdd(int32_t value, int64_t delta) noexcept
{
    return core::saturate<int32_t>(int64_t{value} + delta);
}

}  // namespace tabra
