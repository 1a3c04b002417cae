#pragma once
// The width of a border as the cell and line geometry reckons with it.
#include <algorithm>
#include <cstdint>

#include "core/Line.h"

namespace tabra::html {

// Widths beyond this many pixels come only from damaged files. They are taken as this many, so that
// a width, its multiples and its sums with view coordinates stay within 32 bits.
inline constexpr uint32_t kWidestBorderPixels = 1u << 16;

inline int32_t borderPixels(const core::Y4Border& border) noexcept
{
    return static_cast<int32_t>(std::min(border.width, kWidestBorderPixels));
}

}  // namespace tabra::html
