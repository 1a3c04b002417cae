#pragma once
// The details value of a cell: the value of the first cell of its merged area, unless its
// effective format says it has no details; else the value of the cell of its row that is marked
// to give the row's details.
#include <cstdint>

#include "core/Value.h"

namespace tabra {

struct ITabraDocument;

// Whether the cell at a valid position has a details value; out (may be null) receives it.
bool findCellDetails(ITabraDocument& document, int32_t row, int32_t column, core::Value* out);

}  // namespace tabra
