// Row heights, row positions and the row under a y, with their caches.
#include <algorithm>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// A row height not measured yet.
constexpr int32_t kRowNotMeasured = -3;
// Row caches grow this many entries beyond the row asked for, or by half their size.
constexpr size_t kRowCacheReserve = 1000;

// Growing ahead keeps row by row access from resizing each time: index 10 in an empty cache gives
// 1010, and index 4000 with size 4000 gives 6000.
size_t grownSize(size_t index, size_t size) { return std::max(index + kRowCacheReserve, size + size / 2); }

}  // namespace

ITabraDocument& TabraLayouter::document()
{
    if (!document_) throw core::Exception(u"layouter: measuring before a document was set");
    return *document_;
}

void TabraLayouter::storeRowHeight(int32_t row, int32_t height)
{
    const auto index = static_cast<size_t>(row);
    // The slots between the old end and this row are filled as not measured, so a row skipped here
    // is still measured when asked for.
    if (index >= rowHeights_.size()) rowHeights_.resize(grownSize(index, rowHeights_.size()), kRowNotMeasured);
    rowHeights_[index] = height;
}

// Returns the height in document units and caches it. The cache is tried first, then the hidden
// state, then the merged areas, and last the row's own content. Negative rows count as row 0.
int32_t TabraLayouter::rowHeight(int32_t row)
{
    row = std::max(row, 0);
    checkLaidOutLine(row, u"row");
    const auto index = static_cast<size_t>(row);
    if (index < rowHeights_.size() && rowHeights_[index] != kRowNotMeasured) return rowHeights_[index];
    int64_t* formatIndex = nullptr;
    if (document().findRow(row, formatIndex) && !showHiddenRows_) {
        const CellFormat* format = document_->getFormat(static_cast<uint64_t>(*formatIndex));
        if (format && format->isHidden()) {
            storeRowHeight(row, 0);
            return 0;
        }
    }
    layoutRow(row);
    // layoutRow stores heights only for rows inside merged areas, so a row outside them is still
    // unmeasured here.
    if (index < rowHeights_.size() && rowHeights_[index] != kRowNotMeasured) return rowHeights_[index];
    bool autoHeight = false;
    const int32_t height = rowContentHeight(row, autoHeight, false);
    storeRowHeight(row, height);
    return height;
}

// The height the row would have if it were not hidden. It bypasses the cached heights and takes no
// share of merged areas, and the result is not stored.
int32_t TabraLayouter::naturalRowHeight(int32_t row)
{
    bool autoHeight = false;
    return rowContentHeight(std::max(row, 0), autoHeight, true);
}

int32_t TabraLayouter::rowHeightDevice(int32_t row)
{
    const int32_t height = rowHeight(row);
    if (unscaled_) return height;
    const int32_t device = verticalDevice(height);
    // A row with some height does not vanish through rounding at a small zoom; only a height of 0
    // stays 0.
    return height != 0 && device == 0 ? 1 : device;
}

// tops[i] is the top of row start + i, extended on demand by adding up device heights, so row must
// not lie before start. Heights of 20, 0 and 30 give the tops 0, 20, 20 and 50.
int64_t TabraLayouter::rowTopIn(std::vector<int64_t>& tops, int32_t start, int32_t row)
{
    checkLaidOutLine(row, u"row");
    const auto offset = static_cast<size_t>(row - start);
    if (offset < tops.size()) return tops[offset];
    if (offset >= tops.capacity()) tops.reserve(grownSize(offset, tops.capacity()));
    if (tops.empty()) tops.push_back(0);
    while (tops.size() <= offset) {
        const int32_t previous = start + core::narrow<int32_t>(tops.size()) - 1;
        tops.push_back(tops.back() + rowHeightDevice(previous));
    }
    return tops[offset];
}

void TabraLayouter::rowExtent(int32_t row, int64_t& top, int64_t& bottom)
{
    row = std::max(row, 0);
    top = rowTopIn(rowTops_, 0, row);
    // The bottom is inclusive, so a row of height 0 ends one above its own top.
    bottom = top + rowHeightDevice(row) - 1;
}

void TabraLayouter::rowRangeExtent(int32_t first, int32_t last, int32_t* top, int32_t* bottom)
{
    if (!top && !bottom) return;
    int64_t t = 0;
    int64_t b = 0;
    if (top) {
        rowExtent(first, t, b);
        *top = heldInt32(t);
    }
    if (bottom) {
        rowExtent(last, t, b);
        *bottom = heldInt32(b);
    }
}

int32_t TabraLayouter::rowAtY(int32_t y)
{
    if (y < 0) return -1;
    // The tops of the rows are laid out until one lies below y; the row is the last one whose top
    // is not below it (rows of height 0 share their top with the row after them).
    while ((rowTops_.empty() || rowTops_.back() <= y) && rowTops_.size() <= static_cast<size_t>(kLastLaidOutLine))
        rowTopIn(rowTops_, 0, static_cast<int32_t>(rowTops_.size()));
    // With the tops 0, 20, 20 and 50, a y of 20 finds 50 at index 3 and returns row 2, passing
    // over the empty row 1. Below the last row that can be laid out, that last row is returned.
    const auto above = std::upper_bound(rowTops_.begin(), rowTops_.end(), int64_t{y});
    return static_cast<int32_t>(above - rowTops_.begin()) - 1;
}

void TabraLayouter::invalidateRows(int32_t firstRow, int32_t lastRow, bool keepLaterRows)
{
    // All flags go, not just those of the range, because a merged area can tie a changed row to
    // rows outside it.
    rowsLaidOut_.clear();
    clearScrolledRowTops();
    const bool insideHeights = firstRow >= 0 && static_cast<size_t>(firstRow) < rowHeights_.size();
    if (firstRow <= 0) {
        rowTops_.clear();
        emptyRowHeightBySet_.clear();
    } else {
        if (insideHeights) emptyRowHeightBySet_.clear();
        // A top depends on the heights of the rows above it, so those from firstRow on are dropped
        // even when keepLaterRows keeps the later heights.
        if (rowTops_.size() > static_cast<size_t>(firstRow)) rowTops_.resize(static_cast<size_t>(firstRow));
    }
    const size_t first = static_cast<size_t>(std::max(firstRow, 0));
    if (first >= rowHeights_.size()) return;
    if (keepLaterRows) {
        // The return above ensures that the cache is not empty, so size() - 1 cannot wrap around.
        const size_t last = std::min(static_cast<size_t>(std::max(lastRow, 0)), rowHeights_.size() - 1);
        for (size_t r = first; r <= last; ++r) rowHeights_[r] = kRowNotMeasured;
    } else {
        rowHeights_.resize(first);
    }
}

void TabraLayouter::clearScrolledRowTops()
{
    frozenScrollRowTops_.clear();
    scrollRowTops_.clear();
}

}  // namespace tabra
