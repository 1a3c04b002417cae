#pragma once
// The values of style attributes: lengths and colours as the style readers read them, and the
// conversions of lengths into the document's units. A text too short to be a length or a colour
// counts as absent.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Numeric.h"

namespace tabra {
struct ZoomScale;
}

namespace tabra::ods {

// Millimetres of a length: the number before the two-letter unit (mm, cm, in, pt, pc, px,
// compared with case), -1 for a unit that is none of these; absent for a text shorter than two
// characters. A number that cannot be read counts 0; numbers are held as leadingNumber holds them.
std::optional<core::Numeric> parseStyleLength(std::u16string_view text);
// 0x00BBGGRR of a colour text, from its last six characters read as RRGGBB (a character that is
// no hexadecimal digit counts 0); absent for a text of six characters or fewer.
std::optional<uint32_t> parseStyleColor(std::u16string_view text);
// The number at the start of the text (an angle, a weight); 0 without one; held within 10^12
// either way, so that a style's arithmetic never leaves the decimal range.
core::Numeric leadingNumber(std::u16string_view text);

// Points of a length, to one decimal: mm * 72 / 25.4 + 0.05, cut after the first decimal (so a
// size that comes back from points a hair below its value keeps it).
core::Numeric pointSize(const core::Numeric& millimetres);
// A border or outline width in whole points: the point size, at least 1.
uint32_t lineWidth(const core::Numeric& millimetres);
// 1/288 inch of a length, rounded half up (a negative value only truncated).
int32_t quarterPoints(const core::Numeric& millimetres);
// Device pixels of a length on the unit scale's resolution and zoom, rounded like quarterPoints.
int32_t columnPixels(const core::Numeric& millimetres, const ZoomScale& scale);
// Character widths of a length: its quarter points over the unit scale's character width.
double indentCharacters(const core::Numeric& millimetres, const ZoomScale& scale);
// A number in the 32 bits of a signed field, truncated toward zero and held at the field's limits.
int32_t clampedInt(double value);

}  // namespace tabra::ods
