#pragma once
// The border styles and fill patterns of workbook styles by name, as the document's lines and
// pattern numbers.
#include <cstdint>
#include <string_view>

#include "core/Line.h"

namespace tabra::excel {

// Pattern numbers of patternOfName besides the hatches: a solid fill, no fill ("none") and a
// pattern not known.
inline constexpr uint32_t kSolidPattern = 0;
inline constexpr uint32_t kNoFillPattern = 18;
inline constexpr uint32_t kUnknownPattern = 255;

// The document line of a border style ("thin", "double"); a line of kind 0 for "none" and others.
core::Y4Line lineOfStyle(std::u16string_view style);
// The pattern number of a patternType; kNoFillPattern for "none", kUnknownPattern for one not known.
uint32_t patternOfName(std::u16string_view patternType);

}  // namespace tabra::excel
