#include "layout/layouter/WideMulDiv.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"

namespace tabra {

namespace {

__extension__ using Wide = __int128;

// product / divisor rounded half away from zero, clamped to 32 bits.
template <class T>
int32_t roundedQuotient(T product, T divisor) noexcept
{
    const T magnitude = (product < 0 ? -product : product) + (divisor < 0 ? -divisor : divisor) / 2;
    T quotient = magnitude / (divisor < 0 ? -divisor : divisor);
    if ((product < 0) != (divisor < 0)) quotient = -quotient;
    const T low = std::numeric_limits<int32_t>::min();
    const T high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(quotient < low ? low : quotient > high ? high : quotient);
}

}  // namespace

int32_t heldInt32(int64_t value) noexcept { return core::saturate<int32_t>(value); }

int32_t wideMulDiv(int64_t a, int64_t b, int64_t c) noexcept
{
    if (c == 0) return -1;
    // Factors of 32 bits and a divisor below 2^62 round in 64 bits without overflow, to the same
    // result; only wider operands need 128 bits.
    constexpr int64_t kNarrowFactor = int64_t{1} << 31;
    constexpr int64_t kNarrowDivisor = int64_t{1} << 62;
    const auto narrow = [](int64_t v, int64_t bound) { return v > -bound && v < bound; };
    if (narrow(a, kNarrowFactor) && narrow(b, kNarrowFactor) && narrow(c, kNarrowDivisor))
        return roundedQuotient<int64_t>(a * b, c);
    return roundedQuotient<Wide>(static_cast<Wide>(a) * b, c);
}

}  // namespace tabra
