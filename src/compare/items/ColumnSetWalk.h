#pragma once
// The column set of each row of a document, for rows asked mostly in increasing order: read from
// the document's map of the rows that have a set of their own, beside the last entry looked at,
// without a call into the document or a new reference per row (a comparison asks for every row).
// Valid while the document's column sets do not change.
#include <cstdint>

#include "compare/items/AscendingLookup.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

class ColumnSetWalk {
public:
    explicit ColumnSetWalk(ITabraDocument& document)
        : sets_(document.getColumnSetMap()), default_(document.getDefaultColumnSet().get())
    {
    }

    // The set the row uses (what getColumnSetOfRow answers).
    ColumnSet* ofRow(int32_t row)
    {
        const core::ComPtr<ColumnSet>* set = sets_.find(row);
        return set ? set->get() : default_;
    }

private:
    AscendingLookup<RowColumnSetMap> sets_;
    ColumnSet* default_;
};

}  // namespace tabra
