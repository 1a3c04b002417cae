// Merging and unmerging cells: what goes into the merge stores, and how content and format move
// between a merged cell and the cells it is made of. Merging keeps the first cell's content and
// format (with the last cell's right and bottom border) and clears the rest; unmerging gives every
// cell the first cell's look without borders and draws the merged cell's borders around them.
// Re-fitting keeps the merges within rows of one column set after rows changed their set.
#include <algorithm>
#include <vector>

#include "model/common/Saturate.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/CellArea.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The change kind of an area about to be gathered into its first cells.
constexpr int32_t kChangeAreaGathered = 2;

// The borders a merged cell takes from its last cell, so that its right and bottom edges look as
// they did before the merge.
constexpr uint64_t kRightAndBottomBorder = propertyBit(kPropRightBorder) | propertyBit(kPropBottomBorder);
// Every property of a cell but its height and width.
constexpr uint64_t kAllButSize = ~(propertyBit(kPropHeight) | propertyBit(kPropWidth));
constexpr uint64_t kEveryProperty = ~uint64_t{0};

AreaOwner ownerOf(const core::ComPtr<ColumnSet>& set) { return core::query<IUnknown>(set.get()); }

AreaRef rectArea(const core::Rect& rect, const core::ComPtr<ColumnSet>& set)
{
    return AreaRef::makeRectFrom(rect, ownerOf(set));
}

// Both ends of the rectangle belong to it, unlike the bounds from getAreaBounds, whose right and
// bottom lie one past the end.
bool contains(const core::Rect& rect, int32_t row, int32_t column) noexcept
{
    return rect.left <= column && column <= rect.right && rect.top <= row && row <= rect.bottom;
}

}  // namespace

// ---- Gathering into the first cells ------------------------------------------------------------

void SheetDocument::gatherStrip(const core::Rect& strip)
{
    // Turns one strip into a single filled cell. For row 1, columns 1 to 3, content and format
    // come from column 1 and the right and bottom borders from column 3. The undo record is the
    // caller's task, so that a band of many strips needs just one.
    markCellChanged(strip.top, strip.left);
    CellFormatRef handle(nullptr, nullptr);
    getOrAddCell(handle, strip.top, strip.left);
    CellAccessor first;
    // First and last cell are copied out before clearArea, which empties the whole strip, these
    // two cells included.
    first.content = *handle.owner();
    first.format = handle.format();
    CellAccessor last;
    getEffectiveCell(strip.bottom, strip.right, last, false, false, false);
    CellFormat::copyTo(last.format, first.format, kRightAndBottomBorder, false);
    clearArea(rectArea(strip, getColumnSetOfRow(strip.top)), kEveryProperty, false);
    // The handle is fetched anew because the clearing also went over the first cell; the saved
    // content and the combined format are then written back through it.
    getOrAddCell(handle, strip.top, strip.left);
    *handle.owner() = first.content;
    handle.format() = first.format;
    applyRecordFormat(handle);
}

void SheetDocument::gatherRectIntoFirstCell(const core::Rect& rect)
{
    // Recorded before gatherStrip, while the cells still have the content and formats that the
    // gathering clears.
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeAreaGathered, rectArea(rect, getColumnSetOfRow(rect.top)), 1, 0);
    gatherStrip(rect);
    CellFormatRef handle(nullptr, nullptr);
    getOrAddCell(handle, rect.top, rect.left);
    placeCellObject(*handle.owner(), rect.top, rect.left);
}

// Gathers column by column: rows 2 to 4 of a set with three columns become three strips, each
// keeping its cell in row 2. Columns past the set's count are not visited. The rows must all use
// the set of firstRow, which mergeCells ensures by cutting the band.
void SheetDocument::gatherRowBandIntoFirstCells(int32_t firstRow, int32_t lastRow)
{
    const core::ComPtr<ColumnSet> set = getColumnSetOfRow(firstRow);
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeAreaGathered, AreaRef(firstRow, lastRow, ownerOf(set)), 1, 0);
    for (int32_t x = 0; x < set->getColumnCount(); ++x) {
        const core::Rect strip{x, firstRow, x, lastRow};
        gatherStrip(strip);
        indexCellObjects(rectArea(strip, set));
    }
}

