#pragma once
// Where a member of a group drawing lies. A member holds its place in its stored anchor, not as
// cells: the first corner's column and row are its left and top, the second corner's its right
// and bottom, each in ten-thousandths of the group's width or height. A line keeps the direction
// it is drawn in, so its place may run right to left or bottom to top.
#include <cstdint>

#include "core/Geometry.h"
#include "model/common/Saturate.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

inline constexpr int32_t kGroupPlaceUnits = 10000;

// The member's place in the group's units, as stored.
inline core::Rect groupPlaceOf(const DrawingItem& member) noexcept
{
    const CellArea& place = member.getStoredAnchor();
    return {place.first.column, place.first.row, place.second.column, place.second.row};
}

// The member's rectangle inside the group's rectangle: each edge at its share of the group's
// width or height, the quotient truncated toward zero. A place outside the group's units (a member
// anchored far off through a script) stops at the 32-bit limits instead of wrapping around.
inline core::Rect groupMemberRect(const core::Rect& group, const DrawingItem& member) noexcept
{
    const core::Rect place = groupPlaceOf(member);
    const int64_t w = int64_t{group.right} - group.left;
    const int64_t h = int64_t{group.bottom} - group.top;
    const auto along = [](int32_t origin, int64_t extent, int32_t part) {
        return saturatingAdd(origin, extent * part / kGroupPlaceUnits);
    };
    return {along(group.left, w, place.left), along(group.top, h, place.top), along(group.left, w, place.right),
            along(group.top, h, place.bottom)};
}

}  // namespace tabra
