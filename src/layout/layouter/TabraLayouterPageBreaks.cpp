// The manual page breaks by their edges in document space, for the paginator.
#include <algorithm>

#include "layout/layouter/TabraLayouter.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

void TabraLayouter::rebuildObjects()
{
    manualColumnBreaks_.clear();
    rowBreakList_.clear();
    if (!document_) return;
    PageBreakList breaks;
    document_->getPageBreakPositions(true, breaks);
    for (const PageBreak& entry : breaks) {
        int32_t left = 0;
        columnRangeExtent(entry.columnSet.get(), entry.position, entry.position, &left, nullptr);
        manualColumnBreaks_.emplace(left, entry);  // the first break found at an edge stays
    }
    document_->getPageBreakPositions(false, breaks);
    std::stable_sort(breaks.begin(), breaks.end(),
                     [](const PageBreak& a, const PageBreak& b) { return a.position < b.position; });
    rowBreakList_ = std::move(breaks);
}

void TabraLayouter::resetAndRebuild()
{
    followCompatibilityVersion();
    rebuildObjects();
    manualRowBreaks_.clear();
    for (const PageBreak& entry : rowBreakList_) {
        int32_t top = 0;
        rowRangeExtent(entry.position, entry.position, &top, nullptr);
        manualRowBreaks_.emplace(top, entry);
    }
}

}  // namespace tabra