// Gathers row by row over the used rows. Rows with another column set are skipped, because the
// same column numbers mean different columns there.
void SheetDocument::gatherColumnBandIntoFirstCells(int32_t firstColumn, int32_t lastColumn, ColumnSet& set)
{
    // Holds a reference to the set for the length of the loop, whatever the cell changes release.
    const core::ComPtr<ColumnSet> owner(&set);
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeAreaGathered, AreaRef::makeColumns(firstColumn, lastColumn, ownerOf(owner)), 1, 0);
    for (int32_t y = 0; y < usedRowCount_; ++y) {
        if (getColumnSetOfRow(y) != owner) continue;
        const core::Rect strip{firstColumn, y, lastColumn, y};
        gatherStrip(strip);
        indexCellObjects(rectArea(strip, owner));
    }
}

// A cell without a note gets no object here, but the document is marked changed in either case.
void SheetDocument::placeCellObject(const ContentRecord& content, int32_t row, int32_t column)
{
    markChanged(kMarkChanged);
    // The cell's object is made, placed and registered by the cell-object operation; an object
    // already registered at the cell stays.
    if (content.hasProperty(ContentRecord::kNote) && !cellObjects_.contains(CellPosition{column, row}))
        getCellObject(row, column);
}

// ---- Spreading the first cells -----------------------------------------------------------------

void SheetDocument::spreadStrip(const core::Rect& strip, bool markFirstCell)
{
    // The reverse of gatherStrip for one strip. The first cell is copied out, its look without
    // borders goes to all cells, its content is put back, and its old borders are drawn around the
    // outside.
    const AreaRef area = rectArea(strip, getColumnSetOfRow(strip.top));
    CellFormatRef handle(nullptr, nullptr);
    getOrAddCell(handle, strip.top, strip.left);
    CellAccessor first;
    first.content = *handle.owner();
    first.format = handle.format();
    // The borders are dropped from this copy alone. first.format keeps them for outlineArea below;
    // drawn from look, the outline would have no borders to take.
    CellFormat look = first.format;
    for (int property : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) look.resetProperty(property);
    // Height and width are left out of the mask, so the cells keep their own sizes.
    applyFormatToArea(area, FormatPairView(nullptr, &look), kAllButSize, false, false);
    if (markFirstCell) markCellChanged(strip.top, strip.left);
    // The first cell is fetched again after the area was formatted, and gets back its content
    // together with the borderless look.
    getOrAddCell(handle, strip.top, strip.left);
    *handle.owner() = first.content;
    handle.format() = look;
    applyRecordFormat(handle);
    // Has to follow the formatting and the write to the first cell, as both put the borderless
    // look on cells that the outline then gives borders.
    outlineArea(area, first.format, false, false);
    // The objects of the strip are removed before they are indexed again, so the index is built
    // from the cells as they are now.
    removeCellObjectsInArea(area);
    indexCellObjects(area);
}

// Callers change the merge store first, by removing the entry or by adding the unmerge entry, and
// spread the cells afterwards.
void SheetDocument::spreadFirstCellOverRect(const core::Rect& rect)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, rectArea(rect, getColumnSetOfRow(rect.top)), 1, 0);
    spreadStrip(rect, false);
}

// One undo record covers the band, and each column is then spread as a strip of its own with its
// first cell marked changed.
void SheetDocument::spreadFirstCellsOverRowBand(int32_t firstRow, int32_t lastRow)
{
    const core::ComPtr<ColumnSet> set = getColumnSetOfRow(firstRow);
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, AreaRef(firstRow, lastRow, ownerOf(set)), 1, 0);
    checkLinesPerEdit(set->getColumnCount(), u"columns");
    for (int32_t x = 0; x < set->getColumnCount(); ++x) spreadStrip(core::Rect{x, firstRow, x, lastRow}, true);
}

