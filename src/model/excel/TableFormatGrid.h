#pragma once
// Painting a table's style: a grid of cell formats over the table, the painters of the style's
// elements, and the merge of the grid into the document's cells, where the cells' own
// properties win.
#include <cstdint>
#include <vector>

#include "model/excel/AreaFormatRecord.h"
#include "model/excel/PresetTableStyles.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {

// The table's cells in document coordinates, zero-based and inclusive. A table whose first rows
// or columns lie above or left of the document's grid gives their counts: they are painted with
// the table, so that its header and stripes fall where they would, but not written.
struct TableArea {
    uint32_t firstRow = 0;
    uint32_t lastRow = 0;
    uint32_t firstColumn = 0;
    uint32_t lastColumn = 0;
    uint32_t rowsCut = 0;
    uint32_t columnsCut = 0;
};

// Band widths of the stripes, each 1 by default.
struct StripeSizes {
    uint32_t firstRowStripe = 1;
    uint32_t secondRowStripe = 1;
    uint32_t firstColumnStripe = 1;
    uint32_t secondColumnStripe = 1;
};

// The stripe sizes the style's stripe elements set (a later element of a type wins).
StripeSizes parseStripeSize(const TableStyle& style);

// The most cells a table grid covers; larger tables are refused (core::IllegalArgumentException).
inline constexpr uint64_t kMaxTableGridCells = 4'000'000;

// A copy of format with all four borders present, each edge taking its outer slot (left or top
// line) when its flag is set and its inner slot (right or bottom line) otherwise.
CellFormat makeEdgeVariant(const CellFormat& format, bool leftOuter, bool rightOuter, bool topOuter, bool bottomOuter);

class TableFormatGrid {
public:
    // Empty formats; columns and rows of at least 1 and at most kMaxTableGridCells in all.
    TableFormatGrid(uint32_t columns, uint32_t rows);

    uint32_t columns() const noexcept { return columns_; }
    uint32_t rows() const noexcept { return rows_; }
    const CellFormat& at(uint32_t column, uint32_t row) const { return cells_.at(size_t{column} * rows_ + row); }

    // Lays format over the cell: its font style (when it names a font), text colour, visible
    // lines and border, pattern and back colours. Cells outside the grid are passed over.
    void mergeIntoCell(uint32_t column, uint32_t row, const CellFormat& format, ITabraDocument& document);
    // Merges the grid into the document's cells of the area (made where missing), the cells'
    // own properties first; the grid's rows and columns cut from the area are passed over.
    void applyToDocument(const TableArea& area, ITabraDocument& document) const;

private:
    uint32_t columns_;
    uint32_t rows_;
    std::vector<CellFormat> cells_;  // by column, then row
};

void applyWholeTable(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document);
void applyColumnStripes(const AreaFormatRecord& record, TableFormatGrid& grid, const StripeSizes& sizes, ITabraDocument& document,
                        bool hasTotalsRow);
void applyRowStripes(const AreaFormatRecord& record, TableFormatGrid& grid, const StripeSizes& sizes, ITabraDocument& document,
                     bool hasTotalsRow);
void applyFirstLastColumn(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document);
void applyHeaderTotalRow(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document);
void applyCornerCells(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document);

}  // namespace tabra::excel
