#pragma once
// The address of a grid cell as table:end-cell-address takes it: the sheet's name (quoted when
// it holds other than letters, digits and underscores), ".", the column letters and the row
// number from 1, as 'My sheet'.AB12.
#include <cstdint>
#include <string>

namespace tabra::ods {

struct SheetData;

std::u16string gridCellAddress(const SheetData& sheet, int32_t row, int32_t column);
// The same with "$" before the sheet, the column and the row: "$'My sheet'.$AB$12".
std::u16string absoluteGridCellAddress(const SheetData& sheet, int64_t row, int64_t column);

}  // namespace tabra::ods
