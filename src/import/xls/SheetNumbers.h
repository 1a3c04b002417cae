#pragma once
// The numbers of a worksheet's number cells (NUMBER, RK, MULRK and the numeric results of
// FORMULA), read again from the sheet's records for the rules that compare cells with numbers.
#include <cstdint>

#include "import/xls/SheetPlacement.h"
#include "model/excel/CellRect.h"
#include "model/excel/ConditionalFormats.h"

namespace tabra::xls {

class BiffReader;

// The number of an RK value: a 30-bit integer or the high 30 bits of a double, either divided by
// 100 when bit 0 is set.
double rkNumber(uint32_t rk);

// The finite numbers of the sheet whose BOF is the reader's next record, at their document cells
// as the placement gives them, inside bounds (document coordinates), ordered by position; a
// position written twice keeps its last number.
excel::CfNumbers sheetNumbersIn(BiffReader reader, const SheetPlacement& placement, const excel::CellRect& bounds);

}  // namespace tabra::xls
