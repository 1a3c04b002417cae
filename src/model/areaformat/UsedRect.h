#pragma once
// The used part of an area: the smallest rectangle holding every cell in it that is used by
// itself (a text that is not only spaces, content properties beside the text, a format with
// borders, a back colour or pattern, incomplete marks, a picture or a text position) or by its
// column's format (automatic width or a width weight factor), widened over merged areas.
#include "core/Geometry.h"

namespace tabra {

struct ITabraDocument;

// The used rectangle of the cells within bounds (left and top included, right and bottom not);
// {-1, -1, -1, -1} when none is used. With hasMerges a used cell counts with its merged area.
core::Rect usedRectIn(ITabraDocument& document, const core::Rect& bounds, bool hasMerges);

}  // namespace tabra
