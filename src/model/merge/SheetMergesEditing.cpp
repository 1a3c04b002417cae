// Merging and unmerging cells: what goes into the merge stores, and how content and format move
// between a merged cell and the cells it is made of. Re-fitting keeps the merges within rows of
// one column set after rows changed their set.
#include <algorithm>
#include <vector>

#include "model/common/Saturate.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/SheetMerges.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The borders a merged cell takes over from its last cell, see gatherStrip.
constexpr uint64_t kRightAndBottomBorder = propertyBit(kPropRightBorder) | propertyBit(kPropBottomBorder);
// Every property of a cell but its height and width.
constexpr uint64_t kAllButSize = ~(propertyBit(kPropHeight) | propertyBit(kPropWidth));
constexpr uint64_t kEveryProperty = ~uint64_t{0};

AreaOwner ownerOf(const core::ComPtr<ColumnSet>& set) { return core::query<IUnknown>(set.get()); }

AreaRef rectArea(const core::Rect& rect, const core::ComPtr<ColumnSet>& set)
{
    return AreaRef::makeRectFrom(rect, ownerOf(set));
}

// Both ends of the rectangle count as inside, unlike the bounds from getAreaBounds, whose right
// and bottom are used as exclusive ends further down.
bool contains(const core::Rect& rect, int32_t row, int32_t column) noexcept
{
    return rect.left <= column && column <= rect.right && rect.top <= row && row <= rect.bottom;
}

}  // namespace

// ---- Gathering into the first cells ------------------------------------------------------------

void SheetMerges::gatherStrip(const core::Rect& strip)
{
    ITabraDocument& document = host_.mergeDocument();
    document.markCellChanged(strip.top, strip.left);
    CellFormatRef handle(nullptr, nullptr);
    document.getOrAddCell(handle, strip.top, strip.left);
    // Content and format of the first cell are copied out because the clearing below covers that
    // cell too; without the copies the merged cell would end up empty.
    CellAccessor first;
    first.content = *handle.owner();
    first.format = handle.format();
    CellAccessor last;
    // The effective format is read, not just the cell's own, and it has to be read before the
    // strip is cleared. The merged cell ends where the last cell did, so its right and bottom
    // borders come from there.
    document.getEffectiveCell(strip.bottom, strip.right, last, false, false, false);
    CellFormat::copyTo(last.format, first.format, kRightAndBottomBorder, false);
    document.clearArea(rectArea(strip, document.getColumnSetOfRow(strip.top)), kEveryProperty, false);
    // The first cell is fetched again after the clearing instead of going on with the earlier
    // handle, and then gets the saved content and the combined format.
    document.getOrAddCell(handle, strip.top, strip.left);
    *handle.owner() = first.content;
    handle.format() = first.format;
    document.applyRecordFormat(handle);
}

// The cells are recorded for undo while they still hold their old content, then gathered. The cell
// object comes last, since it depends on the content gatherStrip has put back into the first cell.
void SheetMerges::gatherRectIntoFirstCell(const core::Rect& rect)
{
    ITabraDocument& document = host_.mergeDocument();
    host_.recordAreaCells(rectArea(rect, document.getColumnSetOfRow(rect.top)), true);
    gatherStrip(rect);
    CellFormatRef handle(nullptr, nullptr);
    document.getOrAddCell(handle, rect.top, rect.left);
    placeCellObject(*handle.owner(), rect.top, rect.left);
}

void SheetMerges::gatherRowBandIntoFirstCells(int32_t firstRow, int32_t lastRow)
{
    ITabraDocument& document = host_.mergeDocument();
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(firstRow);
    host_.recordAreaCells(AreaRef(firstRow, lastRow, ownerOf(set)), true);
    // A merged band of rows is one merged cell per column, so each column is gathered by itself.
    // For rows 2 to 4 and three columns the strips are {0,2,0,4}, {1,2,1,4} and {2,2,2,4}.
    for (int32_t x = 0; x < set->getColumnCount(); ++x) {
        const core::Rect strip{x, firstRow, x, lastRow};
        gatherStrip(strip);
        document.indexCellObjects(rectArea(strip, set));
    }
}

