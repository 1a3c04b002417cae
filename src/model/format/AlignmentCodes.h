#pragma once
// The alignment codes of the format interfaces and of the ZEDO form, and the values the cell
// format stores for them (horizontalAlignment and picHorizontalAlignment, verticalAlignment and
// picVerticalAlignment).
//   horizontal: code 0, 1, 2, 3, 4 is stored as 0, 6, 2, 4, 5; other codes store 0; other stored
//               values read as 0.
//   vertical:   code 0, 1, 2 is stored as 0, 24, 8; other codes store 8; stored values other than
//               0 and 24 read as 2.
#include <cstdint>

namespace tabra {

// Stored horizontal alignments.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignJustify = 4;
inline constexpr int32_t kAlignAutomatic = 5;  // by the value: numbers right, texts left
inline constexpr int32_t kAlignCenter = 6;

// Stored vertical alignments.
inline constexpr uint32_t kAlignTop = 0;
inline constexpr uint32_t kAlignBottom = 8;
inline constexpr uint32_t kAlignMiddle = 24;

// What an absent alignment reads as, as a stored value: horizontal code 4, vertical code 2.
inline constexpr uint32_t kAbsentHorizontalAlignment = kAlignAutomatic;
inline constexpr uint32_t kAbsentVerticalAlignment = kAlignBottom;

uint32_t horizontalAlignmentCode(uint32_t stored) noexcept;
uint32_t storedHorizontalAlignment(uint32_t code) noexcept;
uint32_t verticalAlignmentCode(uint32_t stored) noexcept;
uint32_t storedVerticalAlignment(uint32_t code) noexcept;

}  // namespace tabra
