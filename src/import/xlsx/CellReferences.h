#pragma once
// A1 references of SpreadsheetML: cell positions and ranges. Nothing here
// fails: what cannot be read becomes 0 (one-based) or -1 (zero-based); a position beyond the
// sheet's grid (XlsxLimits.h) reads as missing, so no reference reaches past the grid.
#include <cstdint>
#include <string_view>

#include "model/excel/CellRect.h"

namespace tabra::xlsx {

// One-based; 0 for a missing or out-of-grid part.
struct CellPosition {
    uint32_t column = 0;
    uint32_t row = 0;
};

// "A" 1, "Z" 26, "AA" 27, "XFD" 16384 (either case); 0 for none, for a character that is not a
// letter and for a column past the grid.
uint32_t columnFromLetters(std::u16string_view letters) noexcept;
// "B12" gives column 2, row 12; "B" column 2, row 0; "12" column 0, row 12. "$" marks are passed.
CellPosition parseCellRef(std::u16string_view text) noexcept;
// The column of a cell's own reference ("r"), 0 when the cell is to be dropped: its column is
// missing or past the grid, or it names a row past the grid ("C1048577", "G0"). The row itself is
// the enclosing row's.
uint32_t cellRefColumn(std::u16string_view text) noexcept;
// "A1:C3" gives (0, 0, 2, 2); one reference gives both corners.
excel::CellRect parseCellRange(std::u16string_view text) noexcept;

}  // namespace tabra::xlsx
