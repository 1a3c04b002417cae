#pragma once
// The column set of each row of a document, for rows asked mostly in increasing order: read from
// the document's map of the rows that have a set of their own, beside the last entry looked at,
// without a call into the document or a new reference per row (a comparison asks for every row).
// Valid while the document's column sets do not change.
#include <cstdint>

#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

class ColumnSetWalk {
public:
    explicit ColumnSetWalk(ITabraDocument& document)
        : map_(&document.getColumnSetMap()), default_(document.getDefaultColumnSet().get())
    {
    }

    // The set the row uses (what getColumnSetOfRow answers); the first row, and a row above the
    // one asked for last, are searched for.
    ColumnSet* ofRow(int32_t row)
    {
        if (!started_ || row < last_) at_ = map_->lower_bound(row);
        started_ = true;
        last_ = row;
        while (at_ != map_->end() && at_->first < row) ++at_;
        return at_ != map_->end() && at_->first == row ? at_->second.get() : default_;
    }

private:
    const RowColumnSetMap* map_;
    ColumnSet* default_;
    RowColumnSetMap::const_iterator at_;
    bool started_ = false;
    int32_t last_ = 0;
};

}  // namespace tabra