void SheetDocument::spreadFirstCellsOverColumnBand(int32_t firstColumn, int32_t lastColumn, ColumnSet& set)
{
    const core::ComPtr<ColumnSet> owner(&set);
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, AreaRef::makeColumns(firstColumn, lastColumn, ownerOf(owner)), 1, 0);
    checkLinesPerEdit(usedRowCount_, u"rows");
    // The mirror of the gathering: rows that use another column set were not part of the merge and
    // stay untouched.
    for (int32_t y = 0; y < usedRowCount_; ++y)
        if (getColumnSetOfRow(y) == owner) spreadStrip(core::Rect{firstColumn, y, lastColumn, y}, true);
}

// ---- Merging -----------------------------------------------------------------------------------

void SheetDocument::removeRectanglesMetByMerge(const core::Rect& area)
{
    const MergedAreas::Extents& extents = merges_.extents();
    const CellArea merged = CellArea::fromRect(area);
    // Entries are copied here and removed in a second loop, because removing them during the walk
    // would change the maps being walked.
    std::vector<MergeEntry> met;
    const auto& rectangles = merges_.rectangles();
    // The rectangles are sorted by top row, so one that starts above the area can still reach into
    // it. The greatest height in the store tells how far up to begin: with a height of 4 and an
    // area from row 10, the walk starts at row 6. The saturating sum keeps the start from wrapping
    // below the smallest row number.
    for (auto row = rectangles.lower_bound(saturatingAdd(area.top, -int64_t{extents.rectangleHeight}));
         row != rectangles.end() && row->first <= area.bottom; ++row) {
        const auto& entries = row->second;
        // The same search by left column within one top row, using the greatest width in the
        // store.
        for (auto it = entries.lower_bound(saturatingAdd(area.left, -int64_t{extents.rectangleWidth}));
             it != entries.end() && it->first <= area.right; ++it) {
            const MergeEntry& entry = it->second;
            CellArea cells = CellArea::fromRect(entry.rect);
            CellArea::normalize(cells);
            CellArea common;
            if (!CellArea::intersect(cells, merged, common)) continue;
            // An unmerge entry goes only when the merge covers it wholly.
            if (entry.kind != MergeEntry::kMerge && !(common == cells)) continue;
            met.push_back(entry);
        }
    }
    for (const MergeEntry& entry : met) {
        recordMerge(kChangeMergeRemoved, entry);
        markChanged(kMarkChanged);
        merges_.remove(entry);
        // Runs after the entry has left the store, so that the new merge finds separate cells,
        // each with the old first cell's look.
        spreadFirstCellOverRect(entry.rect);
    }
}

