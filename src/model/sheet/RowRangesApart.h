#pragma once
// A document's rows cut into ranges that can be worked on apart: a row's height and its cells'
// merged areas depend only on the rows of its merged band, so each range starts at a row that no
// merged area crosses from the row above.
#include <cstdint>
#include <vector>

namespace tabra {

struct ITabraDocument;

struct RowRange {
    int32_t first = 0;
    int32_t end = 0;  // one past the last row
};

// Rows 0 to rowCount - 1 in ranges of at least rowsPerRange rows (the last one may be shorter),
// each starting where no merged area crosses; none for no rows.
std::vector<RowRange> rowRangesApart(ITabraDocument& document, int32_t rowCount, int32_t rowsPerRange);

}  // namespace tabra
