// The drawings of a document: the operations that attach, insert, move, find and remove drawings,
// and what a drawing's place asks of the sheet.
#include "model/drawing/PlacedDrawings.h"

#include <algorithm>
#include <string>

#include "core/Utf.h"
#include "model/common/TextUtilities.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

bool isComment(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() == kCommentDrawing; }
bool isGroup(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() == kGroupDrawing; }

// The last line a normalized area covers on an axis, not below floor: a second corner with
// offset 0 lies on the first line of its cell, which it therefore does not cover.
int32_t lastCovered(int32_t second, int32_t secondOffset, int32_t floor) noexcept
{
    // With second 5 and offset 0 the last line is 4; with offset 3 it is 5. With second 0 and
    // offset 0 a floor of 0 keeps the result from becoming -1.
    return secondOffset == 0 ? std::max(floor, second - 1) : second;
}
int32_t lastCoveredColumn(const CellArea& a) noexcept { return lastCovered(a.second.column, a.second.columnOffset, 0); }

// The second corner lies before the exclusive bound, or on its first line.
bool endsBy(int32_t second, int32_t secondOffset, int32_t bound) noexcept
{
    // For bound 10, a corner at 9 fits with whatever offset and a corner at 10 fits with offset 0,
    // but 10 with offset 1 does not.
    return second < bound || (second == bound && secondOffset == 0);
}

// The address text of a drawing that has no name.
std::u16string drawingAddress(const DrawingItem& drawing)
{
    // Id 12 gives "D12". nameOf hands this text out and findByName compares against it, so both
    // depend on the one format.
    return u"D" + core::utf8_to_utf16(std::to_string(drawing.getId()));
}

// Widens first (taking the smaller start) and second (the larger end) of one axis of out by a.
void widen(int32_t& outPosition, int32_t& outOffset, int32_t position, int32_t offset, bool smaller)
{
    // Offsets are compared only within the same line. For a start of 3 with offset 10, a candidate
    // 2 with offset 50 gives 2 and 50, while a candidate 3 with offset 4 gives 3 and 4.
    if (smaller ? position < outPosition : position > outPosition) {
        outPosition = position;
        outOffset = offset;
    } else if (position == outPosition) {
        outOffset = smaller ? std::min(outOffset, offset) : std::max(outOffset, offset);
    }
}

}  // namespace

// Appends a drawing with the id it already has. Unlike insert, this neither checks the column
// limit, marks the document changed, assigns ids nor extends the sheet.
void PlacedDrawings::attach(DrawingItem* drawing)
{
    if (!drawing) return;
    drawing->setDocument(&host_.drawingDocument());
    if (IAttachedView* view = host_.drawingView()) view->drawingAdded(drawing);
    items_.list().emplace_back(drawing);
    items_.invalidateIndex();
    items_.clearIdCache();
    if (!isComment(*drawing)) drawing->setAnchor(drawing->getAnchor());
    if (isGroup(*drawing)) ownGroupMembers(*drawing);
}

void PlacedDrawings::insert(DrawingItem* drawing, DrawingItem* before, bool renumberMembers)
{
    if (!drawing) return;
    // Comes first so that a refusal leaves the list, the index and the change mark untouched.
    checkLinesPerEdit(columnsAsked(*drawing, drawing->getAnchor()), u"columns");
    host_.markDrawingsChanged();
    items_.clearIdCache();
    drawing->setDocument(&host_.drawingDocument());
    if (IAttachedView* view = host_.drawingView()) view->drawingInserted(drawing);
    // The index must hold the drawing's present area before setArea runs below, because setArea
    // gives that area to reindex as the one to replace.
    items_.addToIndex(*drawing, SheetDrawings::normalizedArea(*drawing));
    DrawingList& list = items_.list();
    const auto place = list.insert(items_.find(before), core::ComPtr<DrawingItem>(drawing)) - list.begin();
    // Drawings behind the insertion point have moved on by one: inserting at place 2 of a list of
    // five turns places 2 to 4 into 3 to 5.
    items_.renumberPositionsFrom(static_cast<size_t>(place));
    drawing->setId(items_.nextId());
    // Members draw their new ids from the same source as the group, after it. Without
    // renumberMembers they keep the ids they came with.
    if (renumberMembers && isGroup(*drawing)) {
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members) member->setId(items_.nextId());
    }
    // Stores the anchor again, reindexes the drawing and extends the sheet under it. Comments skip
    // this, so they never make the sheet grow.
    if (!isComment(*drawing)) setArea(drawing, drawing->getAnchor());
    if (isGroup(*drawing)) ownGroupMembers(*drawing);
}