// At most one name that starts at the merge's first cell and lies inside it is kept and stretched
// over the merge. Names that cover the whole merge stay as they are; others that touch it go. For
// a merge of B2:D4, with a = B2:B3, b = B2:C3, c = A1:F9 and d = C3, a and d are removed, c stays
// and b becomes B2:D4.
void SheetDocument::fitNamedAreasToMerge(const AreaRef& merged)
{
    struct Item {
        std::u16string name;
        NamedAreaRef ref;
        AreaRef common;
    };
    // Collected before anything is removed, since removing names changes the container being
    // walked. The list does not change afterwards, so the pointer kept into it stays valid.
    std::vector<Item> met;
    for (const auto& [name, ref] : namedAreas_) {
        if (ref.kind != NamedAreaRef::kArea || ref.area.kind() != AreaKind::Rectangle) continue;
        AreaRef common;
        if (intersectAreas(common, merged, ref.area)) met.push_back({name, ref, common});
    }
    const core::ComPtr<IChangeLog> log = activeUndoRecorder();
    const auto remove = [&](const Item& item) {
        if (log) log->recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, item.name, item.ref);
        removeNamedArea(item.name);
    };
    const core::Rect mergedRect = merged.normalizedRect();
    // Compares areas by columns plus rows, not by cell count: B2:C3 gives 1 + 1 = 2 and B2:B3
    // gives 0 + 1 = 1. The 64-bit sum cannot overflow for whole-line bounds.
    const auto size = [](const AreaRef& area) {
        const core::Rect rect = area.normalizedRect();
        return int64_t{rect.right} - rect.left + int64_t{rect.bottom} - rect.top;
    };
    const Item* kept = nullptr;
    bool exact = false;
    for (const Item& item : met) {
        const core::Rect common = item.common.normalizedRect();
        // Requires the named area to lie wholly within the merge, besides sharing its first cell.
        // Whole-row and whole-column merges do not qualify.
        const bool startsAtFirstCell = merged.kind() == AreaKind::Rectangle && common.left == mergedRect.left &&
                                       common.top == mergedRect.top && AreaRef::equals(item.ref.area, item.common);
        // True when the name covers all of the merge, whether it is larger or equal to it.
        const bool mergedInside = AreaRef::equals(merged, item.common);
        // Once an exact match is kept, later names go to the last branch: a second name for
        // exactly this area survives there, and a smaller one is removed.
        if (!exact && startsAtFirstCell) {
            if (!kept) {
                kept = &item;
                exact = AreaRef::equals(merged, item.ref.area);
            } else if (mergedInside) {
                remove(*kept);
                kept = &item;
                exact = true;
            } else if (size(item.common) > size(kept->ref.area)) {
                remove(*kept);
                kept = &item;
            } else {
                // The smaller of two goes whichever comes first by name.
                remove(item);
            }
        } else if (!mergedInside) {
            remove(item);
        }
    }
    // An exact match needs no change; a smaller kept name is widened to the merged area.
    if (kept && !exact) changeNamedArea(kept->name, NamedAreaRef(merged));
}

// Clears the way first, by unmerging what the new merge meets and settling the names, then stores
// the entry and gathers the cells. A single row or column, a table and kinds beyond Rectangle do
// nothing.
void SheetDocument::mergeCells(const AreaRef& area)
{
    if (area.kind() == AreaKind::Table || area.kind() > AreaKind::Rectangle) return;
    core::Rect rect = area.normalizedRect();
    if (area.kind() == AreaKind::Rows) {
        if (rect.top == rect.bottom) return;
        // The open direction gets the full range, so that removeRectanglesMetByMerge meets
        // rectangles in any column. The stored entry uses kAllLines for that direction instead.
        rect.left = 0;
        rect.right = INT32_MAX;
        checkCellPosition(rect.top, 0);
        checkCellPosition(rect.bottom, 0);
        checkLinesPerEdit(getColumnSetOfRow(rect.top)->getColumnCount(), u"columns");
    } else if (area.kind() == AreaKind::Columns) {
        if (rect.left == rect.right) return;
        rect.top = 0;
        rect.bottom = INT32_MAX;
        checkCellPosition(0, rect.left);
        checkCellPosition(0, rect.right);
        checkLinesPerEdit(usedRowCount_, u"rows");
    } else {
        checkCellPosition(rect.top, rect.left);
        checkCellPosition(rect.bottom, rect.right);
    }

    removeRectanglesMetByMerge(rect);
    fitNamedAreasToMerge(area.normalized());

    switch (area.kind()) {
    case AreaKind::Rows: {
        const core::ComPtr<ColumnSet> set = getColumnSetOfRow(rect.top);
        // A merge must stay within rows of one column set, so it ends before the first row that
        // uses another. For rows 2 to 9 with row 6 on a different set, last is 5.
        const auto last = static_cast<int32_t>(sheetSets_.firstRowNotUsing(*set, int64_t{rect.top} + 1, rect.bottom) - 1);
        mergeArea(MergeEntry(core::Rect{MergeEntry::kAllLines, rect.top, MergeEntry::kAllLines, last}, MergeEntry::kMerge, set));
        gatherRowBandIntoFirstCells(rect.top, last);
        coverRow(last);
        break;
    }
    case AreaKind::Columns: {
        // Column numbers have a meaning just within a column set, so the entry is tied to the set
        // that owns the area, or to the default set.
        ColumnSet& owner = setOrDefault(ColumnSet::from(area.getOwner().get()).get());
        mergeArea(MergeEntry(core::Rect{rect.left, MergeEntry::kAllLines, rect.right, MergeEntry::kAllLines},
                             MergeEntry::kMerge, core::ComPtr<ColumnSet>(&owner)));
        gatherColumnBandIntoFirstCells(rect.left, rect.right, owner);
        // The count is one more than the last index: merging columns 1 to 3 needs at least 4
        // columns.
        ensureColumnCount(owner, rect.right + 1);
        break;
    }
    default: {
        const core::ComPtr<ColumnSet> set = getColumnSetOfRow(rect.top);
        // Cut in the same way as a row merge; the entry, the gathering and the row coverage below
        // all use the shortened rectangle.
        rect.bottom = static_cast<int32_t>(sheetSets_.firstRowNotUsing(*set, int64_t{rect.top} + 1, rect.bottom) - 1);
        mergeArea(MergeEntry(rect, MergeEntry::kMerge, set));
        gatherRectIntoFirstCell(rect);
        ensureColumnCountOfRow(rect.top, rect.right + 1);
        coverRow(rect.bottom);
        break;
    }
    }
}