// The counterpart for columns: one strip per row, from firstColumn to lastColumn.
void SheetMerges::gatherColumnBandIntoFirstCells(int32_t firstColumn, int32_t lastColumn, ColumnSet& set)
{
    ITabraDocument& document = host_.mergeDocument();
    const core::ComPtr<ColumnSet> owner(&set);
    host_.recordAreaCells(AreaRef::makeColumns(firstColumn, lastColumn, ownerOf(owner)), true);
    for (int32_t y = 0; y < document.getUsedRowCount(); ++y) {
        // A whole-column merge holds only for rows of its own column set, so rows of other sets
        // keep their cells.
        if (document.getColumnSetOfRow(y) != owner) continue;
        const core::Rect strip{firstColumn, y, lastColumn, y};
        gatherStrip(strip);
        document.indexCellObjects(rectArea(strip, owner));
    }
}

void SheetMerges::placeCellObject(const ContentRecord& content, int32_t row, int32_t column)
{
    host_.markMergesChanged();
    // The cell's object is made, placed and registered by the cell-object operation; an object
    // already registered at the cell stays.
    ITabraDocument& document = host_.mergeDocument();
    // The result of getCellObject is not needed; the call is made for its effect. CellPosition
    // takes the column first, the call takes the row first.
    if (content.hasProperty(ContentRecord::kNote) && !document.getCellObjectMap().contains(CellPosition{column, row}))
        document.getCellObject(row, column);
}

// ---- Spreading the first cells -----------------------------------------------------------------

void SheetMerges::spreadStrip(const core::Rect& strip, bool markFirstCell)
{
    ITabraDocument& document = host_.mergeDocument();
    const AreaRef area = rectArea(strip, document.getColumnSetOfRow(strip.top));
    CellFormatRef handle(nullptr, nullptr);
    document.getOrAddCell(handle, strip.top, strip.left);
    // Two formats are kept apart here: first.format still has the borders of the merged cell, for
    // the outline, while look is the same without the four borders, for the cells inside.
    CellAccessor first;
    first.content = *handle.owner();
    first.format = handle.format();
    CellFormat look = first.format;
    for (int property : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) look.resetProperty(property);
    // Height and width are left out, so each cell keeps its own size when it takes over the look.
    document.applyFormatToArea(area, FormatPairView(nullptr, &look), kAllButSize, false, false);
    if (markFirstCell) document.markCellChanged(strip.top, strip.left);
    // The area call above also went over the first cell, so its content is written back and its
    // format set to look. Its old borders must not stay on it, as they belong around the whole
    // strip.
    document.getOrAddCell(handle, strip.top, strip.left);
    *handle.owner() = first.content;
    handle.format() = look;
    document.applyRecordFormat(handle);
    // Has to follow the formatting of the cells, which would otherwise overwrite the borders drawn
    // here.
    document.outlineArea(area, first.format, false, false);
    // Objects of the strip are removed first and then indexed anew from the cells as they are now.
    host_.removeCellObjectsInArea(area);
    document.indexCellObjects(area);
}

// Records the cells before spreadStrip changes them. The callers update the merge stores first, so
// the entry is already removed, or the unmerge entry already added, when the cells are written.
void SheetMerges::spreadFirstCellOverRect(const core::Rect& rect)
{
    host_.recordAreaCells(rectArea(rect, host_.mergeDocument().getColumnSetOfRow(rect.top)), false);
    spreadStrip(rect, false);
}

void SheetMerges::spreadFirstCellsOverRowBand(int32_t firstRow, int32_t lastRow)
{
    const core::ComPtr<ColumnSet> set = host_.mergeDocument().getColumnSetOfRow(firstRow);
    host_.recordAreaCells(AreaRef(firstRow, lastRow, ownerOf(set)), false);
    checkLinesPerEdit(set->getColumnCount(), u"columns");
    // One strip per column, each with its own first cell in firstRow, as the band was gathered by
    // gatherRowBandIntoFirstCells.
    for (int32_t x = 0; x < set->getColumnCount(); ++x) spreadStrip(core::Rect{x, firstRow, x, lastRow}, true);
}

