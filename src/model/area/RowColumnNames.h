#pragma once
// The names under which areas and drawings without a name of their own are shown and found:
// the row-column address of an area (rows and columns numbered from 1), or D and a drawing's id.
#include <cstdint>
#include <string>

#include "model/area/AreaRef.h"

namespace tabra {

// "T" for the whole table; "R3" or "R3:R6" for rows; "C6" or "C1:C4" for columns; "R2C3" or
// "R2C3:R5C4" for a rectangle. Bounds are ordered first, so either corner order gives one name.
std::u16string areaToRowColumnName(const AreaRef& area);
// "D7" for the drawing with id 7.
std::u16string drawingToRowColumnName(uint32_t drawingId);

}  // namespace tabra
