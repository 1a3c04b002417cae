#pragma once
// Computing with area references: their bounds in the used table, moving, uniting, intersecting
// and extending them. The document's operations of the same names run these with the facts they
// need from the document (its extent, its default column set, its merged cells).
//
// Rectangles are inclusive (right and bottom are the last column and row) except where a result
// is said to be half-open. Sums saturate at the 32-bit limits instead of wrapping.
#include <cstdint>
#include <functional>

#include "core/Geometry.h"
#include "core/Guid.h"
#include "model/area/AreaRef.h"

namespace tabra {

class ColumnSet;

// The area type identifiers that go with the kinds.
inline constexpr GUID kAreaTypeTable = core::guid("{06EE1DE0-7CBF-11CF-9A5A-080000550713}");
inline constexpr GUID kAreaTypeRows = core::guid("{5540A2C1-7CC3-11CF-9A5A-080000550713}");
inline constexpr GUID kAreaTypeColumns = core::guid("{5540A2C2-7CC3-11CF-9A5A-080000550713}");
inline constexpr GUID kAreaTypeRectangle = core::guid("{5540A2C0-7CC3-11CF-9A5A-080000550713}");

const GUID& areaTypeOf(AreaKind kind) noexcept;

// What the bounds of an area depend on in its document.
struct SheetExtent {
    int32_t usedRows = 0;      // the document's used row count
    int32_t widestColumns = 0; // the greatest column count over all its column sets
    int32_t ownerColumns = 0;  // the column count of the area's owner
};

// Half-open rectangles around an area; an empty one is all zero.
struct AreaBounds {
    core::Rect area;       // the area itself
    core::Rect after;      // what follows the area up to the end of the table in the direction
    core::Rect fromStart;  // the area together with what follows it
};

// vertical chooses the direction of "after" for a rectangle; rows follow rows and columns follow
// columns whatever it says, and the whole table has nothing after it.
AreaBounds getAreaBounds(const AreaRef& area, bool vertical, const SheetExtent& extent) noexcept;

// Moves a rectangle or a columns area (owner kept) or a rows area (which becomes owned by
// defaultOwner); the whole table stays.
void offsetArea(AreaRef& area, int32_t columns, int32_t rows, const AreaOwner& defaultOwner) noexcept;

// The smallest area of a fitting kind that covers both: the whole table when either is the whole
// table or when rows meet columns; the covering rectangle of two rectangles; columns when columns
// meet columns or a rectangle (owned by a's owner); rows when rows meet rows or a rectangle.
// Whole tables and rows take defaultOwner.
AreaRef unionAreas(const AreaRef& a, const AreaRef& b, const AreaOwner& defaultOwner) noexcept;

// The common part of a and b; false (out not written) when they do not meet or when neither is a
// rows area and their owners differ. The whole table gives the other area as it is; rows with
// rows give rows owned by defaultOwner; rows with columns or a rectangle give a rectangle owned
// by the other area's owner; columns and rectangles give a columns area or a rectangle owned by
// a's owner.
bool intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b, const AreaOwner& defaultOwner) noexcept;

// Whether the area holds the cell: the whole table every cell, rows their rows, columns their
// columns, a rectangle both; with a column set (the cell's), columns and rectangles only when
// they are of that set.
bool areaContainsCell(const AreaRef& area, int32_t row, int32_t column, const ColumnSet* columnSet = nullptr) noexcept;

// Whether an inclusive rectangle is exactly one merged cell of the document.
using IsMergedCell = std::function<bool(const core::Rect& rect)>;

// Grows a one-cell area to size (cx columns, cy rows) from its first cell, as the kind that type
// names (one of the kAreaType identifiers): a rectangle from one cell or one merged cell; columns
// from one cell or one column; rows from one cell or one row. Any other area stays as it is.
void extendAreaToSize(AreaRef& area, core::Size size, const GUID& type, const IsMergedCell& isMergedCell);
// The same with the type of pattern's kind.
void extendAreaToSizeLike(AreaRef& area, core::Size size, const AreaRef& pattern, const IsMergedCell& isMergedCell);

// Whether a shift of the cells of the inclusive rectangle area (vertical: the cells below move;
// otherwise the cells to the right) would cut through other, an inclusive rectangle that does
// not meet it: vertical, when other lies below area and area's left edge cuts it, or when area's
// right edge cuts it; horizontal, when other lies right of area and area's top edge cuts it, or
// when area's bottom edge cuts it.
bool shiftSplitsArea(const core::Rect& area, const core::Rect& other, bool vertical) noexcept;

}  // namespace tabra
