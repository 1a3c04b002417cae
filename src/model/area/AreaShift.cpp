/*
 * Moves area references when a block of lines is inserted or deleted, and tests merged rectangles
 * against the edges of a shift. Both shift functions run through shiftArea, which decides whether
 * the block affects the area, picks the axis, lets a small function move the two bounds, and
 * rebuilds the area with its kind and owner.
 */
#include "model/area/AreaShift.h"

#include <algorithm>
#include <utility>


namespace tabra {

namespace {

// The open sides of rows and columns areas as area arithmetic counts them.
constexpr int32_t kOpenFirst = -1;
constexpr int32_t kOpenLast = 0x7FFFFFFF;

// The ordered bounds, open sides from kOpenFirst to kOpenLast.
core::Rect boundsOf(const AreaRef& area) noexcept
{
    // Stored open sides are -1 on both ends and would cover nothing. Widened to the full range, a
    // rows block covers the columns of a rectangle, as the test in shiftArea needs.
    core::Rect bounds = area.normalizedRect();
    if (area.kind() == AreaKind::Rows) {
        bounds.left = kOpenFirst;
        bounds.right = kOpenLast;
    } else if (area.kind() == AreaKind::Columns) {
        bounds.top = kOpenFirst;
        bounds.bottom = kOpenLast;
    }
    return bounds;
}

bool blockShifts(const AreaRef& block, const AreaRef& area) noexcept
{
    const AreaKind kind = area.kind();
    const AreaKind by = block.kind();
    if (kind == AreaKind::Table || by == AreaKind::Table || kind > AreaKind::Rectangle || by > AreaKind::Rectangle)
        return false;
    if (kind == AreaKind::Rows) return by == AreaKind::Rows;
    if (kind == AreaKind::Columns) return by == AreaKind::Columns && block.hasSameOwner(area);
    // What remains is a rectangle. Rows move it whatever its owner, because they run through every
    // column set; columns or another rectangle must share its set.
    return by == AreaKind::Rows || block.hasSameOwner(area);
}

bool shiftsVertically(const AreaRef& block, bool vertical) noexcept
{
    if (block.kind() == AreaKind::Rows) return true;
    if (block.kind() == AreaKind::Columns) return false;
    return vertical;
}

// Moves the area's two bounds along the shift with move(bound, blockFirst, n) and stores them.
template <class Move>
bool shiftArea(const AreaRef& block, bool vertical, AreaRef& area, Move move)
{
    if (!blockShifts(block, area)) return false;
    const bool down = shiftsVertically(block, vertical);
    const core::Rect by = boundsOf(block);
    core::Rect bounds = boundsOf(area);
    const auto covers = [](int32_t first, int32_t last, int32_t coveredFirst, int32_t coveredLast) {
        return first <= coveredFirst && last >= coveredLast;
    };
    // The test looks across the shift: for a vertical one the block's columns must include all of
    // the area's, otherwise just part of the area would move.
    if (down ? !covers(by.left, by.right, bounds.left, bounds.right) : !covers(by.top, by.bottom, bounds.top, bounds.bottom))
        return false;
    // References into the local bounds, so the move changes the copy and the area is written once
    // at the end.
    int32_t& first = down ? bounds.top : bounds.left;
    int32_t& last = down ? bounds.bottom : bounds.right;
    const int32_t blockFirst = down ? by.top : by.left;
    // Counted in 64 bits, as the line count of a very long block may not fit in 32.
    const int64_t n = int64_t{down ? by.bottom : by.right} - blockFirst + 1;
    move(first, last, blockFirst, n);
    if (first > last) std::swap(first, last);
    const AreaOwner owner = area.getOwner();
    // Rebuilding by kind drops the widened sides, so a rows or columns area gets its -1 sides
    // back.
    switch (area.kind()) {
    case AreaKind::Rows: area = AreaRef(bounds.top, bounds.bottom, owner); break;
    case AreaKind::Columns: area = AreaRef::makeColumns(bounds.left, bounds.right, owner); break;
    default: area = AreaRef::makeRect(bounds.top, bounds.left, bounds.bottom, bounds.right, owner); break;
    }
    return true;
}

int32_t clampIndex(int64_t value) noexcept
{
    // A bound that would pass the 32-bit maximum stops there instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(value, kOpenFirst, kOpenLast));
}

}  // namespace

bool shiftAreaOnInsert(const AreaRef& block, bool vertical, AreaRef& area)
{
    return shiftArea(block, vertical, area, [](int32_t& first, int32_t& last, int32_t at, int64_t n) {
        // With rows 3 to 4 inserted, n is 2: an area of rows 3 to 5 moves to 5 to 7, and one of
        // rows 2 to 5 grows to 2 to 7 because just its last row is at or after the block.
        if (first >= at) first = clampIndex(first + n);
        if (last >= at) last = clampIndex(last + n);
    });
}

bool shiftAreaOnDelete(const AreaRef& block, bool vertical, AreaRef& area)
{
    return shiftArea(block, vertical, area, [](int32_t& first, int32_t& last, int32_t at, int64_t n) {
        // The first bound must be moved before the last, which uses the new value as its lower
        // limit. With rows 3 to 5 deleted, rows 4 to 8 become 3 to 5, rows 1 to 4 become 1 to 2,
        // and rows 4 to 5, wholly inside, become the single row 3.
        if (first >= at) first = clampIndex(std::max<int64_t>(first - n, at));
        if (last >= at) last = clampIndex(std::max<int64_t>({last - n, int64_t{at} - 1, first}));
    });
}

bool straddlesShiftBand(const core::Rect& merge, const core::Rect& block, bool vertical) noexcept
{
    if (vertical) {
        if (merge.top < block.top) return false;
        // The merge is inclusive and the block half-open, hence the different comparisons. For
        // block columns 2 to 4 the right side is 5: a merge over columns 1 to 2 or 4 to 5 is cut,
        // one over 2 to 4 is not.
        if (merge.left < block.left) return merge.right >= block.left;
        if (merge.left >= block.right) return false;
        return merge.right >= block.right;
    }
    if (merge.right < block.right) return false;
    // The same edge tests with rows in place of columns: a block with top 2 and bottom 5 cuts a
    // merge over rows 4 to 5 but not one over rows 2 to 4.
    if (merge.top < block.top) return merge.bottom >= block.top;
    if (merge.top >= block.bottom) return false;
    return merge.bottom >= block.bottom;
}

}  // namespace tabra