// ---- Unmerging ---------------------------------------------------------------------------------

void SheetDocument::unmergeCells(const AreaRef& area, bool insideOnly)
{
    if (area.kind() > AreaKind::Rectangle) return;
    // For the whole table the entries are dropped without spreading any cell. They are recorded
    // first, since clear() leaves nothing to record from.
    if (area.kind() == AreaKind::Table) {
        markChanged(kMarkChanged);
        for (const auto& [left, entry] : merges_.columnMerges()) recordMerge(kChangeMergeRemoved, entry);
        for (const auto& [top, entry] : merges_.rowMerges()) recordMerge(kChangeMergeRemoved, entry);
        for (const auto& [top, entries] : merges_.rectangles())
            for (const auto& [left, entry] : entries) recordMerge(kChangeMergeRemoved, entry);
        merges_.clear();
        return;
    }
    core::Rect bounds, after, fromStart;
    // bounds is half-open: rows 3 to 5 give top 3 and bottom 6. The rectangles of merge entries
    // include their last line, which the tests below allow for.
    getAreaBounds(area, false, bounds, after, fromStart);
    const bool rectangle = area.kind() == AreaKind::Rectangle;
    // Whole-line merges are cancelled cell by cell in a rectangle: one entry per line at most.
    if (rectangle && !merges_.rowMerges().empty()) checkLinesPerEdit(int64_t{bounds.right} - bounds.left, u"columns");
    if (rectangle && !merges_.columnMerges().empty()) checkLinesPerEdit(int64_t{bounds.bottom} - bounds.top, u"rows");
    ColumnSet& owner = setOrDefault(ColumnSet::from(area.getOwner().get()).get());
    // An entry without a column set belongs to the default set, so both sides are resolved before
    // they are compared.
    const auto setIsOwner = [&](const MergeEntry& entry) { return &setOrDefault(entry.columnSet.get()) == &owner; };
    const auto amongRows = [&](int32_t row) { return row >= bounds.top && row < bounds.bottom; };
    const auto amongColumns = [&](int32_t column) { return column >= bounds.left && column < bounds.right; };

    // Whole-line merges that end among the area's lines.
    std::vector<MergeEntry> lineMerges;
    // For rows 3 to 5, a merge of rows 5 to 9 is taken because its top is among them, while one of
    // rows 2 to 8 is not. Column merges must also belong to the area's set, as the same column
    // numbers exist in other sets.
    if (area.kind() == AreaKind::Rows) {
        for (const auto& [top, entry] : merges_.rowMerges())
            if (amongRows(entry.rect.top) || amongRows(entry.rect.bottom)) lineMerges.push_back(entry);
    } else if (area.kind() == AreaKind::Columns) {
        for (const auto& [left, entry] : merges_.columnMerges())
            if (setIsOwner(entry) && (amongColumns(entry.rect.left) || amongColumns(entry.rect.right))) lineMerges.push_back(entry);
    }
    for (const MergeEntry& entry : lineMerges) {
        recordMerge(kChangeMergeRemoved, entry);
        // Works on a copy, so the entry's lines are still readable for the spreading after the
        // store has dropped its own.
        merges_.remove(entry);
        if (area.kind() == AreaKind::Rows)
            spreadFirstCellsOverRowBand(entry.rect.top, entry.rect.bottom);
        else
            spreadFirstCellsOverColumnBand(entry.rect.left, entry.rect.right, owner);
    }

    // Rectangle entries that are merges of the area.
    MergeList inArea;
    getMergedAreasInArea(inArea, area, insideOnly, false);
    if (!inArea.empty()) {
        RectSet rects;
        for (const MergeEntry& entry : inArea) rects.insert(entry.rect);
        std::vector<MergeEntry> removed;
        // The query gives the rectangles to remove; the store is then searched for the entries
        // that have them. In a rectangle the unmerge entries stay, while for whole rows or columns
        // those with a matching rectangle go too.
        for (const auto& [top, entries] : merges_.rectangles())
            for (const auto& [left, entry] : entries) {
                if (rectangle && entry.kind != MergeEntry::kMerge) continue;
                if (rects.contains(entry.rect)) removed.push_back(entry);
            }
        for (const MergeEntry& entry : removed) {
            recordMerge(kChangeMergeRemoved, entry);
            markChanged(kMarkChanged);
            merges_.remove(entry);
            spreadFirstCellOverRect(entry.rect);
        }
    }
    if (!rectangle) return;

    // Whole-line merges reaching into the rectangle, or holding its first line, stay, cancelled
    // for its cells.
    const auto reaches = [](const core::Rect& lines, bool vertical, int32_t begin, int32_t end) {
        const int32_t first = vertical ? lines.top : lines.left;
        const int32_t last = vertical ? lines.bottom : lines.right;
        return (first >= begin && first < end) || (last >= begin && last < end) || (first <= begin && begin <= last);
    };
    MergeList cancels;
    if (bounds.right > bounds.left)
        for (const auto& [top, entry] : merges_.rowMerges()) {
            if (!reaches(entry.rect, true, bounds.top, bounds.bottom)) continue;
            const int32_t row = std::max(bounds.top, entry.rect.top);
            const core::ComPtr<ColumnSet> set = getColumnSetOfRow(entry.rect.top);
            // Adds an entry per column, over the full height of the merge: for merged rows 2 to 8
            // and columns 1 to 2 of the area, the rectangles are column 1 and column 2, both over
            // rows 2 to 8. A cell whose area is already a single row is not merged there and needs
            // no entry.
            for (int32_t x = bounds.left; x < bounds.right; ++x) {
                const core::Rect cell = merges_.cellArea(row, x, sheetSets_);
                if (cell.top != cell.bottom)
                    cancels.emplace_back(core::Rect{x, entry.rect.top, x, entry.rect.bottom}, MergeEntry::kHorizontalUnmerge, set);
            }
        }
    if (bounds.bottom > bounds.top)
        for (const auto& [left, entry] : merges_.columnMerges()) {
            if (!setIsOwner(entry) || !reaches(entry.rect, false, bounds.left, bounds.right)) continue;
            const int32_t column = std::max(bounds.left, entry.rect.left);
            // The same for column merges, with an entry per row over the full width of the merge.
            for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
                const core::Rect cell = merges_.cellArea(y, column, sheetSets_);
                if (cell.left != cell.right)
                    cancels.emplace_back(core::Rect{entry.rect.left, y, entry.rect.right, y}, MergeEntry::kVerticalUnmerge,
                                         core::ComPtr<ColumnSet>(&owner));
            }
        }
    if (cancels.size() > 1) {
        const MergeEntry first = cancels.front();
        cancels.erase(std::remove_if(cancels.begin() + 1, cancels.end(),
                                     [&](const MergeEntry& entry) { return MergeEntry::isSame(entry, first); }),
                      cancels.end());
    }
    // All unmerge entries are stored before the first cell is spread, so no spreading runs while
    // some of them are still missing.
    for (const MergeEntry& entry : cancels) mergeArea(entry);
    for (const MergeEntry& entry : cancels) spreadFirstCellOverRect(entry.rect);
}

