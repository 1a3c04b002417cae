#pragma once
// The document fill pattern that an 8x8 pattern bitmap of the picture store draws. OfficeArt
// keeps a pattern fill as a 1-bit device-independent bitmap; the document names its patterns by
// number.
#include <cstdint>
#include <span>

namespace tabra::xls {

// What no pattern bitmap is recognised as.
inline constexpr uint32_t kUnrecognisedPattern = 18;

// The pattern (0 to 18) of a bitmap stored as a 40-byte information header, a two-colour table
// and eight pixel rows of 4 bytes: told by the first byte of each row; kUnrecognisedPattern for
// a bitmap too short to hold the rows or one that is not known.
uint32_t patternFromBitmap(std::span<const uint8_t> bitmap) noexcept;

}  // namespace tabra::xls
