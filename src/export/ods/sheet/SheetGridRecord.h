#pragma once
// The export grid of one sheet as the content writer reads it. A document row may have its own
// column set; an OpenDocument table has one set of columns for all rows. The grid has a column
// line at every right edge of every column of every row and a row line at the bottom of every
// row, plus the lines that keep a cell's picture apart from its text; each document cell covers
// one or more grid columns and grid rows.
//
// Units: horizontal positions are sums of document column widths (column units, eighths of the
// width of "X"), vertical ones sums of the layouter's row heights (1/288 inch).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tabra::ods {

// A rectangle of document cells written as one spanning cell, corners inclusive, and the cell
// whose content and format it shows.
struct CellSpan {
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;
    int32_t sourceColumn = 0;
    int32_t sourceRow = 0;
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// A (left, right) or (top, bottom) pair.
using GridInterval = std::pair<int32_t, int32_t>;

// A grid row: its top and bottom.
struct GridRow {
    int32_t top = 0;
    int32_t bottom = 0;
};

// Keys (row, column).
using CellKey = std::pair<int32_t, int32_t>;

struct SheetGridRecord {
    std::vector<CellSpan> spans;
    // row -> (column -> index into spans) for every cell a span covers.
    std::map<int32_t, std::map<int32_t, int32_t>> spanMap;
    // Every distinct right edge of a column of any row, ascending, with the picture edges.
    std::vector<int32_t> columnEdges;
    // row -> for each column of the row, the grid columns the cell covers beyond its first; a row
    // whose cells each cover one grid column is not there.
    std::map<int32_t, std::vector<int64_t>> extraGridColumns;
    // The bottom of every row, ascending; a hidden row repeats the edge before it.
    std::vector<int32_t> rowEdges;
    // For each row, the grid rows it covers beyond its first (the same for every cell of the row).
    std::vector<int64_t> extraGridRows;
    // The grid row at which each row starts, and after the last row the grid row count of the
    // rows.
    std::vector<int64_t> firstGridRows;
    // A cell's picture edge (the line between its picture and the text beside it, or above or
    // below it): first the position, then the grid columns (rows) from the cell's first.
    std::map<CellKey, int64_t> textSplitColumns;
    std::map<CellKey, int64_t> textSplitRows;
};

}  // namespace tabra::ods
