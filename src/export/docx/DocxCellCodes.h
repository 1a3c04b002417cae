#pragma once
// The WordprocessingML values of the document's cell codes: border styles of line kinds, shading
// patterns of fill patterns, text directions of text orientations and colours as hexadecimal
// digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabra {

// The text placement that wraps a cell's text.
inline constexpr uint32_t kPlacementWrap = 3;

enum class DocxTextDirection { LeftToRightTopToBottom, BottomToTopLeftToRight, TopToBottomRightToLeft };

// "none", "single", "dotted", "double", "dashed", "dashSmallGap"; "dotDotDash" for kind 4 and any
// kind without a style of its own.
std::u16string_view docxBorderStyle(uint32_t lineKind);
// A stripe or cross pattern for 1 to 17; "clear" for 0 (the back colour alone, as the sheet shows
// it), 255 and any other.
std::u16string_view docxShadingPattern(uint32_t pattern);
// By the angle in tenths of a degree counter-clockwise, taken modulo 3600 first (so -900 and 2700
// agree): bottom to top from 46 to 180 degrees, top to bottom from 181 to 314, upright otherwise.
DocxTextDirection docxTextDirection(std::optional<int32_t> orientation);
std::u16string_view docxTextDirectionName(DocxTextDirection direction);
// Six upper-case hexadecimal digits, red first, of a 0x00BBGGRR value.
std::u16string docxColorHex(uint32_t rgb);

}  // namespace tabra
