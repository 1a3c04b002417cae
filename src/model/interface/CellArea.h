#pragma once
// A rectangle on the sheet whose corners may lie inside cells, and the arithmetic that keeps such
// rectangles (drawings, merged areas) in step with inserted and deleted rows and columns.
//
// Along one dimension a coordinate is a pair (position, sub-position), compared position first.
// An area covers the closed range between its two corners in each dimension; it may be given in
// any orientation. Whole-cell rectangles are core::Rect (left, top, right, bottom in columns and
// rows). Every operation is a pure function: no allocation, no failure.
#include <cstdint>

#include "core/Geometry.h"

namespace tabra {

// One corner: a cell and the offsets inside it. Also the delta that CellArea::offset adds.
struct CellCorner {
    int32_t column = 0;
    int32_t row = 0;
    int32_t columnOffset = 0;
    int32_t rowOffset = 0;

    friend bool operator==(const CellCorner&, const CellCorner&) = default;
};

// Which lines a block of inserted or deleted cells shifts.
enum class ShiftDirection : int { Columns = 0, Rows = 1 };

// What a deletion did to an area: left it, moved or cut it, or deleted it with the block.
enum class ShiftOutcome { Unchanged, Moved, Deleted };

struct CellArea {
    // The position that stands for an open side in area arithmetic; it never moves when shifted.
    static constexpr int32_t kOpenSide = 0x7FFFFFFF;

    CellCorner first;
    CellCorner second;

    friend bool operator==(const CellArea&, const CellArea&) = default;

    // The null area (all fields zero) counts as no area for unite.
    bool isNull() const noexcept { return *this == CellArea{}; }

    // Per dimension, exchanges the corners' pairs when the first is greater than the second.
    static void normalize(CellArea& area) noexcept;
    // The area from (left, top) to (right, bottom), all sub-positions 0.
    static CellArea fromRect(const core::Rect& rect) noexcept;
    // Adds delta to corner field by field. Sums saturate at the 32-bit limits, and a position at
    // kOpenSide stays there.
    static void offset(CellCorner& corner, const CellCorner& delta) noexcept;

    // The common part of a and b (touching areas meet); the null area and false when none.
    static bool intersect(const CellArea& a, const CellArea& b, CellArea& out) noexcept;
    // The normalized area covering a and b, always written; false when either is the null area.
    static bool unite(const CellArea& a, const CellArea& b, CellArea& out) noexcept;
    // a without the part that b covers, when that leaves one rectangle: out is a itself when they
    // do not meet, else a with one side moved onto the cut (in a's orientation). False, out not
    // written, when b covers a, lies inside it, or cuts a band that is not at an edge.
    static bool trim(const CellArea& a, const CellArea& b, CellArea& out) noexcept;

    // The block's edges are points with sub-position 0; it is normalized and its extent along the
    // direction is right - left (columns) or bottom - top (rows). Both shifts leave an area whose
    // extent across the direction does not lie within the block's alone, keep the area's
    // orientation, and answer whether the area changed.
    //
    // Insertion: every corner at or after the block's start moves by the block's extent.
    static bool shiftForInsert(const core::Rect& block, CellArea& area, ShiftDirection direction) noexcept;
    // Deletion: the area is first trimmed by the block, then every corner at or after the block's
    // end moves back by the extent. An area that the block covers (its boundary points included)
    // is Deleted and comes back unchanged, never inverted; the caller removes it.
    static ShiftOutcome shiftForDelete(const core::Rect& block, CellArea& area, ShiftDirection direction) noexcept;
};

// The strict order of rectangles by top, then left, then bottom, then right.
bool rectLess(const core::Rect& a, const core::Rect& b) noexcept;

}  // namespace tabra
