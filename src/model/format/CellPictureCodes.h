#pragma once
// The codes of a cell picture's format properties: its size mode (38) and the position of the
// cell text beside it (39); its alignments (36, 37) are stored as cell alignments are
// (model/format/AlignmentCodes.h).
#include <cstdint>

namespace tabra {

// From this compatibility version on the legacy size modes 5 and 6 read as 0 and 4.
inline constexpr int32_t kMergedSizeModesVersion = 80316;

inline constexpr uint32_t kSizeModeNatural = 0;        // its own size, cut to the cell
inline constexpr uint32_t kSizeModeStretch = 1;        // the whole cell
inline constexpr uint32_t kSizeModeFit = 2;            // fitted, keeping proportions
inline constexpr uint32_t kSizeModeTile = 3;           // the whole cell, repeated
inline constexpr uint32_t kSizeModeNaturalOrFit = 4;   // its own size when it fits, else fitted
inline constexpr uint32_t kSizeModeLegacyNatural = 5;
inline constexpr uint32_t kSizeModeLegacyNaturalOrFit = 6;
inline constexpr uint32_t kSizeModeTextLine = 7;       // as high as a line of the cell's font

inline constexpr uint32_t kTextLeft = 0;   // the text left of the picture
inline constexpr uint32_t kTextRight = 1;
inline constexpr uint32_t kTextAbove = 2;
inline constexpr uint32_t kTextBelow = 3;
inline constexpr uint32_t kTextOverPicture = 4;
inline constexpr uint32_t kTextPositionFromAlignment = 5;

}  // namespace tabra
