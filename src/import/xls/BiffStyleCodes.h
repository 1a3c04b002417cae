#pragma once
// The border line styles and fill patterns that BIFF8 numbers, by the names of the Excel style
// model.
#include <cstdint>
#include <string_view>

namespace tabra::xls {

// The line style of a BIFF border code ("thin", "double"); empty past the codes.
std::u16string_view biffLineStyle(uint32_t code) noexcept;
// The pattern type of a BIFF fill pattern code ("solid", "gray125"); empty past the codes.
std::u16string_view biffFillPattern(uint32_t code) noexcept;

}  // namespace tabra::xls
