#pragma once
// Where the cells of one version landed in the result. Most rows land whole, each cell keeping
// its column: such a row is kept as one entry by its row index (its result row and how many
// columns it covers); only the cells of rows that moved otherwise are kept one by one.
#include <algorithm>
#include <optional>
#include <vector>

#include "compare/tables/OpenTable.h"

namespace tabra {

class CellLandings {
public:
    // Cells (row, 0) to (row, width - 1) went to (resultRow, 0) to (resultRow, width - 1).
    void recordRow(int32_t row, int32_t resultRow, int32_t width)
    {
        if (row < 0) return;
        const auto at = static_cast<size_t>(row);
        if (at >= rows_.size()) rows_.resize(std::max(at + 1, rows_.size() * 2));
        rows_[at] = {resultRow, width};
    }
    void record(ComparedPosition cell, ComparedPosition landing) { cells_.insertOrAssign(cell, landing); }
    // Room for the rows below count without growing.
    void reserveRows(size_t count)
    {
        if (count > rows_.size()) rows_.resize(count);
    }

    std::optional<ComparedPosition> find(ComparedPosition cell) const noexcept
    {
        if (const ComparedPosition* one = cells_.find(cell)) return *one;
        if (cell.row < 0 || static_cast<size_t>(cell.row) >= rows_.size()) return std::nullopt;
        // A row that did not land whole covers no columns.
        const WholeRow& row = rows_[static_cast<size_t>(cell.row)];
        if (cell.column < 0 || cell.column >= row.width) return std::nullopt;
        return ComparedPosition{row.resultRow, cell.column};
    }

private:
    struct WholeRow {
        int32_t resultRow = 0;
        int32_t width = 0;
    };
    std::vector<WholeRow> rows_;
    PositionTable<ComparedPosition> cells_;
};

}  // namespace tabra
