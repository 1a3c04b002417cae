/*
 * Maps a cell to its place in the walk and back by way of the walk space. The constructor fixes
 * the bounds of that space once, and placeOf and cellAt both rely on them.
 */
#include "model/search/SearchCursor.h"

#include <algorithm>

#include "model/search/SearchFlags.h"

namespace tabra {

SearchCursor::SearchCursor(const core::Rect& area, uint32_t flags) noexcept
    : byRows_((flags & kSearchByRows) != 0), backwards_((flags & kSearchBackwards) != 0)
{
    // An inverted area leaves width_ and height_ at 0, so cellCount() is 0 and placeOf gives -1.
    if (area.right < area.left || area.bottom < area.top) return;
    const WalkPoint a = toWalk(area.left, area.top);
    const WalkPoint b = toWalk(area.right, area.bottom);
    // Negation swaps the corners: columns 2..4, rows 5..6, backwards by rows give left_ -4, top_
    // -6, width_ 3, height_ 2, so place 0 is cell (4, 6).
    left_ = std::min(a.x, b.x);
    top_ = std::min(a.y, b.y);
    width_ = std::max(a.x, b.x) - left_ + 1;
    height_ = std::max(a.y, b.y) - top_ + 1;
}

SearchCursor::WalkPoint SearchCursor::toWalk(int64_t column, int64_t row) const noexcept
{
    WalkPoint p = byRows_ ? WalkPoint{column, row} : WalkPoint{row, column};
    if (backwards_) p = {-p.x, -p.y};
    return p;
}

int64_t SearchCursor::placeOf(const core::Point& cell) const noexcept
{
    const WalkPoint p = toWalk(cell.x, cell.y);
    const int64_t x = p.x - left_;
    const int64_t y = p.y - top_;
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return -1;
    return y * width_ + x;
}

core::Point SearchCursor::cellAt(int64_t place) const noexcept
{
    // Needs a non-empty area, as width_ is the divisor.
    int64_t x = left_ + place % width_;
    int64_t y = top_ + place / width_;
    if (backwards_) {
        x = -x;
        y = -y;
    }
    const int64_t column = byRows_ ? x : y;
    const int64_t row = byRows_ ? y : x;
    return {static_cast<int32_t>(column), static_cast<int32_t>(row)};
}

}  // namespace tabra