bool SheetDocument::unmergeCellAt(int32_t row, int32_t column)
{
    // Removes the one rectangle merge that holds the cell and tells whether there was one. Cells
    // are not spread, and whole-row and whole-column merges are not looked at.
    const MergedAreas::Extents& extents = merges_.extents();
    const auto& rectangles = merges_.rectangles();
    // Begins as far above the row as the tallest rectangle can reach; rectangles that start below
    // the row cannot hold the cell.
    for (auto it = rectangles.lower_bound(saturatingAdd(row, -int64_t{extents.rectangleHeight}));
         it != rectangles.end() && it->first <= row; ++it)
        for (const auto& [left, entry] : it->second) {
            // The entries are sorted by left column, so none after this one can hold the cell.
            if (left > column) break;
            if (entry.kind != MergeEntry::kMerge || !contains(entry.rect, row, column)) continue;
            // Copied because remove() destroys the stored entry that the reference names. The
            // return right after it also ends the loops before their iterators are used again.
            const MergeEntry found = entry;
            recordMerge(kChangeMergeRemoved, found);
            markChanged(kMarkChanged);
            merges_.remove(found);
            return true;
        }
    return false;
}

// ---- Re-fitting to the column sets of rows -----------------------------------------------------

void SheetDocument::rebindMergedAreasToRows(const AreaRef& rows)
{
    if (rows.kind() != AreaKind::Rows) return;
    // The rows may be given in either order; the refitting expects the smaller one first.
    refitMergesToRows(std::min(rows.top(), rows.bottom()), std::max(rows.top(), rows.bottom()));
}

