#pragma once
// Checked narrowing of integers: narrow<T>(value) is value as T when T holds it, and otherwise
// throws NarrowingError naming the value, where a static_cast would silently wrap or truncate.
// saturate<T>(value) is the saturating form for coordinates and sizes: the value held to T's limits.
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace core {

class NarrowingError : public std::range_error {
public:
    using std::range_error::range_error;
};

namespace detail {
// The error for a value that does not fit an integer of that many bits and signedness.
[[noreturn]] void throwNarrowingError(std::intmax_t value, int bits, bool isSigned);
[[noreturn]] void throwNarrowingError(std::uintmax_t value, int bits, bool isSigned);
}  // namespace detail

template <std::integral To, std::integral From>
constexpr To narrow(From value)
{
    static_assert(!std::same_as<To, bool> && !std::same_as<From, bool>, "a truth value is not a number to narrow");
    if (!std::in_range<To>(value)) [[unlikely]] {
        constexpr int bits = static_cast<int>(sizeof(To)) * 8;
        if constexpr (std::is_signed_v<From>) {
            detail::throwNarrowingError(static_cast<std::intmax_t>(value), bits, std::is_signed_v<To>);
        } else {
            detail::throwNarrowingError(static_cast<std::uintmax_t>(value), bits, std::is_signed_v<To>);
        }
    }
    return static_cast<To>(value);
}

// value clamped to To's limits (std::clamp); a floating-point value is truncated toward zero and
// a NaN gives 0.
template <std::integral To, typename From>
requires std::integral<From> || std::floating_point<From>
constexpr To saturate(From value) noexcept
{
    static_assert(!std::same_as<To, bool> && !std::same_as<From, bool>, "a truth value is not a number to saturate");
    constexpr To low = std::numeric_limits<To>::min();
    constexpr To high = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        // The limits as From round outwards (2^63 for the largest int64_t), so a value inside them converts.
        if (value <= static_cast<From>(low)) return low;
        if (value >= static_cast<From>(high)) return high;
    } else {
        if (std::cmp_less(value, low)) return low;
        if (std::cmp_greater(value, high)) return high;
    }
    return static_cast<To>(value);
}

}  // namespace core
