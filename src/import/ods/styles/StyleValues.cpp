/*
 * Turns the text and millimetres of style attributes into bounded numbers, points, character
 * widths and integers. Parsed numbers pass through one bound before they are returned, so the
 * later multiplications start from a limited magnitude, and the narrowing to 32 bits has its own
 * limits.
 */
#include "import/ods/styles/StyleValues.h"

#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsValueParsers.h"
#include "model/measure/ZoomScale.h"

namespace tabra::ods {

namespace {

// Numbers of style attributes are held within this magnitude, so that no conversion leaves the
// decimal range.
constexpr int64_t kLargestStyleNumber = 1'000'000'000'000;
// The character width of the device-independent unit scale, in 1/288 inch.
constexpr int32_t kDefaultCharWidth = 21;

core::Numeric bounded(const core::Numeric& value)
{
    const core::Numeric largest(kLargestStyleNumber);
    if (value > largest) return largest;
    if (value < -largest) return -largest;
    return value;
}

}  // namespace

// Text that is no length and a number too large to represent both end as absent, so a bad
// attribute does not stop the import.
std::optional<core::Numeric> parseStyleLength(std::u16string_view text)
{
    try {
        const std::optional<core::Numeric> length = parseLength(text);
        if (length) return bounded(*length);
    } catch (const core::Exception&) {
        // A number whose millimetres are beyond the decimal range.
    }
    return std::nullopt;
}

core::Numeric leadingNumber(std::u16string_view text)
{
    core::Numeric value;
    // An overlong text counts as no number and gives 0.
    if (text.size() > core::Numeric::kMaxTextLength) return value;
    core::Numeric::parsePrefix(text, value);
    return bounded(value);
}

core::Numeric pointSize(const core::Numeric& millimetres)
{
    // For example 3.52 mm gives 9.978 points, 10.028 with the addition, and 10.0 after the cut.
    return (millimetres * 72 / core::Numeric::fromDouble(25.4) + core::Numeric::fromDouble(0.05)).round(1, core::RoundMode::Truncate);
}

uint32_t lineWidth(const core::Numeric& millimetres)
{
    const double points = pointSize(millimetres).toDouble();
    // Zero and negative widths also become 1, so the cast to unsigned never sees a negative
    // number; 2.6 points become 2.
    return points < 1 ? 1u : static_cast<uint32_t>(clampedInt(points));
}

double indentCharacters(const core::Numeric& millimetres, const ZoomScale& scale)
{
    // Keeps the divisor above zero when the scale has no fixed width: 25.4 mm is then 288 / 21,
    // about 13.7 characters.
    const int32_t charWidth = scale.fixedCharWidth > 0 ? scale.fixedCharWidth : kDefaultCharWidth;
    return static_cast<double>(millimetresTo288ths(millimetres.toDouble())) / charWidth;
}

int32_t clampedInt(double value)
{
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace tabra::ods
