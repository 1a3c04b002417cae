/*
 * Does the geometry of cell areas given by two corners, each a cell position with a sub-position
 * on both axes. The corners may come in any order, so the operations work on normalized copies,
 * one axis at a time. Trimming and shifting then give the corners back in the caller's
 * orientation, while intersecting and uniting yield normalized areas. Shifting for a deletion
 * builds on the other two: intersect finds areas that vanish, and trim cuts off the deleted part
 * before the rest moves.
 */
#include "model/interface/CellArea.h"

#include <algorithm>
#include <compare>
#include <tuple>

#include "model/common/Saturate.h"

namespace tabra {

namespace {

enum class Axis { Column, Row };

// A coordinate along one axis: position, then sub-position.
struct Coord {
    // The defaulted comparison follows the order of declaration, so position must stay first. The
    // sub-position only decides between equal positions: (3, 50) comes before (4, 0).
    int32_t position;
    int32_t sub;
    friend auto operator<=>(const Coord&, const Coord&) = default;
};

Coord coordOf(const CellCorner& corner, Axis axis) noexcept
{
    return axis == Axis::Column ? Coord{corner.column, corner.columnOffset} : Coord{corner.row, corner.rowOffset};
}

void setCoord(CellCorner& corner, Axis axis, Coord value) noexcept
{
    if (axis == Axis::Column) {
        corner.column = value.position;
        corner.columnOffset = value.sub;
    } else {
        corner.row = value.position;
        corner.rowOffset = value.sub;
    }
}

// Gives the position alone by reference, so a move changes it in place and leaves the sub-position
// as it is.
int32_t& positionOf(CellCorner& corner, Axis axis) noexcept
{
    return axis == Axis::Column ? corner.column : corner.row;
}

// Moves a position; an open side stays open and sums saturate instead of wrapping.
void movePosition(int32_t& position, int64_t delta) noexcept
{
    if (position != CellArea::kOpenSide)
        position = saturatingAdd(position, delta);
}

// Which axes normalize exchanged, so that the caller's orientation can be restored.
struct Orientation {
    bool columnsSwapped = false;
    bool rowsSwapped = false;
};

// Exchanges position and sub-position together and leaves the other axis alone. Doing it twice
// gives the area back, which restore relies on.
void swapAxis(CellArea& area, Axis axis) noexcept
{
    const Coord first = coordOf(area.first, axis);
    setCoord(area.first, axis, coordOf(area.second, axis));
    setCoord(area.second, axis, first);
}

// Equal coordinates count as ordered, so true is answered only for a real exchange that restore
// has to undo.
bool orderAxis(CellArea& area, Axis axis) noexcept
{
    if (coordOf(area.first, axis) <= coordOf(area.second, axis))
        return false;
    swapAxis(area, axis);
    return true;
}

Orientation normalizeRemembering(CellArea& area) noexcept
{
    Orientation orientation;
    orientation.columnsSwapped = orderAxis(area, Axis::Column);
    orientation.rowsSwapped = orderAxis(area, Axis::Row);
    return orientation;
}

void restore(CellArea& area, Orientation orientation) noexcept
{
    if (orientation.columnsSwapped)
        swapAxis(area, Axis::Column);
    if (orientation.rowsSwapped)
        swapAxis(area, Axis::Row);
}

CellArea normalizedCopy(const CellArea& area) noexcept
{
    CellArea copy = area;
    CellArea::normalize(copy);
    return copy;
}

// The block's geometry for a shift: start and end along the direction, the range across it.
struct ShiftBlock {
    Axis along;
    Axis across;
    int32_t start;
    int32_t end;
    int32_t crossFirst;
    int32_t crossLast;

