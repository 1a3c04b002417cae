#pragma once
// Codes of format properties as other forms write them: the border index of the legacy native
// layout and the hexadecimal ARGB colours of spreadsheet files (alignments: AlignmentCodes.h).
#include <cstdint>
#include <string_view>

#include "core/Line.h"

namespace tabra {

// The line of a legacy border index: a line of the cell-border style class, width 1 and type 0
// unless the index says otherwise (0 no width; 1 and 8 type 2; 2 type 1; 3 type 1 width 2; 4 type
// 1 width 3; 5 type 3; 6 type 4; 7 type 5; 9 type 6 width 2; above 9 the start values).
core::Y4Line lineFromLegacyIndex(uint32_t index) noexcept;

// The colour of a text AARRGGBB (or RRGGBB, read as 00RRGGBB), red in the lowest byte; alpha and
// characters after the eighth are ignored. Hexadecimal digits of either case. A shorter text, or
// a character that is not a hexadecimal digit among the six colour digits, raises
// core::IllegalArgumentException naming the text.
int32_t parseArgbHexColor(std::u16string_view text);

}  // namespace tabra
