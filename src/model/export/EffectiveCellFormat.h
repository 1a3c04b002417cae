#pragma once
// The format a cell exports with: every property of the document's default format, then of the
// column's format in the row's column set, then of the row's format, then of the cell's own, a
// later level overwriting an earlier one. Unlike the document's own effective format no level
// leaves a property out.
#include <cstdint>

namespace tabra {

class CellFormat;
struct ITabraDocument;

void getEffectiveCellFormat(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document);

}  // namespace tabra
