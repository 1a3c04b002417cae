#pragma once
// The spans of a sheet: every rectangle of cells that is written as one spanning cell, since an
// OpenDocument cell shows its text only inside itself. Merged areas and runs of cells formatted
// by selected columns; left-aligned and centred text running right over empty neighbours; and
// right-aligned or centred text running left over them, the empty cells before it then spanning
// up to the text's cell. Text stops at a border line between the cells, at a neighbour of
// another top or bottom border or background, at a cell with content, and with wrapping.
#include <cstdint>

namespace tabra {
class CellFormat;
class CellVector;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::ods {

struct CellSpan;
struct SheetData;
struct SheetGridRecord;

// Collects the spans of the sheet's used rows into its grid, row by row in the order found;
// tall sheets are collected range by range on worker threads, to the same grid.
void collectSpans(SheetData& sheet);

// Appends the span and marks its cells (a later span wins on shared cells). Only the cells of
// the first rowCount rows and the first columnCount columns are marked: the content writer
// asks of no others.
void addSpan(const CellSpan& span, SheetGridRecord& grid, int32_t rowCount, int32_t columnCount);
// The index of the span that covers the cell, -1 when none.
int32_t findSpan(const SheetGridRecord& grid, int32_t row, int32_t column);

// The last column the text of (row, column) may run to, up to count (one beyond the row's last
// column); column when it may run nowhere.
int32_t extendOverflowRight(ITabraDocument& document, const SheetGridRecord& grid, int32_t column, int32_t count,
                            int32_t row, const CellVector* cells, const CellFormat& format);

// Whether the format's left (right) border names a line of a kind other than none.
bool hasLeftBorderLine(ITabraDocument& document, const CellFormat& format);
bool hasRightBorderLine(ITabraDocument& document, const CellFormat& format);

}  // namespace tabra::ods
