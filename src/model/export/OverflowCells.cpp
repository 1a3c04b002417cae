/*
 * Decides how far content may spread into neighbouring cells. isCellFreeForOverflow judges a
 * single cell, and findCentreAcrossRunStart walks left from a column to where its unbroken run
 * begins. RowColumns supports that walk with jumps over stretches of columns that share one
 * format.
 */
#include "model/export/OverflowCells.h"

#include <algorithm>
#include <iterator>

#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

bool flagSet(const CellFormat& format, int n)
{
    uint32_t value = 0;
    return format.getProperty(n, value) && value != 0;
}

// The columns of a row that have neither a cell nor a column entry share one effective format,
// so a walk over them can pass them all at once.
class RowColumns {
public:
    RowColumns(ITabraDocument& document, int32_t row) : set_(document.getColumnSetOfRow(row))
    {
        if (!document.getRowCells(row, cells_)) cells_ = nullptr;
    }

    const CellRecord* cellAt(int32_t column) const { return cells_ ? cells_->find(column) : nullptr; }
    bool isPlain(int32_t column) const { return !cellAt(column) && (!set_ || set_->find(column) == set_->end()); }

    // The largest column below column with a cell or a column entry, or -1.
    int64_t previousSpecial(int32_t column) const
    {
        int64_t found = -1;
        if (cells_) {
            const CellVector::Records& records = cells_->records();
            // The binary search relies on the records being sorted by column; the record before
            // the hit is the nearest cell to the left.
            auto it = std::lower_bound(records.begin(), records.end(), column,
                                       [](const CellRecord& cell, int32_t c) { return cell.column < c; });
            if (it != records.begin()) found = std::prev(it)->column;
        }
        if (set_) {
            auto entry = set_->lowerBound(column);
            // The nearer of the two wins: a cell at 2 and a column entry at 5 give 5.
            if (entry != set_->begin()) found = std::max<int64_t>(found, std::prev(entry)->first);
        }
        return found;
    }

private:
    core::ComPtr<ColumnSet> set_;
    CellVector* cells_ = nullptr;
};

}  // namespace

bool isCellFreeForOverflow(ITabraDocument& document, int32_t row, int32_t column)
{
    core::Rect merged;
    // A cell inside a merged area is refused even when it has no content of its own.
    if (document.findMergedAreaAtCell(row, column, merged)) return false;
    FormatPairView cell;
    if (!document.findCell(row, column, cell)) return true;
    if (cell.first() && cell.first()->hasProperty(ContentRecord::kText)) return false;
    // The presence of the property is enough here; its value isn't read.
    return !(cell.second() && cell.second()->hasProperty(kPropContainsValue));
}

int32_t findCentreAcrossRunStart(int32_t row, int32_t column, ITabraDocument& document)
{
    // The given column counts as part of the run without a test of its own, and column 0 has
    // nothing to its left.
    if (column < 1) return column;
    const RowColumns columns(document, row);
    for (int64_t c = int64_t{column} - 1; c >= 0;) {
        const auto at = static_cast<int32_t>(c);
        CellFormat effective;
        document.getEffectiveCellFormat(row, at, effective, false, false);
        if (!flagSet(effective, kPropBySelectedColumns)) return at + 1;
        if (const CellRecord* cell = columns.cellAt(at)) {
            const CellFormat* own = document.getFormat(cell->properties.getFormatIndex());
            if (cell->properties.hasProperty(ContentRecord::kText) ||
                (own && (flagSet(*own, kPropContainsValue) || own->hasProperty(kPropPicIndex))))
                return at + 1;
        }
        // The plain column has just passed the test and its plain neighbours share its format, so
        // they are skipped: from column 9 with the next cell at 2, columns 8 to 3 are not visited.
        // When nothing special is left, -1 ends the loop and the run starts at column 0.
        c = columns.isPlain(at) ? columns.previousSpecial(at) : c - 1;
    }
    return 0;
}

}  // namespace tabra
