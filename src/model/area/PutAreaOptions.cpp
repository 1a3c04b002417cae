// Where template output puts the source (PutAreaOptions.h).
#include "model/area/PutAreaOptions.h"

#include <algorithm>

namespace tabra {

// Turns an area into the shift for its cells, taking the smaller bound since corners may come
// reversed: a rectangle over rows 7 to 4 and columns 2 to 5 gives {2, 4}.
core::Point outputOffset(const AreaRef& area, const core::Point* position) noexcept
{
    if (position) return *position;
    switch (area.kind()) {
    case AreaKind::Rows:
        return {0, std::min(area.top(), area.bottom())};
    case AreaKind::Columns:
        return {std::min(area.left(), area.right()), 0};
    case AreaKind::Rectangle:
        return {std::min(area.left(), area.right()), std::min(area.top(), area.bottom())};
    case AreaKind::Table:
        break;
    }
    return {0, 0};
}

}  // namespace tabra
