#pragma once
// The cell-format properties that a clear operation of an area or a drawing touches, by the parts
// it clears: bit n of the mask is cell-format property n, and bit 48 + k is part k of the cell's
// content record.
#include <cstdint>

namespace tabra {

// The parts of a clear operation, as bits of its parts argument.
inline constexpr int kClearTextPart = 1 << 0;
inline constexpr int kClearFormattingPart = 1 << 1;
inline constexpr int kClearBordersPart = 1 << 2;
// Modifiers that keep properties out of the mask, applied after the parts.
inline constexpr int kClearExceptAutoIndent = 1 << 3;
inline constexpr int kClearExceptPlacementAndFormat = 1 << 4;

// -1 selects every bit.
uint64_t formatMaskForParts(int parts) noexcept;

}  // namespace tabra
