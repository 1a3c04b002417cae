#include "model/sheet/RowRangesApart.h"

#include <algorithm>

#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// The first row at or after row that no merged area of document crosses from the row above.
int32_t rangeStartAtOrAfter(ITabraDocument& document, int32_t row)
{
    RectSet band;
    for (;;) {
        band.clear();
        document.getMergedRectsInRowBand(band, row);
        int32_t start = row;
        for (const core::Rect& rect : band)
            if (rect.top < row) start = std::max(start, rect.bottom + 1);
        if (start == row) return row;
        row = start;
    }
}

}  // namespace

std::vector<RowRange> rowRangesApart(ITabraDocument& document, int32_t rowCount, int32_t rowsPerRange)
{
    std::vector<RowRange> ranges;
    rowsPerRange = std::max(rowsPerRange, 1);
    for (int32_t first = 0; first < rowCount;) {
        const int32_t next = first + rowsPerRange >= rowCount
                                 ? rowCount
                                 : std::min(rowCount, rangeStartAtOrAfter(document, first + rowsPerRange));
        ranges.push_back({first, next});
        first = next;
    }
    return ranges;
}

}  // namespace tabra
