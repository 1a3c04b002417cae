#pragma once
// The alignment codes of the format interfaces and the values the cell format stores for them
// (horizontalAlignment and picHorizontalAlignment, verticalAlignment and picVerticalAlignment).
//   horizontal: code 0, 1, 2, 3, 4 is stored as 0, 6, 2, 4, 5; other codes store 0; other stored
//               values read as 0.
//   vertical:   code 0, 1, 2 is stored as 0, 24, 8; other codes store 8; stored values other than
//               0 and 24 read as 2.
#include <cstdint>

namespace tabra {

// What an absent alignment reads as, as a stored value: horizontal code 4, vertical code 2.
inline constexpr uint32_t kAbsentHorizontalAlignment = 5;
inline constexpr uint32_t kAbsentVerticalAlignment = 8;

uint32_t horizontalAlignmentCode(uint32_t stored) noexcept;
uint32_t storedHorizontalAlignment(uint32_t code) noexcept;
uint32_t verticalAlignmentCode(uint32_t stored) noexcept;
uint32_t storedVerticalAlignment(uint32_t code) noexcept;

}  // namespace tabra
