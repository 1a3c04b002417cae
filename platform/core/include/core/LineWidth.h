#pragma once
// The width of a line or border as geometry reckons with it.
#include <cstdint>

namespace core {

// Widths beyond this many pixels come only from damaged files. They are taken as this many, so that
// a width, its multiples and its sums with view coordinates stay within 32 bits.
inline constexpr uint32_t kWidestLinePixels = 1u << 16;

constexpr int32_t boundedLineWidth(uint32_t width) noexcept
{
    return static_cast<int32_t>(width < kWidestLinePixels ? width : kWidestLinePixels);
}

}  // namespace core
