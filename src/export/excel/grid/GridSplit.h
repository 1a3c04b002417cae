#pragma once
// An extra grid line inside a document cell: beside a picture or where centred text overflowing
// into the cell ends. A horizontal split is a row line (y), any other a column line (x); the
// coordinate that does not apply is -1. Positions while the grid is built, grid line indexes once
// it is resolved.
#include <cstdint>
#include <map>
#include <utility>

namespace tabra {

// What a split parts: the end of centred overflow, or a cell's text from its picture, the text
// before the line (left of it, or above a horizontal one) or after it.
enum class GridSplitPart : uint8_t { Overflow, TextBefore, TextAfter };

struct GridSplit {
    bool horizontal = false;
    int32_t x = -1;
    int32_t y = -1;
    GridSplitPart part = GridSplitPart::Overflow;
    friend bool operator==(const GridSplit&, const GridSplit&) = default;
};

// Grid columns first to last, both included.
struct GridColumnSpan {
    uint32_t first = 0;
    uint32_t last = 0;
    friend bool operator==(const GridColumnSpan&, const GridColumnSpan&) = default;
};

// Splits by document cell (row, column).
using GridSplitMap = std::map<std::pair<int32_t, int32_t>, GridSplit>;

}  // namespace tabra
