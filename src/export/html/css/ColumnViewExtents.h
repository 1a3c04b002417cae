#pragma once
// The view extents of the columns of one column set, each taken from the layouter once, for the
// cells of a printed page that all ask for their columns' extents again row after row.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {

class ColumnViewExtents {
public:
    // Forgets the extents taken, for a view that may have moved.
    void clear();
    // The view x of the left edge of first and of the right edge of last in set, as the layouter's
    // columnRangeExtentInView gives them.
    void rangeExtent(ITabraLayouter& layouter, ColumnSet* set, int32_t first, int32_t last, int32_t& left,
                     int32_t& right);

private:
    struct Extent {
        int32_t left = 0;
        int32_t right = 0;
        bool taken = false;
    };
    const Extent& extent(ITabraLayouter& layouter, int32_t column);

    core::ComPtr<ColumnSet> set_;
    bool hasSet_ = false;
    std::vector<Extent> extents_;
};

}  // namespace tabra::html
