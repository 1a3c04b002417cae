#pragma once
// The markup of a sheet's table rows, document row by document row: each document row's grid
// rows with their cells, a merged area or a run of overflowing text as one spanning cell and the
// rest of the span covered, with marks for the style names and the cells' shapes (OdsStyleMarks).
// It reads the sheet and the document only, so that rows apart from each other can be made on
// worker threads: a spanning cell covers the rows below it up to its end, so rows made by one
// builder follow each other, and a builder of its own starts at a row no span crosses into.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"

namespace tabra {
struct IDocumentText;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::ods {

class OdsCellValues;
class OdsStyleMarks;
struct ShapeEntry;
struct SheetData;

// The shape entries and comments by the grid cell (row, column) they start in.
using CellShapes = std::map<std::pair<int64_t, int64_t>, std::vector<const ShapeEntry*>>;

class OdsRowMarkup {
public:
    // The texts, values and shapes are read only.
    OdsRowMarkup(const SheetData& sheet, IDocumentText* texts, const OdsCellValues& values, const CellShapes& shapes);

    // Appends the grid rows of the document row.
    void appendDocumentRow(int32_t row, OdsStyleMarks& marks, std::u16string& markup);
    // Appends the one row of a table without rows: empty cells across the table.
    void appendOnlyRow(OdsStyleMarks& marks, std::u16string& markup);

private:
    // A cell of the table that starts at a grid cell: the document cell whose content and format
    // it shows and the grid cells it spans.
    struct CellStart {
        int32_t row = 0;
        int32_t column = 0;
        int64_t columns = 1;
        int64_t rows = 1;
    };
    void collectCellStarts(int32_t row);
    void appendGridRow(int64_t gridRow, bool withStarts, OdsStyleMarks& marks, std::u16string& markup);
    void appendCell(const CellStart& start, int64_t gridRow, int64_t gridColumn, OdsStyleMarks& marks,
                    std::u16string& markup);
    void appendEmptyCells(int64_t gridRow, int64_t gridColumn, int64_t count, bool covered, OdsStyleMarks& marks,
                          std::u16string& markup) const;
    bool hasShapes(int64_t gridRow, int64_t gridColumn) const;

    const SheetData& sheet_;
    ITabraDocument& document_;
    IDocumentText* texts_;
    const OdsCellValues& values_;
    const CellShapes& shapes_;
    const int64_t columnCount_;
    const int64_t gridRowCount_;
    // For each grid column, the grid row below the last one a spanning cell covers.
    std::vector<int64_t> coveredUntil_;
    // The cells that start in the document row being made, by their first grid column.
    std::map<int64_t, CellStart> starts_;
    std::u16string text_;
};

}  // namespace tabra::ods
