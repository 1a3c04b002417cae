#pragma once
// The cells of a search area in the order a search visits them: row by row (left to right in a
// row) or column by column (top to bottom in a column), and backwards in exactly the reverse
// order. The cursor numbers the cells by their place in that order; internally a cell is kept in
// a space where the walk always goes forward row by row (coordinates swapped for the order by
// columns, negated backwards).
#include <cstdint>

#include "core/Geometry.h"

namespace tabra {

class SearchCursor {
public:
    // area: columns left..right and rows top..bottom, both included, ordered; flags: the search
    // flags (kSearchByRows, kSearchBackwards).
    SearchCursor(const core::Rect& area, uint32_t flags) noexcept;

    int64_t cellCount() const noexcept { return width_ * height_; }
    bool backwards() const noexcept { return backwards_; }
    // The place of the cell (column, row) in the walk, or -1 when it lies outside the area.
    int64_t placeOf(const core::Point& cell) const noexcept;
    // The cell (column, row) at a place of the walk (0 .. cellCount() - 1).
    core::Point cellAt(int64_t place) const noexcept;

private:
    struct WalkPoint {
        int64_t x;
        int64_t y;
    };
    WalkPoint toWalk(int64_t column, int64_t row) const noexcept;

    bool byRows_;
    bool backwards_;
    int64_t left_ = 0;  // the walk space's first x and y
    int64_t top_ = 0;
    int64_t width_ = 0;
    int64_t height_ = 0;
};

}  // namespace tabra