    // Widened before subtracting, so that far apart edges cannot overflow. Top 2 and bottom 5 give
    // 3.
    int64_t extent() const noexcept { return int64_t{end} - start; }
};

ShiftBlock shiftBlockOf(const core::Rect& block, ShiftDirection direction) noexcept
{
    if (direction == ShiftDirection::Rows)
        return {Axis::Row, Axis::Column, block.top, block.bottom, block.left, block.right};
    return {Axis::Column, Axis::Row, block.left, block.right, block.top, block.bottom};
}

// Whether the normalized area's extent across the shift lies within the block's.
bool acrossWithin(const CellArea& area, const ShiftBlock& block) noexcept
{
    // The sub-position counts too: with crossLast 6, an area ending at column 6 with offset 1 is
    // outside.
    return coordOf(area.first, block.across) >= Coord{block.crossFirst, 0}
           && coordOf(area.second, block.across) <= Coord{block.crossLast, 0};
}

// Moves along the shift every corner of area at or after the threshold.
void moveCornersFrom(CellArea& area, Axis along, int32_t threshold, int64_t delta) noexcept
{
    // Each corner is tested by itself, so an area either moves or stretches. With threshold 3 and
    // delta 2, rows 4 to 6 become 6 to 8, while rows 1 to 6 become 1 to 8.
    for (CellCorner* corner : {&area.first, &area.second}) {
        if (coordOf(*corner, along) >= Coord{threshold, 0})
            movePosition(positionOf(*corner, along), delta);
    }
}

// Writes area back and answers whether it changed.
bool replaceArea(CellArea& area, const CellArea& shifted) noexcept
{
    const bool changed = shifted != area;
    area = shifted;
    return changed;
}

}  // namespace

// The axes are ordered independently, so corners given as top right and bottom left also become
// top left and bottom right.
void CellArea::normalize(CellArea& area) noexcept
{
    orderAxis(area, Axis::Column);
    orderAxis(area, Axis::Row);
}

CellArea CellArea::fromRect(const core::Rect& rect) noexcept
{
    return {{rect.left, rect.top, 0, 0}, {rect.right, rect.bottom, 0, 0}};
}

// Positions and offsets are added separately, with no carry from an offset into its position.
void CellArea::offset(CellCorner& corner, const CellCorner& delta) noexcept
{
    movePosition(corner.column, delta.column);
    movePosition(corner.row, delta.row);
    corner.columnOffset = saturatingAdd(corner.columnOffset, delta.columnOffset);
    corner.rowOffset = saturatingAdd(corner.rowOffset, delta.rowOffset);
}

bool CellArea::intersect(const CellArea& a, const CellArea& b, CellArea& out) noexcept
{
    const CellArea na = normalizedCopy(a);
    const CellArea nb = normalizedCopy(b);
    CellArea common;
    for (Axis axis : {Axis::Column, Axis::Row}) {
        const Coord aFirst = coordOf(na.first, axis), aSecond = coordOf(na.second, axis);
        const Coord bFirst = coordOf(nb.first, axis), bSecond = coordOf(nb.second, axis);
        // Only a real gap counts as disjoint. Columns 1 to 3 and 3 to 5 meet in 3 to 3 and give
        // true with an area of no width.
        if (aFirst > bSecond || aSecond < bFirst) {
            out = CellArea{};
            return false;
        }
        setCoord(common.first, axis, std::max(aFirst, bFirst));
        setCoord(common.second, axis, std::min(aSecond, bSecond));
    }
    out = common;
    return true;
}

bool CellArea::unite(const CellArea& a, const CellArea& b, CellArea& out) noexcept
{
    const CellArea na = normalizedCopy(a);
    const CellArea nb = normalizedCopy(b);
    for (Axis axis : {Axis::Column, Axis::Row}) {
        setCoord(out.first, axis, std::min(coordOf(na.first, axis), coordOf(nb.first, axis)));
        setCoord(out.second, axis, std::max(coordOf(na.second, axis), coordOf(nb.second, axis)));
    }
    // out holds the bounding area in either case; the answer only tells whether both inputs were
    // non-null.
    return !a.isNull() && !b.isNull();
}

// Cuts from a the part that b covers, provided one rectangle remains. Disjoint areas answer true
// with out equal to a; false leaves out unwritten.
bool CellArea::trim(const CellArea& a, const CellArea& b, CellArea& out) noexcept
{
    CellArea common;
    if (!intersect(a, b, common)) {
        out = a;
        return true;
    }
    CellArea rest = a;
    const Orientation orientation = normalizeRemembering(rest);
    // Nothing is cut when b covers all of a, or when b lies wholly inside a, even if it touches an
    // edge there.
    if (rest == common || normalizedCopy(b) == common)
        return false;

    const CellArea whole = rest;
    const auto sameAt = [](const CellCorner& c, const CellCorner& w, Axis axis) {
        return coordOf(c, axis) == coordOf(w, axis);
    };
    // The common part must span the full width or height and reach one edge. For a with columns 0
    // to 4 and rows 0 to 10, and b with columns 0 to 6 and rows 0 to 3, rows 3 to 10 remain. The
    // cut edge is shared, as coordinates are boundary points.
    if (common.first == whole.first && sameAt(common.second, whole.second, Axis::Column))
        setCoord(rest.first, Axis::Row, coordOf(common.second, Axis::Row));  // band at the top
    else if (common.second == whole.second && sameAt(common.first, whole.first, Axis::Column))
        setCoord(rest.second, Axis::Row, coordOf(common.first, Axis::Row));  // band at the bottom
    else if (common.first == whole.first && sameAt(common.second, whole.second, Axis::Row))
        setCoord(rest.first, Axis::Column, coordOf(common.second, Axis::Column));  // band at the left
    else if (common.second == whole.second && sameAt(common.first, whole.first, Axis::Row))
        setCoord(rest.second, Axis::Column, coordOf(common.first, Axis::Column));  // band at the right
    else
        return false;

    restore(rest, orientation);
    out = rest;
    return true;
}

// An area that reaches beyond the block across the shift stays as it is. Inserting rows with a
// block from 2 to 4 turns rows 3 to 6 into 5 to 8.
bool CellArea::shiftForInsert(const core::Rect& block, CellArea& area, ShiftDirection direction) noexcept
{
    const ShiftBlock shift = shiftBlockOf(block, direction);
    CellArea shifted = area;
    const Orientation orientation = normalizeRemembering(shifted);
    if (!acrossWithin(shifted, shift))
        return false;
    moveCornersFrom(shifted, shift.along, shift.start, shift.extent());
    // Restored before comparing; otherwise an area given with reversed corners would be reported
    // as changed without having moved.
    restore(shifted, orientation);
    return replaceArea(area, shifted);
}

ShiftOutcome CellArea::shiftForDelete(const core::Rect& block, CellArea& area, ShiftDirection direction) noexcept
{
    const ShiftBlock shift = shiftBlockOf(block, direction);
    CellArea shifted = area;
    const Orientation orientation = normalizeRemembering(shifted);
    if (!acrossWithin(shifted, shift))
        return ShiftOutcome::Unchanged;
    const CellArea deleted = fromRect(block);
    CellArea common;
    // Tested before trimming, because trim answers false for a covered area, which would then be
    // handled as a surviving one.
    if (intersect(shifted, deleted, common) && common == shifted)
        return ShiftOutcome::Deleted;  // boundary points included: the caller removes it
    CellArea trimmed;
    // Trimming must precede the move. With deleted rows 2 to 5 in a wider block, rows 4 to 10 are
    // cut to 5 to 10 and then move to 2 to 7; uncut, the corner at 4 would lie before the
    // threshold and stay there.
    if (trim(shifted, deleted, trimmed))
        shifted = trimmed;
    // A deletion in the middle is not trimmed, and the move alone shortens the area: with rows 2
    // to 5 deleted, rows 0 to 10 become 0 to 7.
    moveCornersFrom(shifted, shift.along, shift.end, -shift.extent());
    restore(shifted, orientation);
    return replaceArea(area, shifted) ? ShiftOutcome::Moved : ShiftOutcome::Unchanged;
}

// Orders by top edge, then left, so top 1, left 9 comes before top 2, left 0. Bottom and right
// break ties, which leaves only identical rectangles equivalent.
bool rectLess(const core::Rect& a, const core::Rect& b) noexcept
{
    return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
}

}  // namespace tabra
