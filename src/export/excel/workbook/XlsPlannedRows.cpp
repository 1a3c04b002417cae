/*
 * Keeps the cells of all rows in one sequence and finds a row's share from the stored end
 * positions.
 */
#include "export/excel/workbook/XlsPlannedRows.h"

#include <cstddef>

namespace tabra {

XlsPlannedRows::Cells XlsPlannedRows::cellsOf(size_t index) const
{
    // Rows of 3, 0 and 2 cells store the ends 3, 3 and 5, so row 2 spans cells 3 to 4.
    const size_t begin = index == 0 ? 0 : cellEnds_[index - 1];
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(begin);
    return {first, first + static_cast<std::ptrdiff_t>(cellEnds_[index] - begin)};
}

void XlsPlannedRows::add(const XlsPlannedRow& row, const std::vector<XlsPlannedCell>& cells)
{
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    rows_.push_back(row);
    cellEnds_.push_back(cells_.size());
}

void XlsPlannedRows::append(XlsPlannedRows&& other)
{
    // Taken before the cells are added: with 10 cells here, an end of 4 becomes 14.
    const size_t before = cells_.size();
    rows_.insert(rows_.end(), other.rows_.begin(), other.rows_.end());
    for (const size_t end : other.cellEnds_) cellEnds_.push_back(before + end);
    cells_.insert(cells_.end(), other.cells_.begin(), other.cells_.end());
    other = XlsPlannedRows();
}

}  // namespace tabra