void PlacedDrawings::ownGroupMembers(DrawingItem& group)
{
    DrawingItem::Members members;
    group.collectChildren(members, DrawingItem::kCollectRecursive);
    for (const core::ComPtr<DrawingItem>& member : members) member->setDocument(&host_.drawingDocument());
}

void PlacedDrawings::setArea(DrawingItem* drawing, const CellArea& area)
{
    if (!drawing) return;
    // Checked before anything changes: the area's columns are counted one by one below.
    checkLinesPerEdit(columnsAsked(*drawing, area), u"columns");
    host_.markDrawingsChanged();
    items_.clearIdCache();
    // Taken before setAnchor overwrites it, since reindex needs the old area as well as the new
    // one.
    const CellArea previous = SheetDrawings::normalizedArea(*drawing);
    drawing->setAnchor(area);
    if (isComment(*drawing)) return;
    // The index holds the area as the drawing stored it (negative cells moved to 0, least sizes).
    items_.reindex(*drawing, previous);
    fitSheetTo(drawing->getAnchor());
}

// Extends the sheet until it covers the area. The rows of the two corners may use different column
// sets with different column widths, so the right edge is measured as a width and each set then
// receives as many columns as it needs to reach that width.
void PlacedDrawings::fitSheetTo(const CellArea& area)
{
    CellArea normalized = area;
    CellArea::normalize(normalized);
    const int32_t lastColumn = lastCoveredColumn(normalized);
    const int32_t lastRow = lastCovered(normalized.second.row, normalized.second.rowOffset, 0);
    ITabraDocument& document = host_.drawingDocument();
    const core::ComPtr<ColumnSet> firstSet = document.getColumnSetOfRow(area.first.row);
    const core::ComPtr<ColumnSet> secondSet = document.getColumnSetOfRow(area.second.row);
    // The last column is included in the sum. The sum is 64-bit because many wide columns could
    // exceed 32 bits.
    const auto widthUpTo = [&](ColumnSet* set, int32_t last) {
        int64_t width = 0;
        for (int32_t column = 0; column <= last; ++column) width += document.getColumnWidth(column, set);
        return width;
    };
    // The larger of the two is needed: when the first corner's set has much wider columns, its
    // first column can reach further right than the last column does in the other set.
    const int64_t width =
        std::max(widthUpTo(firstSet.get(), normalized.first.column), widthUpTo(secondSet.get(), lastColumn));
    for (ColumnSet* set : {firstSet.get(), secondSet.get()}) {
        // For a width of 250 and columns of 100, covered runs 100, 200, 300 and count ends at 3.
        int32_t count = 0;
        // Hidden columns count 0: a set whose columns are all hidden stops at the edit limit.
        for (int64_t covered = 0; covered < width && count < kMaxLinesPerEdit; ++count)
            covered += document.getColumnWidth(count, set);
        host_.ensureColumnCount(*set, count);
    }
    host_.coverRow(lastRow);
}

// Takes a drawing out of the list after the view, the bound range and, if asked, its name have let
// go of it. For a drawing that is not in the list, only the change mark is set and the caches are
// dropped.
void PlacedDrawings::remove(DrawingItem* drawing, bool removeName)
{
    host_.markDrawingsChanged();
    items_.invalidateIndex();
    items_.clearIdCache();
    const auto place = items_.find(drawing);
    if (place == items_.list().end()) return;
    // The list may hold the last reference.
    const core::ComPtr<DrawingItem> keep(drawing);
    if (IAttachedView* view = host_.drawingView()) view->drawingRemoved(drawing);
    // A bound range that fed the drawing keeps its binding without it.
    host_.releaseDrawingBinding(drawing->getId());
    if (removeName) {
        const NamedAreaRef target(*drawing);
        NamedAreas& namedAreas = host_.drawingDocument().getNamedAreas();
        auto named = namedAreas.findByItem(target);
        if (named != namedAreas.end()) {
            // Copied because the string belongs to the entry that erase destroys. The change is
            // recorded before the erase, while the name still designates the drawing.
            const std::u16string name = named->first;
            host_.recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, name, target);
            namedAreas.erase(name);
        }
    }
    // Found again: the view may have changed the list.
    const auto found = items_.find(drawing);
    if (found != items_.list().end()) items_.list().erase(found);
}