void SheetDocument::refitMergesToRows(int32_t firstRow, int32_t lastRow)
{
    const auto refitStore = [&](MergedLines& store) {
        for (auto it = store.begin(); it != store.end();) {
            // Taken before the erase, which makes the current iterator unusable.
            auto next = std::next(it);
            if (refitMergeToRows(it->second, firstRow, lastRow)) {
                // The store is told while the entry can still be read, as the erase below destroys
                // it.
                merges_.noteShrinking(it->second);
                store.erase(it);
            }
            it = next;
        }
    };
    // The rectangles come last: refitting one reads the column merges and may add to them, which
    // must not happen while that store is being walked. By then, column merges whose set is no
    // longer in use have also gone.
    refitStore(merges_.rowMerges());
    refitStore(merges_.columnMerges());
    MergedAreas::RectanglePosition position{merges_.rectangles().begin(), {}};
    if (position.row != merges_.rectangles().end()) position.entry = position.row->second.begin();
    while (position.row != merges_.rectangles().end()) {
        if (refitMergeToRows(position.entry->second, firstRow, lastRow)) {
            merges_.noteShrinking(position.entry->second);
            // The erase returns the position that follows, so the loop goes on without stepping; a
            // step here would skip an entry.
            position = merges_.eraseRectangle(position);
            continue;
        }
        // Moves to the first entry of the next top row once a row is used up. This relies on the
        // store holding no top row without entries.
        if (++position.entry == position.row->second.end() && ++position.row != merges_.rectangles().end())
            position.entry = position.row->second.begin();
    }
}

