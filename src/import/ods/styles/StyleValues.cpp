#include "import/ods/styles/StyleValues.h"

#include <cmath>
#include <limits>

#include "model/measure/ZoomScale.h"

namespace tabra::ods {

namespace {

// Numbers of style attributes are held within this magnitude, so that no conversion leaves the
// decimal range.
constexpr int64_t kLargestStyleNumber = 1'000'000'000'000;
// The character width of the device-independent unit scale, in 1/288 inch.
constexpr int32_t kDefaultCharWidth = 21;

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 0;
}

uint32_t hexPair(std::u16string_view pair) { return static_cast<uint32_t>(hexDigit(pair[0]) * 16 + hexDigit(pair[1])); }

// Rounds half up toward positive values; a negative value is only truncated.
int32_t roundedUp(double value)
{
    const double truncated = std::trunc(value);
    return clampedInt(value - truncated >= 0.5 ? truncated + 1 : truncated);
}

}  // namespace

std::optional<core::Numeric> parseStyleLength(std::u16string_view text)
{
    if (text.size() < 2) return std::nullopt;
    const std::u16string_view unit = text.substr(text.size() - 2);
    const core::Numeric number = leadingNumber(text.substr(0, text.size() - 2));
    const core::Numeric inch = core::Numeric::fromDouble(25.4);
    if (unit == u"mm") return number;
    if (unit == u"cm") return number * 10;
    if (unit == u"in") return number * inch;
    if (unit == u"pt") return number * inch / 72;
    if (unit == u"pc") return number * inch / 72 * 12;
    if (unit == u"px") return number * inch / 72 * core::Numeric::fromDouble(0.75);
    return core::Numeric(-1);
}

std::optional<uint32_t> parseStyleColor(std::u16string_view text)
{
    if (text.size() < 7) return std::nullopt;
    const std::u16string_view rgb = text.substr(text.size() - 6);
    return hexPair(rgb.substr(0, 2)) | hexPair(rgb.substr(2, 2)) << 8 | hexPair(rgb.substr(4, 2)) << 16;
}

core::Numeric leadingNumber(std::u16string_view text)
{
    core::Numeric value;
    if (text.size() > core::Numeric::kMaxTextLength) return value;
    core::Numeric::parsePrefix(text, value);
    const core::Numeric largest(kLargestStyleNumber);
    if (value > largest) return largest;
    if (value < -largest) return -largest;
    return value;
}

core::Numeric pointSize(const core::Numeric& millimetres)
{
    return (millimetres * 72 / core::Numeric::fromDouble(25.4) + core::Numeric::fromDouble(0.05)).round(1, core::RoundMode::Truncate);
}

uint32_t lineWidth(const core::Numeric& millimetres)
{
    const double points = pointSize(millimetres).toDouble();
    return points < 1 ? 1u : static_cast<uint32_t>(clampedInt(points));
}

int32_t quarterPoints(const core::Numeric& millimetres) { return roundedUp(millimetres.toDouble() * 288 / 25.4); }

int32_t columnPixels(const core::Numeric& millimetres, const ZoomScale& scale)
{
    return roundedUp(millimetres.toDouble() * scale.horizontalResolution * scale.effectiveScale / 2540);
}

double indentCharacters(const core::Numeric& millimetres, const ZoomScale& scale)
{
    const int32_t charWidth = scale.fixedCharWidth > 0 ? scale.fixedCharWidth : kDefaultCharWidth;
    return static_cast<double>(quarterPoints(millimetres)) / charWidth;
}

int32_t clampedInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace tabra::ods
