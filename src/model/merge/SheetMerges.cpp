// The merged areas' entries with change marking and undo records, and the queries that need the
// document: bounds of areas, column sets, and the formats of cells for the span of a cell.
#include "model/merge/SheetMerges.h"

#include <algorithm>
#include <iterator>

#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// A property that is present with the value 0 counts as not set, the same as one that is missing.
bool flagSet(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// The column of the last cell or column entry before x, -1 for none.
int64_t previousCellOrEntry(const CellVector* cells, ColumnSet& set, int32_t x)
{
    int64_t found = -1;
    if (cells) {
        const auto& records = cells->records();
        // The records have to be sorted by column. The search stops at the first column not below
        // x, so the record before it lies strictly left of x and a cell at x itself is never the
        // answer.
        auto it = std::lower_bound(records.begin(), records.end(), x,
                                   [](const CellRecord& cell, int32_t c) { return cell.column < c; });
        if (it != records.begin()) found = std::prev(it)->column;
    }
    auto entry = set.lowerBound(x);
    if (entry != set.begin()) found = std::max<int64_t>(found, std::prev(entry)->first);
    return found;
}

// The column of the first cell or column entry after x, end for none before it.
int64_t nextCellOrEntry(const CellVector* cells, ColumnSet& set, int32_t x, int64_t end)
{
    int64_t found = end;
    if (cells) {
        const auto& records = cells->records();
        auto it = std::upper_bound(records.begin(), records.end(), x,
                                   [](int32_t c, const CellRecord& cell) { return c < cell.column; });
        if (it != records.end()) found = std::min<int64_t>(found, it->column);
    }
    auto entry = set.upperBound(x);
    if (entry != set.end()) found = std::min<int64_t>(found, entry->first);
    return found;
}

}  // namespace

void SheetMerges::add(const MergeEntry& entry)
{
    host_.markMergesChanged();
    host_.recordMergeAdded(entry);
    stores_.add(entry);
}

void SheetMerges::replaceAll(const MergeList& merges)
{
    host_.markMergesChanged();
    // The cleared entries get no undo record here; only the new ones do, through add.
    stores_.clear();
    for (const MergeEntry& entry : merges) add(entry);
}

// Makes no undo record; removeRecorded is the variant that does.
void SheetMerges::remove(const MergeEntry& entry)
{
    host_.markMergesChanged();
    stores_.remove(entry);
}

void SheetMerges::collectInArea(MergeList& out, const AreaRef& area, bool insideOnly, bool resolveWholeLines)
{
    out.clear();
    if (area.kind() == AreaKind::Table) {
        stores_.copyAll(out);
        return;
    }
    // Relies on the order of the enumeration: kinds after Rectangle leave the list empty, as it
    // was cleared above.
    if (area.kind() > AreaKind::Rectangle) return;
    core::Rect bounds, after, fromStart;
    host_.mergeDocument().getAreaBounds(area, false, bounds, after, fromStart);
    ColumnSet& owner = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
    stores_.collectInArea(out, area.kind(), bounds, owner, insideOnly, resolveWholeLines, sets_);
}

core::Rect SheetMerges::cellSpan(int32_t row, int32_t column, const CellFormat* effective)
{
    core::Rect out{0, 0, 0, 0};
    if (row < 0 || column < 0) return out;
    // A merged area wins over any widening, so the effective format matters, and is built if not
    // given, only for a cell outside one.
    if (findAt(row, column, out)) return out;
    if (effective) return unmergedCellSpan(row, column, *effective);
    CellFormat built;
    host_.mergeDocument().getEffectiveCellFormat(row, column, built, false, false);
    return unmergedCellSpan(row, column, built);
}

// Widens within the one row, so top and bottom stay equal. The left edge can move only for a
// missing cell, or for one without text whose format has kPropContainsValue set; the right edge
// can move for every cell that gets past the first check.
core::Rect SheetMerges::unmergedCellSpan(int32_t row, int32_t column, const CellFormat& built)
{
    core::Rect out{column, row, column, row};
    if (!flagSet(built, kPropBySelectedColumns)) return out;
    ITabraDocument& document = host_.mergeDocument();

    CellVector* cells = nullptr;
    const auto cellAt = [&](int32_t x) -> const CellRecord* { return cells ? cells->find(x) : nullptr; };
    // A failed lookup is treated as a row without cells.
    if (!document.getRowCells(row, cells)) cells = nullptr;
    // A cell whose own content or format claims the columns it would run over.
    const auto holdsContent = [&](const CellRecord* cell) {
        if (!cell) return false;
        if (cell->properties.hasProperty(ContentRecord::kText)) return true;
        const CellFormat& own = *document.getFormat(cell->properties.getFormatIndex());
        return flagSet(own, kPropContainsValue) || own.hasProperty(kPropPicIndex);
    };
    // Builds a whole effective format for the column asked about, which is why the walks below
    // jump over plain columns.
    const auto runsOver = [&](int32_t x) {
        CellFormat effective;
        document.getEffectiveCellFormat(row, x, effective, false, false);
        return flagSet(effective, kPropBySelectedColumns);
    };

    // Columns without a cell and without a column entry all behave alike: a walk that passes one
    // passes every one of them up to the next column that has either.
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(row);
    const auto isPlain = [&](int32_t x) { return !cellAt(x) && set->find(x) == set->end(); };
    const auto previousSpecial = [&](int32_t x) { return previousCellOrEntry(cells, *set, x); };
    const auto nextSpecial = [&](int32_t x, int64_t end) { return nextCellOrEntry(cells, *set, x, end); };

    const CellRecord* own = cellAt(column);
    if (!own || (!own->properties.hasProperty(ContentRecord::kText) && flagSet(built, kPropContainsValue))) {
        int64_t left = 0;
        // Going left, a column that does not run over ends the walk and stays outside, while one
        // with content ends it and is included. With text in column 2 and plain columns 3 and 4,
        // all running over, a start at 5 looks at 4, jumps to 2 and gives left 2. If column 2 does
        // not run over, left is 3. Passing column 0 leaves left at 0.
        for (int64_t x = int64_t{column} - 1; x >= 0;) {
            const int32_t at = static_cast<int32_t>(x);
            if (!runsOver(at)) {
                left = x + 1;
                break;
            }
            if (holdsContent(cellAt(at))) {
                left = x;
                break;
            }
            x = isPlain(at) ? previousSpecial(at) : x - 1;
        }
        out.left = static_cast<int32_t>(left);
    }

    const int64_t count = document.getColumnCountOfRow(row);
    int64_t x = int64_t{column} + 1;
    // Going right, a column with content stays outside the span. From column 1, with 2 and 3 plain
    // and text in 4, x goes from 2 to 4 and the right edge becomes 3.
    while (x < count) {
        const int32_t at = static_cast<int32_t>(x);
        if (holdsContent(cellAt(at)) || !runsOver(at)) break;
        core::Rect merged;
        // A merged neighbour is passed as a whole. x has 64 bits, so stepping beyond the largest
        // column number cannot overflow.
        if (findAt(row, at, merged) && merged.right > merged.left) x = std::max<int64_t>(x, merged.right);
        x = isPlain(at) ? std::max(x + 1, nextSpecial(at, count)) : x + 1;
    }
    out.right = static_cast<int32_t>(std::max<int64_t>(x - 1, column));
    return out;
}

}  // namespace tabra