void PlacedDrawings::removeEach(const DrawingList& drawings)
{
    // A copy: the list given may be the document's own.
    const DrawingList removed = drawings;
    for (const core::ComPtr<DrawingItem>& drawing : removed) remove(drawing.get(), true);
}

// Drawings of the control type remain in the list afterwards, so callers cannot count on an empty
// list.
void PlacedDrawings::removeAll()
{
    removeKeepingControls(items_.list(), ExtensionNotice::EveryDrawing);
    items_.invalidateIndex();
    items_.clearIdCache();
}

void PlacedDrawings::removeKeepingControls(const DrawingList& drawings, ExtensionNotice notice)
{
    const bool recording = host_.isRecordingUndo();
    // A copy: the list given may be the document's own.
    const DrawingList removed = drawings;
    for (const core::ComPtr<DrawingItem>& drawing : removed) {
        // Controls stay: they belong to the view that made them.
        const bool control = drawing->getDrawingType() == kControlDrawing;
        if (!control) {
            // Recorded before the removal, while the drawing is still in the list and still has
            // its name and binding.
            if (recording) host_.recordDrawingRemoved(*drawing);
            remove(drawing.get(), true);
        }
        // EveryDrawing notifies removed drawings and controls alike; with another notice only
        // controls are told, and only while undo is recorded. A drawing removed just above is
        // still alive here because the copied list holds a reference to it.
        if (notice == ExtensionNotice::EveryDrawing || (control && recording)) drawing->notifyExtension();
    }
}

// Swaps the list and drops the caches, nothing more: the view is not told, and no document, id or
// anchor is set on the drawings here.
void PlacedDrawings::replaceAll(const DrawingList& drawings)
{
    items_.list() = drawings;
    host_.markDrawingsChanged();
    items_.invalidateIndex();
    items_.clearIdCache();
}

void PlacedDrawings::collectInArea(const AreaRef& area, DrawingList& out)
{
    // Collected apart: out may be the document's own list.
    DrawingList found;
    const DrawingList& list = items_.list();
    const core::Rect bounds = area.normalizedRect();
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    ITabraDocument& document = host_.drawingDocument();
    // An area without a column set of its own is matched against the default set.
    if (!owner) owner = document.getDefaultColumnSet();
    const auto inColumnsOf = [&](const CellArea& a) {
        // The bounds include their last line while endsBy takes an exclusive bound, hence the + 1:
        // for columns 2 to 4 a drawing may end in column 5 with offset 0. The column set of the
        // drawing's first row must also be the area's own, since equal column numbers in different
        // sets are different columns.
        return a.first.column >= bounds.left && endsBy(a.second.column, a.second.columnOffset, bounds.right + 1) &&
               document.getColumnSetOfRow(a.first.row).get() == owner.get();
    };
    switch (area.kind()) {
    case AreaKind::Table: found = list; break;
    case AreaKind::Rows: {
        core::Rect rows;
        core::Rect after;
        core::Rect fromStart;
        document.getAreaBounds(area, false, rows, after, fromStart);
        const CellArea cells{{rows.left, rows.top, 0, 0}, {rows.right, rows.bottom, 0, 0}};
        for (const core::ComPtr<DrawingItem>& drawing : list) {
            const CellArea a = SheetDrawings::normalizedArea(*drawing);
            CellArea common;
            // A drawing counts only when clipping it to the rows leaves it unchanged, that is,
            // when it lies wholly inside them; a partial overlap is not enough.
            if (CellArea::intersect(cells, a, common) && common == a) found.push_back(drawing);
        }
        break;
    }
    case AreaKind::Columns:
        for (const core::ComPtr<DrawingItem>& drawing : list)
            if (inColumnsOf(SheetDrawings::normalizedArea(*drawing))) found.push_back(drawing);
        break;
    case AreaKind::Rectangle:
        for (const core::ComPtr<DrawingItem>& drawing : list) {
            const CellArea a = SheetDrawings::normalizedArea(*drawing);
            if (a.first.row >= bounds.top && endsBy(a.second.row, a.second.rowOffset, bounds.bottom + 1) &&
                inColumnsOf(a))
                found.push_back(drawing);
        }
        break;
    }
    out = std::move(found);
}