// Adjusts the entry in place and returns true when the caller has to erase it. The removal is
// already recorded in that case, so the caller must not record it again.
bool SheetDocument::refitMergeToRows(MergeEntry& entry, int32_t firstRow, int32_t lastRow)
{
    // A change of set is recorded as a removal and an addition on either side of the assignment,
    // so that one record has the old set and the other the new one.
    const auto rebind = [&](const core::ComPtr<ColumnSet>& set) {
        recordMerge(kChangeMergeRemoved, entry);
        entry.columnSet = set;
        recordMerge(kChangeMergeAdded, entry);
    };
    const auto setOf = [&](const MergeEntry& e) -> ColumnSet& { return setOrDefault(e.columnSet.get()); };
    // Ends the entry before the first row from max(firstRow, top) up to limit that leaves its set.
    const auto cutAtForeignRow = [&](int32_t limit) {
        const int64_t from = std::max(firstRow, entry.rect.top);
        const int64_t foreign = sheetSets_.firstRowNotUsing(setOf(entry), from, limit);
        // A result past the limit means that no row in the range leaves the set. Otherwise the
        // entry is cut: a rectangle over rows 2 to 8, refitted for rows 5 to 10 with row 6 on
        // another set, ends at row 5.
        if (foreign > limit) return;
        recordMerge(kChangeMergeRemoved, entry);
        // Called before the bottom changes, while the entry still has its old height.
        merges_.noteShrinking(entry);
        entry.rect.bottom = static_cast<int32_t>(foreign - 1);
        recordMerge(kChangeMergeAdded, entry);
    };

    switch (entry.shape()) {
    case MergeEntry::Shape::WholeColumns: {
        ColumnSet& set = setOf(entry);
        // A column merge spans no particular rows, so it stays as long as its set is the default
        // one or some row in the row map uses it.
        bool used = &set == sheetSets_.defaultSet().get();
        for (const auto& [row, rowSet] : sheetSets_.rowMap()) used = used || rowSet.get() == &set;
        if (used) return false;
        recordMerge(kChangeMergeRemoved, entry);
        return true;
    }
    case MergeEntry::Shape::WholeRows:
        if (entry.rect.bottom < firstRow || entry.rect.top > lastRow) return false;
        // The entry's first row decides its set, and that row can have changed its set just when
        // it is among the refitted rows.
        if (firstRow <= entry.rect.top) {
            const core::ComPtr<ColumnSet> set = getColumnSetOfRow(entry.rect.top);
            if (&setOf(entry) != set.get()) rebind(set);
        }
        cutAtForeignRow(std::max(entry.rect.bottom, lastRow));
        return false;
    case MergeEntry::Shape::Rectangle: break;
    }

    // A rectangle that shares no row with the refitted ones is left alone.
    if (entry.rect.bottom < firstRow || entry.rect.top > lastRow) return false;
    if (firstRow <= entry.rect.top) {
        const core::ComPtr<ColumnSet> set = getColumnSetOfRow(entry.rect.top);
        if (&setOf(entry) != set.get()) {
            if (entry.kind != MergeEntry::kMerge) {
                // An unmerge entry follows its row when a whole-column merge within its columns
                // is there for the new set, or can be given to it.
                const auto& columns = merges_.columnMerges();
                const auto first = columns.lower_bound(entry.rect.left);
                const auto end = columns.upper_bound(entry.rect.right);
                const auto withSet = [&](ColumnSet& wanted) {
                    return std::find_if(first, end, [&](const auto& item) { return &setOf(item.second) == &wanted; });
                };
                // Suppose columns 1 to 3 are merged for set A, and row 5, which has an unmerge
                // entry over them, moves to set B. If B has no such merge, A's is copied for B and
                // the entry then follows; if A has none either, the entry is dropped.
                if (withSet(*set) == end) {
                    const auto old = withSet(setOf(entry));
                    if (old == end) {
                        recordMerge(kChangeMergeRemoved, entry);
                        return true;
                    }
                    // Adds to the column merges while the caller walks the rectangles, so the walk
                    // is not disturbed.
                    mergeArea(MergeEntry(old->second.rect, old->second.kind, set));
                }
            }
            rebind(set);
        }
    }
    // Uses the set as just rebound. Rows past lastRow were not refitted, so the search stops there
    // or at the entry's own end, whichever comes first.
    cutAtForeignRow(std::min(entry.rect.bottom, lastRow));
    return false;
}

}  // namespace tabra
