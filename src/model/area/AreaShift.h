#pragma once
// Keeping area references in step with inserted and deleted areas: an area moved by the block
// that opens or closes before it, and the test for merged rectangles that a shift inside a
// rectangle would cut.
//
// The block is the inserted or deleted area. Its size along the shift is n lines; an area that
// covers the block's lines across the shift follows it, any other area is left as it is.
#include <cstdint>

#include "core/Geometry.h"
#include "model/area/AreaRef.h"

namespace tabra {

// The area after n lines were inserted at the block's first line: every bound at or after it
// moves on by n. False, area unchanged, when the block does not shift it: either is the whole
// table; a rows area by anything but rows; a columns area by anything but columns of its column
// set; a rectangle by columns or a rectangle of another column set; or the block's lines across
// the shift do not cover the area's. vertical chooses the direction of a rectangle block (rows
// shift vertically and columns horizontally whatever it says). True when it applies, even when
// nothing moved.
bool shiftAreaOnInsert(const AreaRef& block, bool vertical, AreaRef& area);
// The same for a deleted block: a bound after the block moves back by n, a bound inside it goes
// to the block's edge, so that an area inside the block shrinks to the block's first line and one
// that reaches into it loses just the deleted lines.
bool shiftAreaOnDelete(const AreaRef& block, bool vertical, AreaRef& area);

// Whether a shift of the half-open block would cut the merged rectangle (inclusive) apart at one
// of the block's edges across the shift: vertical, a merge at or below the block's top that
// reaches over its left edge, or that starts inside its columns and reaches over its right edge;
// horizontal, a merge that reaches the block's right edge and reaches over its top edge, or
// starts inside its rows and reaches over its bottom edge.
bool straddlesShiftBand(const core::Rect& merge, const core::Rect& block, bool vertical) noexcept;

}  // namespace tabra