// The number of columns the sheet must have for the area: a second corner in column 5 with offset
// 0 covers up to column 4 and asks for 5. The sum is 64-bit because a last column of INT32_MAX
// plus 1 would overflow an int32_t.
int64_t PlacedDrawings::columnsAsked(const DrawingItem& drawing, const CellArea& area) noexcept
{
    if (isComment(drawing)) return 0;
    CellArea normalized = area;
    CellArea::normalize(normalized);
    return int64_t{lastCoveredColumn(normalized)} + 1;
}

// The smallest area around the drawings, pictures left out. If the list is empty or holds only
// pictures, the answer is the all-zero area.
CellArea PlacedDrawings::boundingArea(const DrawingList& drawings)
{
    CellArea out{};
    bool first = true;
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (drawing->getDrawingType() == kPictureDrawing) continue;
        const CellArea a = SheetDrawings::normalizedArea(*drawing);
        // The first drawing sets the starting box. Widening from the zeros instead would pull the
        // start of the result to cell 0, 0.
        if (first) {
            out = a;
            first = false;
            continue;
        }
        widen(out.first.row, out.first.rowOffset, a.first.row, a.first.rowOffset, true);
        widen(out.first.column, out.first.columnOffset, a.first.column, a.first.columnOffset, true);
        widen(out.second.row, out.second.rowOffset, a.second.row, a.second.rowOffset, false);
        widen(out.second.column, out.second.columnOffset, a.second.column, a.second.columnOffset, false);
    }
    return out;
}

// A drawing is hidden when all the rows it covers are hidden, or else all its columns; one shown
// row and one shown column are enough to show it. Null answers false.
bool PlacedDrawings::isHidden(DrawingItem* drawing)
{
    if (!drawing) return false;
    ITabraDocument& document = host_.drawingDocument();
    const CellArea stored = drawing->getAnchor();
    const int32_t firstRow = std::min(stored.first.row, stored.second.row);
    // The floor is the first row, so a drawing from row 3 to row 3 with offset 0 still tests row 3
    // instead of an empty range, which would pass as hidden.
    const int32_t lastRow =
        lastCovered(std::max(stored.first.row, stored.second.row), stored.second.rowOffset, firstRow);
    // Stops at the first row shown; a row without a record is shown, so the walk stays short.
    bool allRowsHidden = true;
    for (int32_t row = firstRow; row <= lastRow && allRowsHidden; ++row) {
        allRowsHidden = document.isRowHidden(row);
        // Leaves before ++row can overflow; with lastRow at INT32_MAX the loop condition alone
        // would never end the walk.
        if (row == INT32_MAX) break;
    }
    if (allRowsHidden) return true;
    const int32_t firstColumn = std::min(stored.first.column, stored.second.column);
    const int32_t lastColumn =
        lastCovered(std::max(stored.first.column, stored.second.column), stored.second.columnOffset, firstColumn);
    // Whether a column is hidden depends on the column set, and the set of the first row decides
    // for the whole drawing.
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(firstRow);
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
        if (!document.isColumnHidden(column, set.get())) return false;
        if (column == INT32_MAX) break;
    }
    return true;
}

// Answers the assigned name, or the "D" address when there is none. For a null drawing out keeps
// its previous content.
void PlacedDrawings::nameOf(std::u16string& out, DrawingItem* drawing)
{
    if (!drawing) return;
    NamedAreas& namedAreas = host_.drawingDocument().getNamedAreas();
    auto named = namedAreas.findByArea(NamedAreaRef(*drawing));
    out = named != namedAreas.index().end() ? named->second : drawingAddress(*drawing);
}

// An assigned name wins over an address. A name that designates something other than a drawing
// does not end the search: the addresses are still tried.
core::ComPtr<DrawingItem> PlacedDrawings::findByName(std::u16string_view name)
{
    NamedAreas& namedAreas = host_.drawingDocument().getNamedAreas();
    auto named = namedAreas.find(name);
    if (named != namedAreas.end() && named->second.kind == NamedAreaRef::kDrawing) {
        // The id is wider than a drawing's 32-bit id. Without this test the cast would wrap, and
        // 4294967297 would find the drawing with id 1.
        if (named->second.id > UINT32_MAX) return nullptr;
        return core::ComPtr<DrawingItem>(items_.findById(static_cast<uint32_t>(named->second.id)));
    }
    for (const core::ComPtr<DrawingItem>& drawing : items_.list())
        if (compareNoCase(drawingAddress(*drawing), name) == 0) return drawing;
    return nullptr;
}

}  // namespace tabra
