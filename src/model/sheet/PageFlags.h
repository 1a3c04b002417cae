#pragma once
// The page flags of rows and columns that pagination reads: page top (a page starts before the
// line), stay with next, page bottom (a page ends after it). A row keeps them in the width of its
// row format, a column in the height of its column format: the size that means nothing there.
#include <cstdint>

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

inline constexpr uint32_t kPageTop = 1;
inline constexpr uint32_t kStayWithNext = 2;
inline constexpr uint32_t kPageBottom = 4;

// The page flags of a row format (columns false) or a column format; 0 when it has none.
inline uint32_t pageFlagsOf(const CellFormat& format, bool columns)
{
    uint32_t flags = 0;
    if (!format.getProperty(columns ? kPropHeight : kPropWidth, flags)) return 0;
    return flags;
}

}  // namespace tabra
