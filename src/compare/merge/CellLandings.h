#pragma once
// Where the cells of one version landed in the result. Most rows land whole, each cell keeping
// its column: such a row is kept as one entry (its result row and how many columns it covers);
// only the cells of rows that moved otherwise are kept one by one.
#include <optional>

#include "compare/tables/OpenTable.h"

namespace tabra {

class CellLandings {
public:
    // Cells (row, 0) to (row, width - 1) went to (resultRow, 0) to (resultRow, width - 1).
    void recordRow(int32_t row, int32_t resultRow, int32_t width) { rows_.insertOrAssign(row, {resultRow, width}); }
    void record(ComparedPosition cell, ComparedPosition landing) { cells_.insertOrAssign(cell, landing); }
    // Room for count more whole rows.
    void reserveRows(size_t count) { rows_.reserve(rows_.size() + count); }

    std::optional<ComparedPosition> find(ComparedPosition cell) const noexcept
    {
        if (const ComparedPosition* one = cells_.find(cell)) return *one;
        const WholeRow* row = rows_.find(cell.row);
        if (!row || cell.column < 0 || cell.column >= row->width) return std::nullopt;
        return ComparedPosition{row->resultRow, cell.column};
    }

private:
    struct WholeRow {
        int32_t resultRow = 0;
        int32_t width = 0;
    };
    IndexTable<WholeRow> rows_;
    PositionTable<ComparedPosition> cells_;
};

}  // namespace tabra
