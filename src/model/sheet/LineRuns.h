#pragma once
// Walks over the rows or columns of a range in ascending order without visiting every index:
// each row or column that has a record of its own is visited on its own, and each stretch of
// rows or columns without one is visited once, as a whole. The area getters of sizes compare the
// formats along a range; a stretch without records behaves like one line that has no format of
// its own, so the walks stay as short as the records are few, however long the range.
#include <cstdint>
#include <functional>

#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

// Which rows take part in a walk: every row, or the rows that use one column set.
class RowFilter {
public:
    // Every row.
    RowFilter() = default;
    // The rows whose column set is set: the rows listed with it in sets, or, when set is
    // defaultSet, the rows that sets does not list.
    RowFilter(const RowColumnSetMap& sets, const ColumnSet* set, const ColumnSet* defaultSet) noexcept
        : sets_(&sets), set_(set), isDefault_(set == defaultSet)
    {
    }

    bool counts(int32_t row) const;
    // Whether any row of first..last (inclusive) takes part.
    bool anyIn(int64_t first, int64_t last) const;

private:
    const RowColumnSetMap* sets_ = nullptr;
    const ColumnSet* set_ = nullptr;
    bool isDefault_ = false;
};

// Visits the rows first..last that the filter lets take part, in ascending order: an existing
// row with its format index (from = to = the row), a stretch of rows that do not exist with null
// (from..to covers the stretch, and may hold rows that do not take part). The walk stops,
// answering false, when visit answers false; otherwise it answers true.
using RowRunVisitor = std::function<bool(int64_t from, int64_t to, const int64_t* formatIndex)>;
bool walkRowRuns(const RowMap& rows, int64_t first, int64_t last, const RowFilter& filter, const RowRunVisitor& visit);

// Visits the columns first..last of a column set: a column with an entry with its format index,
// a stretch of columns without an entry (from..to) with null. Stops as walkRowRuns does.
using ColumnRunVisitor = std::function<bool(int64_t from, int64_t to, const uint64_t* formatIndex)>;
bool walkColumnRuns(const ColumnSet& set, int64_t first, int64_t last, const ColumnRunVisitor& visit);

// The width of every column of the set up to its count, summed: a column with an entry as
// entryWidth gives it, the columns without one plainWidth each.
int64_t sumColumnWidths(const ColumnSet& set, int32_t plainWidth,
                        const std::function<int32_t(int32_t column)>& entryWidth);

}  // namespace tabra
