/*
 * Computes bounds, moves, unions, intersections and extensions of area references; what depends on
 * the document comes in as an extent, a default owner or a callback. Stored bounds may be in
 * either order, so the bounds, union, intersection, containment and extension code orders them
 * before comparing. New areas are built through the AreaRef constructors and factories, which set
 * the open sides to -1 again. Columns and rectangles are intersected as half-open rectangles and
 * then turned back into inclusive areas.
 */
#include "model/area/AreaAlgebra.h"

#include <algorithm>
#include <limits>

#include "model/common/Saturate.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Stands for a bottom without limit. It is also where saturating sums stop, so halfOpenRect and
// inclusiveLast must both pass it through unchanged.
constexpr int32_t kOpenEnd = std::numeric_limits<int32_t>::max();

int32_t onePast(int32_t last) noexcept
{
    // Saturation keeps a last index at the 32-bit maximum from wrapping to a negative end.
    return saturatingAdd(last, 1);
}

// The "after" of a rectangle is empty when it holds no cell.
core::Rect nonEmptyOrZero(const core::Rect& rect) noexcept
{
    return rect.left < rect.right && rect.top < rect.bottom ? rect : core::Rect{};
}

// The half-open rectangle of a columns area (all rows, up to kOpenEnd) or of a rectangle, from
// ordered bounds; a side already at kOpenEnd stays there.
core::Rect halfOpenRect(const AreaRef& area) noexcept
{
    const int32_t bottom = area.kind() == AreaKind::Columns ? kOpenEnd : area.bottom();
    // The end of rows 1 to 3 becomes 4, while an open bottom stays kOpenEnd.
    const auto end = [](int32_t last) { return last == kOpenEnd ? last : onePast(last); };
    return {area.left(), area.top(), end(area.right()), end(bottom)};
}

// Undoes the end step of halfOpenRect: end 4 gives last 3, and an open end stays open instead of
// becoming a very large ordinary index.
int32_t inclusiveLast(int32_t end) noexcept
{
    return end == kOpenEnd ? end : end - 1;
}

// Both areas must have ordered bounds. Touching counts as meeting because the bounds are
// inclusive: rows 2 to 4 meet rows 4 to 6.
bool rowsMeet(const AreaRef& a, const AreaRef& b) noexcept
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

AreaRef wholeTable(const AreaOwner& owner) noexcept
{
    // A default AreaRef is already the whole table with open bounds, so setOwner just adds the
    // owner.
    AreaRef table;
    table.setOwner(owner);
    return table;
}

}  // namespace

const GUID& areaTypeOf(AreaKind kind) noexcept
{
    switch (kind) {
    case AreaKind::Table:
        return kAreaTypeTable;
    case AreaKind::Rows:
        return kAreaTypeRows;
    case AreaKind::Columns:
        return kAreaTypeColumns;
    case AreaKind::Rectangle:
        break;
    }
    // Rectangle leaves the switch to arrive here, so a kind outside the enumeration would also get
    // the rectangle type.
    return kAreaTypeRectangle;
}

AreaBounds getAreaBounds(const AreaRef& area, bool vertical, const SheetExtent& extent) noexcept
{
    const int32_t usedRows = extent.usedRows;
    const int32_t widest = extent.widestColumns;
    const int32_t ownerColumns = extent.ownerColumns;
    const core::Rect r = area.normalizedRect();
    AreaBounds bounds;
    switch (area.kind()) {
    case AreaKind::Table:
        bounds.area = bounds.fromStart = {0, 0, widest, usedRows};
        break;
    case AreaKind::Rows:
        // The column sides of a rows area are -1, so 0 and the widest column count replace them.
        // With 10 used rows and 6 columns, rows 2 to 4 give area (0, 2, 6, 5), after (0, 5, 6, 10)
        // and fromStart (0, 2, 6, 10).
        bounds.area = {0, r.top, widest, onePast(r.bottom)};
        bounds.fromStart = {0, r.top, widest, usedRows};
        if (onePast(r.bottom) < usedRows) bounds.after = {0, onePast(r.bottom), widest, usedRows};
        break;
    case AreaKind::Columns:
        bounds.area = {r.left, 0, onePast(r.right), usedRows};
        bounds.fromStart = {r.left, 0, ownerColumns, usedRows};
        // When the area reaches the owner's last column, after keeps its all-zero value.
        if (onePast(r.right) < ownerColumns) bounds.after = {onePast(r.right), 0, ownerColumns, usedRows};
        break;
    case AreaKind::Rectangle:
        bounds.area = {r.left, r.top, onePast(r.right), onePast(r.bottom)};
        if (vertical) {
            bounds.fromStart = {r.left, r.top, onePast(r.right), usedRows};
            bounds.after = nonEmptyOrZero({r.left, onePast(r.bottom), onePast(r.right), usedRows});
        } else {
            bounds.fromStart = {r.left, r.top, ownerColumns, onePast(r.bottom)};
            // Going right, the rectangle of rows 1 to 2 and columns 3 to 4 in a set of 8 columns
            // gives (5, 1, 8, 3). At the last column the left side would reach the right one, and
            // the result is zeroed.
            bounds.after = nonEmptyOrZero({onePast(r.right), r.top, ownerColumns, onePast(r.bottom)});
        }
        break;
    }
    return bounds;
}

