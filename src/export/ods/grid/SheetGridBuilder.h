#pragma once
// Lays the export grid (sheet/SheetGridRecord.h) over a sheet: its column edges and column page
// breaks, its row edges, the grid columns and rows, and how many grid columns and rows each
// document cell covers. Above compatibility version 80307 cell pictures, and cell texts that
// cannot stay beside them, become drawings first, adding their edges (grid/CellPictureDrawings.h).
//
// Afterwards the sheet's gridColumns are (0, e0), (e0, e1), ... up to the last edge, then one
// more column one unit wide; its gridRows one per row edge, then one more row one unit high.
#include <cstdint>

namespace tabra::ods {

struct SheetData;
struct SheetGridRecord;

// Builds the grid of the sheet's used rows; the sheet's spans are collected before.
void buildSheetGrid(SheetData& sheet);

// The grid column that holds the point offset column units right of the left edge of the
// document cell (row, column), with the point's offset inside that grid column; in place. A
// cell beyond the grid (right of the last grid column) is taken as the last grid column.
void toGridColumn(const SheetData& sheet, int32_t row, int32_t& column, int32_t& offset);
// The grid row that holds the point offset layout units below the top of the document row, with
// the offset inside it; a row beyond the grid is taken as the last grid row.
void toGridRow(const SheetData& sheet, int32_t& row, int32_t& offset);

// The grid column at which document cell (row, column) starts: every column before it covers
// one grid column and its extra ones; a column beyond the row's set covers one.
int64_t firstGridColumn(const SheetGridRecord& grid, int32_t row, int32_t column);
// The grid row at which the document row starts; a row beyond the used ones covers one.
int64_t firstGridRow(const SheetGridRecord& grid, int32_t row);

}  // namespace tabra::ods
