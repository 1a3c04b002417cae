#pragma once
// The grid of pages a paginator lays over a document: the break positions of its page columns
// and page rows, and the number of pages they make.
#include <cstdint>
#include <vector>

namespace tabra {

using PageBreakPositions = std::vector<int32_t>;

// The number of pages of a grid: (column breaks - 1) x (row breaks - 1), 0 for an empty grid.
inline uint64_t pageCountOf(const PageBreakPositions& columns, const PageBreakPositions& rows) noexcept
{
    if (columns.size() < 2 || rows.size() < 2) return 0;
    return static_cast<uint64_t>(columns.size() - 1) * (rows.size() - 1);
}

}  // namespace tabra
