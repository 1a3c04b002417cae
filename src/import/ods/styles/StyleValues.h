#pragma once
// The values of style attributes as the property converters take them: lengths held within a
// range that no conversion leaves, numbers at the start of a text, and the point sizes, indents
// and integers that lengths and numbers become.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Numeric.h"

namespace tabra {
struct ZoomScale;
}

namespace tabra::ods {

// Millimetres of a length (tabra::parseLength), held within 10^12 either way; absent where
// parseLength gives none or the number is beyond the decimal range.
std::optional<core::Numeric> parseStyleLength(std::u16string_view text);
// The number at the start of the text (an angle, a weight); 0 without one; held within 10^12
// either way.
core::Numeric leadingNumber(std::u16string_view text);

// Points of a length, to one decimal: mm * 72 / 25.4 + 0.05, cut after the first decimal (so a
// size that comes back from points a hair below its value keeps it).
core::Numeric pointSize(const core::Numeric& millimetres);
// A border or outline width in whole points: the point size, at least 1.
uint32_t lineWidth(const core::Numeric& millimetres);
// Character widths of a length: its 1/288 inch over the unit scale's character width.
double indentCharacters(const core::Numeric& millimetres, const ZoomScale& scale);
// A number in the 32 bits of a signed field, truncated toward zero and held at the field's limits.
int32_t clampedInt(double value);

}  // namespace tabra::ods
