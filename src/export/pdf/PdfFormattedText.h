#pragma once
// Formatted-string markup laid out for PDF text in a rectangle: the markup cut into lines at line
// feeds and each line into pieces of one face and size (each piece again as markup of its own),
// the alignments a cell format gives the block and its lines, and the block placed in the
// rectangle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "model/format/CellFormat.h"

namespace tabra::pdf {

struct FormattedPiece {
    std::u16string markup;  // the piece alone, with its face and size
    std::u16string text;    // what it shows
};

struct FormattedLine {
    std::vector<FormattedPiece> pieces;
    std::u16string markup() const;
};

// The lines of the markup; there is always one, an empty line has no pieces.
std::vector<FormattedLine> formattedLines(std::u16string_view markup);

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
