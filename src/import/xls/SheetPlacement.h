#pragma once
// Where a worksheet's cells go in the document. A sheet's rows start at its first document row;
// a sheet that a host hands over from its storage (a copied range) is anchored at its first used
// cell, which lands on that row in column 0, so that its cells, tables, conditional formats,
// notes and drawings all move up and left by the anchor's rows and columns. What then lies above
// or left of the anchor has no place in the document.
#include <cstdint>

namespace tabra::xls {

struct SheetPlacement {
    int32_t rowOffset = 0;     // the document row of the anchor row
    int32_t anchorRow = 0;     // the sheet row and column that land at rowOffset and column 0:
    int32_t anchorColumn = 0;  // 0 and 0 unless the sheet is anchored at its first used cell

    bool holds(int64_t row, int64_t column) const noexcept { return row >= anchorRow && column >= anchorColumn; }
    int32_t row(int64_t sheetRow) const noexcept { return rowOffset + int32_t(sheetRow - anchorRow); }
    int32_t column(int64_t sheetColumn) const noexcept { return int32_t(sheetColumn - anchorColumn); }
    // Rows counted from the sheet's first document row.
    int32_t rowsFromFirst(int64_t sheetRow) const noexcept { return int32_t(sheetRow - anchorRow); }
};

}  // namespace tabra::xls
