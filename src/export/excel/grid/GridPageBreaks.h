#pragma once
// The page breaks of a sheet on its grid: between columns where column formats ask for them,
// between rows where row formats do, as the grid lines that begin a page.
#include <cstdint>
#include <vector>

namespace tabra {

class SheetGrid;
struct ITabraDocument;

// One entry of a page-break list: the index that begins a page and the span it applies to.
struct GridPageBreak {
    uint16_t index = 0;
    uint16_t first = 0;
    uint16_t last = 0;
    friend bool operator==(const GridPageBreak&, const GridPageBreak&) = default;
};

// The breaks that column formats ask for before or after their column, in ascending order, each
// index once, over no particular rows.
std::vector<GridPageBreak> buildVerticalPageBreaks(const SheetGrid& grid, ITabraDocument& document);

// The breaks that row formats ask for above or below their row (the document's forced row
// breaks), in ascending order, each index once, across every column of the sheet. A break
// beyond the grid's last row is left out.
std::vector<GridPageBreak> buildHorizontalPageBreaks(const SheetGrid& grid, ITabraDocument& document);

}  // namespace tabra
