/*
 * Remembers the view extents of single columns for one column set at a time, so that a range is
 * answered from its two end columns without asking the layouter again.
 */
#include "export/html/css/ColumnViewExtents.h"

#include <algorithm>

namespace tabra::html {

namespace {

// Columns beyond this are asked of the layouter each time rather than held.
constexpr int32_t kMostHeldColumns = 1 << 16;

}  // namespace

void ColumnViewExtents::clear()
{
    set_.reset();
    hasSet_ = false;
    extents_.clear();
}

void ColumnViewExtents::rangeExtent(ITabraLayouter& layouter, ColumnSet* set, int32_t first, int32_t last,
                                    int32_t& left, int32_t& right)
{
    first = std::max(first, 0);
    last = std::max(last, 0);
    if (first >= kMostHeldColumns || last >= kMostHeldColumns) {
        layouter.columnRangeExtentInView(set, first, last, &left, &right);
        return;
    }
    // The flag tells a held null set from none held yet. Holding a reference keeps the set alive,
    // so a new set cannot turn up at the same address and match stale extents.
    if (!hasSet_ || set_.get() != set) {
        set_ = core::ComPtr<ColumnSet>(set);
        hasSet_ = true;
        extents_.clear();
    }
    left = extent(layouter, first).left;
    right = extent(layouter, last).right;
}

// The reference lasts only until a later call resizes the vector, so callers copy the edge out at
// once.
const ColumnViewExtents::Extent& ColumnViewExtents::extent(ITabraLayouter& layouter, int32_t column)
{
    const auto index = static_cast<size_t>(column);
    if (index >= extents_.size()) extents_.resize(index + 1);
    Extent& found = extents_[index];
    if (!found.taken) {
        layouter.columnRangeExtentInView(set_.get(), column, column, &found.left, &found.right);
        found.taken = true;
    }
    return found;
}

}  // namespace tabra::html
