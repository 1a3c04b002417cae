// Merged areas: storing and removing merge entries with change marking and undo records, and the
// queries that need the document (bounds of areas, column sets, formats of cells). The stores,
// their extents and the cell lookups are the document's MergedAreas (model/merge/MergedAreas.h).
#include <algorithm>
#include <iterator>

#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

// An absent property counts as not set, the same as one that is stored as 0.
bool flagSet(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

}  // namespace

void SheetDocument::recordMerge(int32_t kind, const MergeEntry& entry)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordKind12(static_cast<uint32_t>(kind), entry);
}

// Handles the entry alone; gathering the cells beneath it is left to the caller, as mergeCells
// does right after this call.
void SheetDocument::mergeArea(const MergeEntry& entry)
{
    markChanged(kMarkChanged);
    recordMerge(kChangeMergeAdded, entry);
    merges_.add(entry);
}

// The document is marked here as well as in mergeArea, so that an empty list, which runs no
// mergeArea, still marks it changed.
void SheetDocument::setMerges(const MergeList& merges)
{
    markChanged(kMarkChanged);
    merges_.clear();
    for (const MergeEntry& entry : merges) mergeArea(entry);
}

// Makes no undo record and leaves the cells' content and formats alone, so a caller that needs
// either sees to it itself, as unmergeCells does.
void SheetDocument::removeMergedRect(const MergeEntry& entry)
{
    markChanged(kMarkChanged);
    merges_.remove(entry);
}

core::Rect& SheetDocument::getCellArea(core::Rect& out, int32_t row, int32_t column)
{
    out = merges_.cellArea(row, column, sheetSets_);
    return out;
}

// The list is emptied first, so an area of a kind beyond Rectangle gives an empty result and not
// the caller's old entries. An area without an owner is taken to mean the default column set.
void SheetDocument::getMergedAreasInArea(MergeList& out, const AreaRef& area, bool insideOnly, bool resolveWholeLines)
{
    out.clear();
    if (area.kind() == AreaKind::Table) {
        merges_.copyAll(out);
        return;
    }
    if (area.kind() > AreaKind::Rectangle) return;
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    ColumnSet& owner = setOrDefault(ColumnSet::from(area.getOwner().get()).get());
    merges_.collectInArea(out, area.kind(), bounds, owner, insideOnly, resolveWholeLines, sheetSets_);
}

void SheetDocument::getMergedRectsInRowBand(RectSet& out, int32_t row) { merges_.collectRowBand(out, row, sheetSets_); }

// A negative row or column gives 0, 0, 0, 0, which reads the same as the span of the first cell. A
// merge wins over running over neighbours, and the effective format is built just when no merge
// holds the cell.
core::Rect& SheetDocument::getCellSpanArea(core::Rect& out, int32_t row, int32_t column)
{
    out = {0, 0, 0, 0};
    if (row < 0 || column < 0) return out;
    if (findMergedAreaAt(row, column, out)) return out;
    CellFormat built;
    getEffectiveCellFormat(row, column, built, false, false);
    return unmergedCellSpan(out, row, column, built);
}

// For callers that already hold the effective format of this very cell; a format of another cell
// would give a wrong span, since its flag decides whether the cell runs over its neighbours.
core::Rect& SheetDocument::getCellSpanArea(core::Rect& out, int32_t row, int32_t column, const CellFormat& effective)
{
    out = {0, 0, 0, 0};
    if (row < 0 || column < 0) return out;
    if (findMergedAreaAt(row, column, out)) return out;
    return unmergedCellSpan(out, row, column, effective);
}

