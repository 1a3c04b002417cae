#pragma once
// Formatted text laid out for PDF text in a rectangle (its lines and pieces are
// model/format/FormattedLines.h): the alignments a cell format gives the block and its lines, and
// the block placed in the rectangle.
#include <cstdint>
#include <utility>

#include "core/Geometry.h"
#include "model/format/CellFormat.h"

namespace tabra::pdf {

enum class BlockAlignment : uint8_t { start = 0, center = 1, end = 2 };

// Horizontal: right for 2, centre for 6, else (also when absent) left. Vertical: top for 0,
// centre for 24, else (also when absent) bottom.
BlockAlignment horizontalBlockAlignment(const CellFormat& format);
BlockAlignment verticalBlockAlignment(const CellFormat& format);

// A block of the size inside the span [first, last] aligned as asked; halves round toward zero.
// Answers the block's first and last coordinates.
std::pair<int32_t, int32_t> alignSpan(int32_t first, int32_t last, int32_t size, BlockAlignment alignment);
core::Rect alignBlock(const core::Rect& rect, BlockAlignment horizontal, BlockAlignment vertical, core::Size size);

}  // namespace tabra::pdf