void SheetMerges::spreadFirstCellsOverColumnBand(int32_t firstColumn, int32_t lastColumn, ColumnSet& set)
{
    ITabraDocument& document = host_.mergeDocument();
    const core::ComPtr<ColumnSet> owner(&set);
    host_.recordAreaCells(AreaRef::makeColumns(firstColumn, lastColumn, ownerOf(owner)), false);
    checkLinesPerEdit(document.getUsedRowCount(), u"rows");
    // Rows of another column set were never part of the merge and keep their look.
    for (int32_t y = 0; y < document.getUsedRowCount(); ++y)
        if (document.getColumnSetOfRow(y) == owner) spreadStrip(core::Rect{firstColumn, y, lastColumn, y}, true);
}

// ---- Merging -----------------------------------------------------------------------------------

void SheetMerges::removeRecorded(const MergeEntry& entry)
{
    // The callers pass a copy, not a reference into the stores, because the stored entry is gone
    // after the last step.
    host_.recordMergeRemoved(entry);
    host_.markMergesChanged();
    stores_.remove(entry);
}

// Makes room for a new merge: entries it meets are taken out of the stores, and their cells get
// the look of their first cell back before the new merge gathers them.
void SheetMerges::removeRectanglesMetByMerge(const core::Rect& area)
{
    const MergedAreas::Extents& extents = stores_.extents();
    const CellArea merged = CellArea::fromRect(area);
    std::vector<MergeEntry> met;
    const auto& rectangles = stores_.rectangles();
    // The map is ordered by top row, so an entry that starts above the area can still reach into
    // it. Starting one largest height earlier finds those: with a top of 10 and a height of 3 the
    // search begins at row 7. This holds only while the extents are not smaller than a stored
    // rectangle. The inner loop does the same with columns.
    for (auto row = rectangles.lower_bound(saturatingAdd(area.top, -int64_t{extents.rectangleHeight}));
         row != rectangles.end() && row->first <= area.bottom; ++row) {
        const auto& entries = row->second;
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
    // Removing during the search would change the maps being walked, so the hits are copied first
    // and handled here.
    for (const MergeEntry& entry : met) {
        removeRecorded(entry);
        spreadFirstCellOverRect(entry.rect);
    }
}

// Settles which names survive a merge. Names that hold the whole merge stay as they are. Of those
// that lie inside it and start at its first cell one is kept and stretched to the merge; the other
// names that meet it are removed.
void SheetMerges::fitNamedAreasToMerge(const AreaRef& merged)
{
    ITabraDocument& document = host_.mergeDocument();
    struct Item {
        std::u16string name;
        NamedAreaRef ref;
        AreaRef common;
    };
    // Copies are taken because removing a name changes the list they come from. The vector must
    // not grow after this loop, as kept points into it.
    std::vector<Item> met;
    for (const auto& [name, ref] : document.getNamedAreas()) {
        if (ref.kind != NamedAreaRef::kArea || ref.area.kind() != AreaKind::Rectangle) continue;
        AreaRef common;
        if (document.intersectAreas(common, merged, ref.area)) met.push_back({name, ref, common});
    }
    const auto remove = [&](const Item& item) {
        // The change is recorded while the name still exists.
        host_.recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, item.name, item.ref);
        document.removeNamedArea(item.name);
    };
    const core::Rect mergedRect = merged.normalizedRect();
    // Compares by width plus height, not by the number of cells: a strip of six cells has 5 + 0 =
    // 5 and beats a block of three by three with 2 + 2 = 4.
    const auto size = [](const AreaRef& area) {
        const core::Rect rect = area.normalizedRect();
        return int64_t{rect.right} - rect.left + int64_t{rect.bottom} - rect.top;
    };
    const Item* kept = nullptr;
    // Becomes true once the kept name covers exactly the merge. From then on no other name can
    // replace it.
    bool exact = false;
    for (const Item& item : met) {
        const core::Rect common = item.common.normalizedRect();
        // The name equals its common part with the merge, so it lies wholly inside. In a merge of
        // rows or columns no name passes this test.
        const bool startsAtFirstCell = merged.kind() == AreaKind::Rectangle && common.left == mergedRect.left &&
                                       common.top == mergedRect.top && AreaRef::equals(item.ref.area, item.common);
        const bool mergedInside = AreaRef::equals(merged, item.common);
        // For a merge {0,0,2,2} with the names {0,0,0,0} and {0,0,1,1} in this order, the first is
        // kept with size 0, then removed for the second with size 2, which is changed to the
        // merge's area at the end. A third name {1,1,1,1} does not start at the first cell and is
        // removed.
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
    if (kept && !exact) document.changeNamedArea(kept->name, NamedAreaRef(merged));
}

bool SheetMerges::mergeBounds(const AreaRef& area, core::Rect& rect)
{
    if (area.kind() == AreaKind::Table || area.kind() > AreaKind::Rectangle) return false;
    ITabraDocument& document = host_.mergeDocument();
    rect = area.normalizedRect();
    if (area.kind() == AreaKind::Rows) {
        // A single row is already one cell high in every column, so there is nothing to merge; a
        // single column is turned away below for the same reason.
        if (rect.top == rect.bottom) return false;
        // The open direction is widened to the full range so that removeRectanglesMetByMerge meets
        // rectangles in every column.
        rect.left = 0;
        rect.right = INT32_MAX;
        checkCellPosition(rect.top, 0);
        checkCellPosition(rect.bottom, 0);
        checkLinesPerEdit(document.getColumnSetOfRow(rect.top)->getColumnCount(), u"columns");
    } else if (area.kind() == AreaKind::Columns) {
        if (rect.left == rect.right) return false;
        rect.top = 0;
        rect.bottom = INT32_MAX;
        checkCellPosition(0, rect.left);
        checkCellPosition(0, rect.right);
        checkLinesPerEdit(document.getUsedRowCount(), u"rows");
    } else {
        checkCellPosition(rect.top, rect.left);
        checkCellPosition(rect.bottom, rect.right);
    }
    return true;
}

void SheetMerges::mergeCells(const AreaRef& area)
{
    core::Rect rect;
    if (!mergeBounds(area, rect)) return;
    // Has to come before the new entry is added, or a new rectangle would be found here and
    // removed again.
    removeRectanglesMetByMerge(rect);
    fitNamedAreasToMerge(area.normalized());

    ITabraDocument& document = host_.mergeDocument();
    switch (area.kind()) {
    case AreaKind::Rows: {
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(rect.top);
        // A merge may not hold rows of different column sets, so it ends before the first row with
        // another set: for rows 3 to 8 with another set in row 6, last is 5. Subtracting 1 counts
        // on getting bottom + 1 when no such row is found.
        const auto last = static_cast<int32_t>(sets_.firstRowNotUsing(*set, int64_t{rect.top} + 1, rect.bottom) - 1);
        add(MergeEntry(core::Rect{MergeEntry::kAllLines, rect.top, MergeEntry::kAllLines, last}, MergeEntry::kMerge, set));
        gatherRowBandIntoFirstCells(rect.top, last);
        host_.coverRow(last);
        break;
    }
    case AreaKind::Columns: {
        // A column area does not name a row, so the set comes from the owner of the area instead
        // of from its first row.
        ColumnSet& owner = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
        add(MergeEntry(core::Rect{rect.left, MergeEntry::kAllLines, rect.right, MergeEntry::kAllLines}, MergeEntry::kMerge,
                       core::ComPtr<ColumnSet>(&owner)));
        gatherColumnBandIntoFirstCells(rect.left, rect.right, owner);
        // Column numbers start at 0, so a merge up to column 4 needs 5 columns.
        host_.ensureColumnCount(owner, rect.right + 1);
        break;
    }
    default: {
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(rect.top);
        // The bottom is cut before the entry is made, so that the entry, the gathering and
        // coverRow agree on the same rows.
        rect.bottom = static_cast<int32_t>(sets_.firstRowNotUsing(*set, int64_t{rect.top} + 1, rect.bottom) - 1);
        add(MergeEntry(rect, MergeEntry::kMerge, set));
        gatherRectIntoFirstCell(rect);
        document.ensureColumnCountOfRow(rect.top, rect.right + 1);
        host_.coverRow(rect.bottom);
        break;
    }
    }
}

// ---- Unmerging ---------------------------------------------------------------------------------

void SheetMerges::unmergeWholeTable()
{
    host_.markMergesChanged();
    // Each entry is recorded before the stores are emptied. Only the entries go here; no first
    // cell is spread.
    for (const auto& [left, entry] : stores_.columnMerges()) host_.recordMergeRemoved(entry);
    for (const auto& [top, entry] : stores_.rowMerges()) host_.recordMergeRemoved(entry);
    for (const auto& [top, entries] : stores_.rectangles())
        for (const auto& [left, entry] : entries) host_.recordMergeRemoved(entry);
    stores_.clear();
}

void SheetMerges::unmergeLinesEndingIn(const AreaRef& area, const core::Rect& bounds, ColumnSet& owner)
{
    // The end of the bounds is exclusive. A line merge is undone when its first or last line is
    // among the area's: a merge of rows 2 to 6 goes for bounds from 5 to 8, but stays for bounds
    // from 3 to 5, as neither 2 nor 6 is among them.
    const auto amongRows = [&](int32_t row) { return row >= bounds.top && row < bounds.bottom; };
    const auto amongColumns = [&](int32_t column) { return column >= bounds.left && column < bounds.right; };
    std::vector<MergeEntry> lineMerges;
    if (area.kind() == AreaKind::Rows) {
        for (const auto& [top, entry] : stores_.rowMerges())
            if (amongRows(entry.rect.top) || amongRows(entry.rect.bottom)) lineMerges.push_back(entry);
    } else if (area.kind() == AreaKind::Columns) {
        // Column merges of another set may cover the same column numbers and must not be touched;
        // row merges are not filtered by set.
        for (const auto& [left, entry] : stores_.columnMerges())
            if (&setOf(entry) == &owner && (amongColumns(entry.rect.left) || amongColumns(entry.rect.right)))
                lineMerges.push_back(entry);
    }
    for (const MergeEntry& entry : lineMerges) {
        host_.recordMergeRemoved(entry);
        stores_.remove(entry);
        if (area.kind() == AreaKind::Rows)
            spreadFirstCellsOverRowBand(entry.rect.top, entry.rect.bottom);
        else
            spreadFirstCellsOverColumnBand(entry.rect.left, entry.rect.right, owner);
    }
}

void SheetMerges::unmergeRectanglesOf(const AreaRef& area, bool insideOnly)
{
    MergeList inArea;
    collectInArea(inArea, area, insideOnly, false);
    if (inArea.empty()) return;
    const bool rectangle = area.kind() == AreaKind::Rectangle;
    // The query answers with areas, so the stored entries are looked up again by equal rectangles.
    // That way the entry removed and recorded is the stored one with its own kind.
    RectSet rects;
    for (const MergeEntry& entry : inArea) rects.insert(entry.rect);
    std::vector<MergeEntry> removed;
    for (const auto& [top, entries] : stores_.rectangles())
        for (const auto& [left, entry] : entries) {
            // In a rectangle, unmerge entries stay in force, since without them the line merge
            // they cancel would take hold again. For rows and columns they go too.
            if (rectangle && entry.kind != MergeEntry::kMerge) continue;
            if (rects.contains(entry.rect)) removed.push_back(entry);
        }
    for (const MergeEntry& entry : removed) {
        removeRecorded(entry);
        spreadFirstCellOverRect(entry.rect);
    }
}

// A line merge cannot be cut open for a few cells. It stays in its store, and unmerge entries are
// laid over it, each one for a single column of a row band or a single row of a column band.
void SheetMerges::cancelLineMergesInRect(const core::Rect& bounds, ColumnSet& owner)
{
    ITabraDocument& document = host_.mergeDocument();
    const auto reaches = [](const core::Rect& lines, bool vertical, int32_t begin, int32_t end) {
        const int32_t first = vertical ? lines.top : lines.left;
        const int32_t last = vertical ? lines.bottom : lines.right;
        return (first >= begin && first < end) || (last >= begin && last < end) || (first <= begin && begin <= last);
    };
    // Collected first, because cellArea reads the same stores that add changes.
    MergeList cancels;
    if (bounds.right > bounds.left)
        for (const auto& [top, entry] : stores_.rowMerges()) {
            if (!reaches(entry.rect, true, bounds.top, bounds.bottom)) continue;
            // The first row that the band and the rectangle share serves as the sample for each
            // column.
            const int32_t row = std::max(bounds.top, entry.rect.top);
            const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(entry.rect.top);
            for (int32_t x = bounds.left; x < bounds.right; ++x) {
                const core::Rect cell = cellArea(row, x);
                // A cell only one row high is no longer merged here, for instance because an
                // earlier entry cancels it, and gets no second entry. For a band of rows 2 to 4
                // and columns 1 and 2 the new entries are {1,2,1,4} and {2,2,2,4}: the full height
                // of the band, not just the rows of the rectangle.
                if (cell.top != cell.bottom)
                    cancels.emplace_back(core::Rect{x, entry.rect.top, x, entry.rect.bottom}, MergeEntry::kHorizontalUnmerge, set);
            }
        }
    if (bounds.bottom > bounds.top)
        for (const auto& [left, entry] : stores_.columnMerges()) {
            if (&setOf(entry) != &owner || !reaches(entry.rect, false, bounds.left, bounds.right)) continue;
            const int32_t column = std::max(bounds.left, entry.rect.left);
            for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
                const core::Rect cell = cellArea(y, column);
                // The same turned round: the entry spans all columns of the merge, but only the
                // one row.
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
    for (const MergeEntry& entry : cancels) add(entry);
    for (const MergeEntry& entry : cancels) spreadFirstCellOverRect(entry.rect);
}

void SheetMerges::unmergeCells(const AreaRef& area, bool insideOnly)
{
    if (area.kind() > AreaKind::Rectangle) return;
    if (area.kind() == AreaKind::Table) {
        unmergeWholeTable();
        return;
    }
    core::Rect bounds, after, fromStart;
    host_.mergeDocument().getAreaBounds(area, false, bounds, after, fromStart);
    const bool rectangle = area.kind() == AreaKind::Rectangle;
    // Whole-line merges are cancelled cell by cell in a rectangle: one entry per line at most.
    if (rectangle && !stores_.rowMerges().empty()) checkLinesPerEdit(int64_t{bounds.right} - bounds.left, u"columns");
    if (rectangle && !stores_.columnMerges().empty()) checkLinesPerEdit(int64_t{bounds.bottom} - bounds.top, u"rows");
    ColumnSet& owner = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
    unmergeLinesEndingIn(area, bounds, owner);
    unmergeRectanglesOf(area, insideOnly);
    // Whole-line merges reaching into the rectangle, or holding its first line, stay, cancelled
    // for its cells.
    if (rectangle) cancelLineMergesInRect(bounds, owner);
}

// Takes away the one merged rectangle that holds the cell and reports whether there was one. Cells
// are not spread, and line merges are not looked at, so a cell held only by one of those gives
// false.
bool SheetMerges::unmergeCellAt(int32_t row, int32_t column)
{
    const MergedAreas::Extents& extents = stores_.extents();
    const auto& rectangles = stores_.rectangles();
    for (auto it = rectangles.lower_bound(saturatingAdd(row, -int64_t{extents.rectangleHeight}));
         it != rectangles.end() && it->first <= row; ++it)
        for (const auto& [left, entry] : it->second) {
            // The entries of a row are ordered by left column, so those after this one start
            // beyond the cell as well.
            if (left > column) break;
            if (entry.kind != MergeEntry::kMerge || !contains(entry.rect, row, column)) continue;
            // The copy is needed because entry refers into the map and is gone after the removal.
            // Returning at once also keeps the loops from going on with iterators that are no
            // longer valid.
            const MergeEntry found = entry;
            removeRecorded(found);
            return true;
        }
    return false;
}

// ---- Re-fitting to the column sets of rows -----------------------------------------------------

void SheetMerges::refitToRows(const AreaRef& rows)
{
    if (rows.kind() != AreaKind::Rows) return;
    // The area may name its last row first.
    refitStoresToRows(std::min(rows.top(), rows.bottom()), std::max(rows.top(), rows.bottom()));
}

void SheetMerges::moveWholeColumnMerges(ColumnSet& from, ColumnSet& to)
{
    const MergedLines& columns = stores_.columnMerges();
    MergeList copies;
    for (const auto& [left, entry] : columns) {
        if (&setOf(entry) != &from) continue;
        // A merge of the target set that starts at the same column is enough to skip the copy.
        const auto [first, end] = columns.equal_range(left);
        if (std::any_of(first, end, [&](const auto& item) { return &setOf(item.second) == &to; })) continue;
        copies.emplace_back(entry.rect, entry.kind, core::ComPtr<ColumnSet>(&to));
    }
    // Added after the walk, so that it does not go over its own copies.
    for (const MergeEntry& copy : copies) add(copy);
}

// A right edge of 4 gives 5, and no entry for the set gives 0. Unmerge entries count as well. Row
// merges are left out, as they have no last column.
int32_t SheetMerges::columnExtentOf(const ColumnSet& set) const
{
    int64_t extent = 0;
    const auto take = [&](const MergeEntry& entry) {
        if (&setOf(entry) == &set) extent = std::max(extent, int64_t{entry.rect.right} + 1);
    };
    for (const auto& [top, entries] : stores_.rectangles())
        for (const auto& [left, entry] : entries) take(entry);
    for (const auto& [left, entry] : stores_.columnMerges()) take(entry);
    // The sum was made in 64 bits, since a right edge of INT32_MAX plus 1 would not fit into the
    // result.
    return static_cast<int32_t>(std::min<int64_t>(extent, INT32_MAX));
}

void SheetMerges::refitStoresToRows(int32_t firstRow, int32_t lastRow)
{
    const auto refitStore = [&](MergedLines& store) {
        for (auto it = store.begin(); it != store.end();) {
            auto next = std::next(it);
            if (refitEntryToRows(it->second, firstRow, lastRow)) {
                // Has to see the entry before it is erased.
                stores_.noteShrinking(it->second);
                store.erase(it);
            }
            it = next;
        }
    };
    refitStore(stores_.rowMerges());
    refitStore(stores_.columnMerges());
    // The entry part of a position is meaningful only while its row is not the end, so it is set
    // only then.
    MergedAreas::RectanglePosition position{stores_.rectangles().begin(), {}};
    if (position.row != stores_.rectangles().end()) position.entry = position.row->second.begin();
    while (position.row != stores_.rectangles().end()) {
        // Re-fitting changes the set or the bottom of an entry in place, but not its top or left,
        // so its place in the maps stays right. It may add column merges on the way, and that
        // store has been walked already.
        if (refitEntryToRows(position.entry->second, firstRow, lastRow)) {
            stores_.noteShrinking(position.entry->second);
            // Erasing gives back the position to go on from, so this pass must not advance as
            // well.
            position = stores_.eraseRectangle(position);
            continue;
        }
        // After the last entry of a row the walk moves on to the first entry of the next row, if
        // there is one.
        if (++position.entry == position.row->second.end() && ++position.row != stores_.rectangles().end())
            position.entry = position.row->second.begin();
    }
}

// Undo sees the change as a removal and an addition, so the first record has to be made while the
// entry still has its old set.
void SheetMerges::rebindEntry(MergeEntry& entry, const core::ComPtr<ColumnSet>& set)
{
    host_.recordMergeRemoved(entry);
    entry.columnSet = set;
    host_.recordMergeAdded(entry);
}

void SheetMerges::cutAtForeignRow(MergeEntry& entry, int32_t firstRow, int32_t limit)
{
    // Ends the entry before the first row from max(firstRow, top) up to limit that leaves its set.
    const int64_t from = std::max(firstRow, entry.rect.top);
    const int64_t foreign = sets_.firstRowNotUsing(setOf(entry), from, limit);
    // No row with another set was found up to the limit, so nothing is recorded or changed.
    if (foreign > limit) return;
    host_.recordMergeRemoved(entry);
    // Comes before the change of the bottom, so that it sees the old height.
    stores_.noteShrinking(entry);
    // For an entry of rows 3 to 8, with rows 5 and 6 moved to another set, the search from row 5
    // stops at once and the bottom becomes 4. The first row stays inside, as it has the entry's
    // set when the search starts there.
    entry.rect.bottom = static_cast<int32_t>(foreign - 1);
    host_.recordMergeAdded(entry);
}

bool SheetMerges::isSetUsed(ColumnSet& set) const
{
    // The default set counts as used even when no row in the map names it.
    bool used = &set == sets_.defaultSet().get();
    for (const auto& [row, rowSet] : sets_.rowMap()) used = used || rowSet.get() == &set;
    return used;
}

bool SheetMerges::giveColumnMergeToSet(const MergeEntry& entry, const core::ComPtr<ColumnSet>& set)
{
    // An unmerge entry follows its row when a whole-column merge within its columns is there for
    // the new set, or can be given to it.
    const auto& columns = stores_.columnMerges();
    // The store is ordered by left column, so this range holds the merges that start within the
    // columns of the entry.
    const auto first = columns.lower_bound(entry.rect.left);
    const auto end = columns.upper_bound(entry.rect.right);
    const auto withSet = [&](ColumnSet& wanted) {
        return std::find_if(first, end, [&](const auto& item) { return &setOf(item.second) == &wanted; });
    };
    if (withSet(*set) != end) return true;
    const auto old = withSet(setOf(entry));
    if (old == end) return false;
    // The new set gets a copy of the merge the old set has; the old one stays for the rows still
    // using it.
    add(MergeEntry(old->second.rect, old->second.kind, set));
    return true;
}

// Returns true when the caller is to erase the entry. The undo record of that removal is made
// here, because refitStoresToRows only erases.
bool SheetMerges::refitEntryToRows(MergeEntry& entry, int32_t firstRow, int32_t lastRow)
{
    ITabraDocument& document = host_.mergeDocument();
    switch (entry.shape()) {
    case MergeEntry::Shape::WholeColumns:
        // The changed rows do not matter for whole columns: the merge lives as long as some row,
        // or the default, has its set.
        if (isSetUsed(setOf(entry))) return false;
        host_.recordMergeRemoved(entry);
        return true;
    case MergeEntry::Shape::WholeRows:
        if (entry.rect.bottom < firstRow || entry.rect.top > lastRow) return false;
        // The set of a merge follows its first row. If that row lies above the changed ones its
        // set is still the same, and the entry can only be cut.
        if (firstRow <= entry.rect.top) {
            const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(entry.rect.top);
            if (&setOf(entry) != set.get()) rebindEntry(entry, set);
        }
        cutAtForeignRow(entry, firstRow, std::max(entry.rect.bottom, lastRow));
        return false;
    case MergeEntry::Shape::Rectangle: break;
    }

    if (entry.rect.bottom < firstRow || entry.rect.top > lastRow) return false;
    if (firstRow <= entry.rect.top) {
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(entry.rect.top);
        if (&setOf(entry) != set.get()) {
            // An unmerge entry is of use only over a whole-column merge of its set, so it moves to
            // the new set only if there is one, and is dropped otherwise.
            if (entry.kind != MergeEntry::kMerge && !giveColumnMergeToSet(entry, set)) {
                host_.recordMergeRemoved(entry);
                return true;
            }
            rebindEntry(entry, set);
        }
    }
    cutAtForeignRow(entry, firstRow, std::min(entry.rect.bottom, lastRow));
    return false;
}

}  // namespace tabra
