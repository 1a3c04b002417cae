#pragma once
// The size a position's class sets, which a cell element then need not repeat inline.
#include <cstdint>

#include "export/html/css/CellStyleRegistry.h"

namespace tabra::html {

// The style record of the position's class; null without a class. The registry's name index
// must be built.
const HtmlCellStyle* cellClassStyle(const CellStyleRegistry& registry, int32_t row, int32_t column);

// The height of the position's class when it sets one, else -1.
int32_t cellClassHeight(const CellStyleRegistry& registry, int32_t row, int32_t column);

}  // namespace tabra::html