void offsetArea(AreaRef& area, int32_t columns, int32_t rows, const AreaOwner& defaultOwner) noexcept
{
    // Each kind is rebuilt from the bounds it uses. Adding the offset to all four sides would move
    // the -1 of an open side and turn it into an ordinary index.
    switch (area.kind()) {
    case AreaKind::Rectangle:
        area = AreaRef::makeRect(saturatingAdd(area.top(), rows), saturatingAdd(area.left(), columns),
                                 saturatingAdd(area.bottom(), rows), saturatingAdd(area.right(), columns),
                                 area.getOwner());
        break;
    case AreaKind::Columns:
        area = AreaRef::makeColumns(saturatingAdd(area.left(), columns), saturatingAdd(area.right(), columns),
                                    area.getOwner());
        break;
    case AreaKind::Rows:
        area = AreaRef(saturatingAdd(area.top(), rows), saturatingAdd(area.bottom(), rows), defaultOwner);
        break;
    case AreaKind::Table:
        break;
    }
}

AreaRef unionAreas(const AreaRef& a, const AreaRef& b, const AreaOwner& defaultOwner) noexcept
{
    // Ordering comes first because the minimum and maximum below pair like sides. For rows stored
    // as 5 to 2 united with 3 to 4, the unordered tops would give 3 instead of 2.
    const AreaRef na = a.normalized();
    const AreaRef nb = b.normalized();
    const AreaKind ka = na.kind(), kb = nb.kind();
    const bool rowsWithColumns = (ka == AreaKind::Rows && kb == AreaKind::Columns)
                                 || (ka == AreaKind::Columns && kb == AreaKind::Rows);
    if (ka == AreaKind::Table || kb == AreaKind::Table || rowsWithColumns)
        return wholeTable(defaultOwner);
    if (ka == AreaKind::Rectangle && kb == AreaKind::Rectangle)
        return AreaRef::makeRect(std::min(na.top(), nb.top()), std::min(na.left(), nb.left()),
                                 std::max(na.bottom(), nb.bottom()), std::max(na.right(), nb.right()), a.getOwner());
    // Rows with columns have already returned, so the partner is columns or a rectangle and has
    // real left and right bounds. The owners are not compared; the result takes a's.
    if (ka == AreaKind::Columns || kb == AreaKind::Columns)
        return AreaRef::makeColumns(std::min(na.left(), nb.left()), std::max(na.right(), nb.right()), a.getOwner());
    // Just rows with rows or with a rectangle are left. A gap is covered too: rows 2 to 4 with a
    // rectangle in rows 6 to 7 give rows 2 to 7.
    return AreaRef(std::min(na.top(), nb.top()), std::max(na.bottom(), nb.bottom()), defaultOwner);
}

bool intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b, const AreaOwner& defaultOwner) noexcept
{
    if (a.kind() == AreaKind::Table) {
        out = b;
        return true;
    }
    if (b.kind() == AreaKind::Table) {
        out = a;
        return true;
    }
    const bool aRows = a.kind() == AreaKind::Rows;
    const bool bRows = b.kind() == AreaKind::Rows;
    // Column numbers of different sets cannot be compared. Rows have no column numbers, so one
    // rows area is enough to make the owners irrelevant.
    if (!aRows && !bRows && !a.hasSameOwner(b))
        return false;
    const AreaRef na = a.normalized();
    const AreaRef nb = b.normalized();

    if (aRows && bRows) {
        if (!rowsMeet(na, nb))
            return false;
        out = AreaRef(std::max(na.top(), nb.top()), std::min(na.bottom(), nb.bottom()), defaultOwner);
        return true;
    }
    if (aRows || bRows) {
        const AreaRef& rows = aRows ? na : nb;
        const AreaRef& other = aRows ? nb : na;
        if (other.kind() == AreaKind::Columns) {
            // Rows and columns cross whatever their numbers, so no meeting test is needed: rows 2
            // to 4 with columns 1 to 3 give the rectangle of exactly those bounds.
            out = AreaRef::makeRect(rows.top(), other.left(), rows.bottom(), other.right(), other.getOwner());
            return true;
        }
        if (!rowsMeet(rows, other))
            return false;
        out = AreaRef::makeRect(std::max(rows.top(), other.top()), other.left(), std::min(rows.bottom(), other.bottom()),
                                other.right(), other.getOwner());
        return true;
    }

    // Half-open form is needed because a one-column or one-row area has equal inclusive sides and
    // would count as empty. Columns 2 to 5 and a rectangle of rows 1 to 3, columns 4 to 8 become
    // (2, -1, 6, kOpenEnd) and (4, 1, 9, 4). Their common part (4, 1, 6, 4) is read back as rows 1
    // to 3, columns 4 to 5.
    const core::Rect ra = halfOpenRect(na);
    const core::Rect rb = halfOpenRect(nb);
    core::Rect common;
    if (!core::IntersectRect(&common, &ra, &rb))
        return false;
    const int32_t right = inclusiveLast(common.right);
    const int32_t bottom = inclusiveLast(common.bottom);
    // The common top is the greater of the two tops, so two columns areas keep -1 and give columns
    // again, while a rectangle with a real top row gives a rectangle.
    if (common.top == AreaRef::kOpenSide)
        out = AreaRef::makeColumns(common.left, right, a.getOwner());
    else if (common.left == AreaRef::kOpenSide)
        out = AreaRef(common.top, bottom, defaultOwner);
    else
        out = AreaRef::makeRect(common.top, common.left, bottom, right, a.getOwner());
    return true;
}