// Walks left to the cell whose content fills the span, then right to the next obstacle. With
// columns 2 to 5 flagged and text in 2 and 5, column 2 gives 2 to 4; an empty column 4 also gives
// 2 to 4, as its left walk stops on the text in 2 and its right walk stops before 5.
core::Rect& SheetDocument::unmergedCellSpan(core::Rect& out, int32_t row, int32_t column, const CellFormat& built)
{
    out = {column, row, column, row};
    if (!flagSet(built, kPropBySelectedColumns)) return out;

    CellVector* cells = nullptr;
    const auto cellAt = [&](int32_t x) -> const CellRecord* { return cells ? cells->find(x) : nullptr; };
    if (!getRowCells(row, cells)) cells = nullptr;
    // A cell whose own content or format claims the columns it would run over.
    const auto holdsContent = [&](const CellRecord* cell) {
        if (!cell) return false;
        if (cell->properties.hasProperty(ContentRecord::kText)) return true;
        const CellFormat& own = *getFormat(cell->properties.getFormatIndex());
        return flagSet(own, kPropContainsValue) || own.hasProperty(kPropPicIndex);
    };
    const auto runsOver = [&](int32_t x) {
        CellFormat effective;
        getEffectiveCellFormat(row, x, effective, false, false);
        return flagSet(effective, kPropBySelectedColumns);
    };

    // Columns without a cell and without a column entry all behave alike: a walk that passes one
    // passes every one of them up to the next column that has either.
    const core::ComPtr<ColumnSet> set = getColumnSetOfRow(row);
    const auto isPlain = [&](int32_t x) { return !cellAt(x) && set->find(x) == set->end(); };
    // Gives the nearest column before x that has a cell or a column entry, or -1, which ends the
    // left walk with the span starting at column 0.
    const auto previousSpecial = [&](int32_t x) -> int64_t {
        int64_t found = -1;
        if (cells) {
            const auto& records = cells->records();
            auto it = std::lower_bound(records.begin(), records.end(), x,
                                       [](const CellRecord& cell, int32_t c) { return cell.column < c; });
            if (it != records.begin()) found = std::prev(it)->column;
        }
        auto entry = set->lowerBound(x);
        if (entry != set->begin()) found = std::max<int64_t>(found, std::prev(entry)->first);
        return found;
    };
    const auto nextSpecial = [&](int32_t x, int64_t end) -> int64_t {
        int64_t found = end;
        if (cells) {
            const auto& records = cells->records();
            auto it = std::upper_bound(records.begin(), records.end(), x,
                                       [](int32_t c, const CellRecord& cell) { return c < cell.column; });
            if (it != records.end()) found = std::min<int64_t>(found, it->column);
        }
        auto entry = set->upperBound(x);
        if (entry != set->end()) found = std::min<int64_t>(found, entry->first);
        return found;
    };

    const CellRecord* own = cellAt(column);
    // A cell with text starts its own span, so the left walk is skipped for it. So does a stored
    // cell without text whose format lacks the contains-value flag.
    if (!own || (!own->properties.hasProperty(ContentRecord::kText) && flagSet(built, kPropContainsValue))) {
        int64_t left = 0;
        for (int64_t x = int64_t{column} - 1; x >= 0;) {
            const int32_t at = static_cast<int32_t>(x);
            // This test comes before the one for content: a column without the flag stays outside
            // the span even when it has text, whereas a flagged column with text becomes the
            // span's first.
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

    const int64_t count = getColumnCountOfRow(row);
    // Counted in 64 bits, as column + 1 would overflow for the largest column.
    int64_t x = int64_t{column} + 1;
    while (x < count) {
        const int32_t at = static_cast<int32_t>(x);
        if (holdsContent(cellAt(at)) || !runsOver(at)) break;
        core::Rect merged;
        if (findMergedAreaAt(row, at, merged) && merged.right > merged.left) x = std::max<int64_t>(x, merged.right);
        // The larger value is taken because the next special column may lie inside the merge just
        // passed. For a merge over 4 to 6 with an entry at column 5, x is 6 and goes on to 7, not
        // back to 5.
        x = isPlain(at) ? std::max(x + 1, nextSpecial(at, count)) : x + 1;
    }
    out.right = static_cast<int32_t>(std::max<int64_t>(x - 1, column));
    return out;
}

}  // namespace tabra
