/*
 * Writes numbers with std::to_chars, which ignores the locale, into stack buffers and widens the
 * ASCII result. The buffers are large enough for their longest text, so the error code is not
 * read. The two integer functions bring wider values into the 32-bit range.
 */
#include "export/html/svg/SvgNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Narrow.h"

namespace tabra::svg {

namespace {

constexpr int kGeneralPrecision = 6;

std::u16string widened(const char* begin, const char* end) { return std::u16string(begin, end); }

// A number that is not finite has no SVG text; it is written as 0, which keeps the document valid.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

std::u16string integerText(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return widened(buffer, result.ptr);
}

std::u16string shortestText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, finiteOrZero(value));
    return widened(buffer, result.ptr);
}

std::u16string fixedText(double value, int digits)
{
    // The largest double has 309 digits before the point. With sign and point that leaves room for
    // 41 digits after it, so larger values of digits would not fit.
    char buffer[352];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, finiteOrZero(value), std::chars_format::fixed, digits);
    return widened(buffer, result.ptr);
}

std::u16string generalText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, finiteOrZero(value), std::chars_format::general,
                                      kGeneralPrecision);
    return widened(buffer, result.ptr);
}

int32_t roundedInt(double value)
{
    // Infinities give 0 as well; only finite values saturate.
    if (!std::isfinite(value)) return 0;
    const double rounded = std::round(value);
    // The limits are tested before the cast, because converting a double outside the range of
    // int32_t is undefined.
    if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(rounded);
}

int32_t clampedInt(int64_t value) { return core::saturate<int32_t>(value); }

}  // namespace tabra::svg
