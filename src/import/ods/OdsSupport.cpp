#include "import/ods/OdsSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Numeric.h"

namespace tabra::ods {

int32_t roundLength(double value) noexcept
{
    if (!std::isfinite(value)) return 0;
    // Held within 32 bits before rounding, so that a length past the limit stays at it.
    constexpr double kLimit = std::numeric_limits<int32_t>::max();
    const double held = std::fmax(std::fmin(value, kLimit), -kLimit);
    const double truncated = std::trunc(held);
    return int32_t(held - truncated >= 0.5 ? truncated + 1 : truncated);
}

int32_t scaleToDevice(const ZoomScale& metrics, double millimetres) noexcept
{
    return roundLength(millimetres * metrics.horizontalResolution * metrics.effectiveScale / 2540.0);
}

int32_t scaleToDeviceAlt(const ZoomScale& metrics, double millimetres) noexcept
{
    return roundLength(millimetres * metrics.verticalResolution * metrics.effectiveScale / 2540.0);
}

int32_t millimetresTo288ths(double millimetres) noexcept { return roundLength(millimetres * 288.0 / 25.4); }

int32_t repeatCount(std::u16string_view text, int32_t limit) noexcept
{
    // Most counts are absent or a few digits: those are read without a decimal number.
    constexpr size_t kPlainDigits = 9;
    if (text.size() <= kPlainDigits &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        int32_t count = 0;
        for (const char16_t digit : text) count = count * 10 + (digit - u'0');
        return count < 1 ? 1 : std::min(count, limit);
    }
    core::Numeric count;
    core::Numeric::parsePrefix(text, count);
    if (count < core::Numeric(1)) return 1;
    if (count > core::Numeric(limit)) return limit;
    return count.toInt();
}

}  // namespace tabra::ods