bool areaContainsCell(const AreaRef& area, int32_t row, int32_t column, const ColumnSet* columnSet) noexcept
{
    const core::Rect r = area.normalizedRect();
    const bool inRows = r.top <= row && row <= r.bottom;
    const bool inColumns = r.left <= column && column <= r.right &&
                           (!columnSet || ColumnSet::from(area.getOwner().get()).get() == columnSet);
    switch (area.kind()) {
    case AreaKind::Table:
        return true;
    case AreaKind::Rows:
        return inRows;
    case AreaKind::Columns:
        return inColumns;
    case AreaKind::Rectangle:
        return inRows && inColumns;
    }
    return false;
}

void extendAreaToSize(AreaRef& area, core::Size size, const GUID& type, const IsMergedCell& isMergedCell)
{
    const core::Rect r = area.normalizedRect();
    const bool rectangle = area.kind() == AreaKind::Rectangle;
    // The kind must be tested too: a single column has both row sides at -1, and the whole table
    // has all sides at -1, so equal sides alone would pass them as one cell.
    const bool oneCell = rectangle && r.left == r.right && r.top == r.bottom;
    // The subtraction is done in 64 bits before the saturating sum. From column 2 a width of 3
    // ends at column 4.
    const int32_t lastColumn = saturatingAdd(r.left, int64_t{size.cx} - 1);
    const int32_t lastRow = saturatingAdd(r.top, int64_t{size.cy} - 1);
    // A type that matches none of the three branches, such as that of the whole table, leaves the
    // area unchanged.
    if (type == kAreaTypeRectangle) {
        // The callback may be empty, so it is tested before the call, and it is not asked for a
        // single cell. A merged cell gives just its first cell; the new size is counted from
        // there.
        if (rectangle && (oneCell || (isMergedCell && isMergedCell(r))))
            area = AreaRef::makeRect(r.top, r.left, lastRow, lastColumn, area.getOwner());
    } else if (type == kAreaTypeColumns) {
        if (oneCell || (area.kind() == AreaKind::Columns && area.left() == area.right()))
            area = AreaRef::makeColumns(r.left, lastColumn, area.getOwner());
    } else if (type == kAreaTypeRows) {
        if (oneCell || (area.kind() == AreaKind::Rows && area.top() == area.bottom()))
            area = AreaRef(r.top, lastRow, area.getOwner());
    }
}

void extendAreaToSizeLike(AreaRef& area, core::Size size, const AreaRef& pattern, const IsMergedCell& isMergedCell)
{
    extendAreaToSize(area, size, areaTypeOf(pattern.kind()), isMergedCell);
}

bool shiftSplitsArea(const core::Rect& area, const core::Rect& other, bool vertical) noexcept
{
    if (vertical) {
        // Left edge example: with area in columns 2 to 4, another rectangle below it in columns 1
        // to 2 is cut, since column 2 would move and column 1 would stay.
        const bool leftEdgeCuts = other.left < area.left && area.left <= other.right;
        const bool rightEdgeCuts = other.left <= area.right && area.right < other.right;
        return (other.top > area.bottom && leftEdgeCuts) || rightEdgeCuts;
    }
    const bool topEdgeCuts = other.top < area.top && area.top <= other.bottom;
    const bool bottomEdgeCuts = other.top <= area.bottom && area.bottom < other.bottom;
    return (other.left > area.right && topEdgeCuts) || bottomEdgeCuts;
}

}  // namespace tabra
