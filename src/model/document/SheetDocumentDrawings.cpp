// Drawings in the document: the list, its index and id cache (SheetDrawings), the operations that
// attach, insert, move, find and remove drawings, and what a drawing's place asks of the sheet.
#include <algorithm>
#include <optional>
#include <string>

#include "core/Utf.h"
#include "model/common/TextUtilities.h"
#include "model/interface/AttachedView.h"
#include "model/document/SheetDocument.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

bool isComment(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() == kCommentDrawing; }
bool isGroup(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() == kGroupDrawing; }

// The last line a normalized area covers on an axis, not below floor: a second corner with
// offset 0 lies on the first line of its cell, which it therefore does not cover.
int32_t lastCovered(int32_t second, int32_t secondOffset, int32_t floor) noexcept
{
    return secondOffset == 0 ? std::max(floor, second - 1) : second;
}
int32_t lastCoveredColumn(const CellArea& a) noexcept { return lastCovered(a.second.column, a.second.columnOffset, 0); }

// The second corner lies before the exclusive bound, or on its first line.
bool endsBy(int32_t second, int32_t secondOffset, int32_t bound) noexcept
{
    return second < bound || (second == bound && secondOffset == 0);
}

// The address text of a drawing that has no name.
std::u16string drawingAddress(const DrawingItem& drawing)
{
    return u"D" + core::utf8_to_utf16(std::to_string(drawing.getId()));
}

// Widens first (taking the smaller start) and second (the larger end) of one axis of out by a.
void widen(int32_t& outPosition, int32_t& outOffset, int32_t position, int32_t offset, bool smaller)
{
    if (smaller ? position < outPosition : position > outPosition) {
        outPosition = position;
        outOffset = offset;
    } else if (position == outPosition) {
        outOffset = smaller ? std::min(outOffset, offset) : std::max(outOffset, offset);
    }
}

}  // namespace

void SheetDocument::attachDrawing(DrawingItem* drawing)
{
    if (!drawing) return;
    drawing->setDocument(this);
    if (IAttachedView* view = hostView()) view->drawingAdded(drawing);
    drawings_.list().emplace_back(drawing);
    drawings_.invalidateIndex();
    drawings_.clearIdCache();
    if (!isComment(*drawing)) drawing->setAnchor(drawing->getAnchor());
    if (isGroup(*drawing)) ownGroupMembers(*drawing);
}

void SheetDocument::insertDrawing(DrawingItem* drawing, DrawingItem* before, bool renumberMembers)
{
    if (!drawing) return;
    CellArea area = drawing->getAnchor();
    CellArea::normalize(area);
    if (!isComment(*drawing)) checkLinesPerEdit(int64_t{lastCoveredColumn(area)} + 1, u"columns");
    markChanged(kMarkChanged);
    drawings_.clearIdCache();
    drawing->setDocument(this);
    if (IAttachedView* view = hostView()) view->drawingInserted(drawing);
    drawings_.addToIndex(*drawing, SheetDrawings::normalizedArea(*drawing));
    DrawingList& list = drawings_.list();
    const auto place = list.insert(drawings_.find(before), core::ComPtr<DrawingItem>(drawing)) - list.begin();
    drawings_.renumberPositionsFrom(static_cast<size_t>(place));
    drawing->setId(drawings_.nextId());
    if (renumberMembers && isGroup(*drawing)) {
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members) member->setId(drawings_.nextId());
    }
    if (!isComment(*drawing)) setDrawingArea(drawing, drawing->getAnchor());
    if (isGroup(*drawing)) ownGroupMembers(*drawing);
}

void SheetDocument::ownGroupMembers(DrawingItem& group)
{
    DrawingItem::Members members;
    group.collectChildren(members, DrawingItem::kCollectRecursive);
    for (const core::ComPtr<DrawingItem>& member : members) member->setDocument(this);
}

void SheetDocument::setDrawingArea(DrawingItem* drawing, const CellArea& area)
{
    if (!drawing) return;
    CellArea normalized = area;
    CellArea::normalize(normalized);
    // Checked before anything changes: the area's columns are counted one by one below.
    if (!isComment(*drawing)) checkLinesPerEdit(int64_t{lastCoveredColumn(normalized)} + 1, u"columns");
    markChanged(kMarkChanged);
    drawings_.clearIdCache();
    const CellArea previous = SheetDrawings::normalizedArea(*drawing);
    drawing->setAnchor(area);
    if (isComment(*drawing)) return;
    // The index holds the area as the drawing stored it (negative cells moved to 0, least sizes).
    drawings_.reindex(*drawing, previous);
    fitSheetToDrawing(drawing->getAnchor());
}

void SheetDocument::fitSheetToDrawing(const CellArea& area)
{
    CellArea normalized = area;
    CellArea::normalize(normalized);
    const int32_t lastColumn = lastCoveredColumn(normalized);
    const int32_t lastRow = lastCovered(normalized.second.row, normalized.second.rowOffset, 0);
    const core::ComPtr<ColumnSet> firstSet = getColumnSetOfRow(area.first.row);
    const core::ComPtr<ColumnSet> secondSet = getColumnSetOfRow(area.second.row);
    const auto widthUpTo = [&](ColumnSet* set, int32_t last) {
        int64_t width = 0;
        for (int32_t column = 0; column <= last; ++column) width += getColumnWidth(column, set);
        return width;
    };
    const int64_t width = std::max(widthUpTo(firstSet.get(), normalized.first.column), widthUpTo(secondSet.get(), lastColumn));
    for (ColumnSet* set : {firstSet.get(), secondSet.get()}) {
        int32_t count = 0;
        // Hidden columns count 0: a set whose columns are all hidden stops at the edit limit.
        for (int64_t covered = 0; covered < width && count < kMaxLinesPerEdit; ++count)
            covered += getColumnWidth(count, set);
        ensureColumnCount(*set, count);
    }
    if (usedRowCount_ < lastRow + 1) setUsedRowCount(lastRow + 1);
}

void SheetDocument::removeDrawing(DrawingItem* drawing, bool removeName)
{
    markChanged(kMarkChanged);
    drawings_.invalidateIndex();
    drawings_.clearIdCache();
    const auto place = drawings_.find(drawing);
    if (place == drawings_.list().end()) return;
    // The list may hold the last reference.
    const core::ComPtr<DrawingItem> keep(drawing);
    if (IAttachedView* view = hostView()) view->drawingRemoved(drawing);
    // A bound range that fed the drawing keeps its binding without it.
    if (const std::optional<uint64_t> binding = namedAreas_.ranges().bindingOfDrawing(drawing->getId())) namedAreas_.ranges().dropDrawingId(*binding);
    if (removeName) {
        const NamedAreaRef target(*drawing);
        auto named = namedAreas_.items().findByItem(target);
        if (named != namedAreas_.items().end()) {
            const std::u16string name = named->first;
            if (core::ComPtr<IChangeLog> recorder = activeUndoRecorder())
                recorder->recordNamedAreaChange(kChangeNamedAreaRemoved, name, target);
            namedAreas_.items().erase(name);
        }
    }
    // Found again: the view may have changed the list.
    const auto found = drawings_.find(drawing);
    if (found != drawings_.list().end()) drawings_.list().erase(found);
}

void SheetDocument::removeDrawings(const DrawingList& drawings)
{
    // A copy: the list given may be the document's own.
    const DrawingList removed = drawings;
    for (const core::ComPtr<DrawingItem>& drawing : removed) removeDrawing(drawing.get(), true);
}

void SheetDocument::removeAllDrawings()
{
    removeDrawingsKeepingControls(drawings_.list(), ExtensionNotice::EveryDrawing);
    drawings_.invalidateIndex();
    drawings_.clearIdCache();
}

void SheetDocument::removeDrawingsKeepingControls(const DrawingList& drawings, ExtensionNotice notice)
{
    const core::ComPtr<IChangeLog> recorder = activeUndoRecorder();
    // A copy: the list given may be the document's own.
    const DrawingList removed = drawings;
    for (const core::ComPtr<DrawingItem>& drawing : removed) {
        // Controls stay: they belong to the view that made them.
        const bool control = drawing->getDrawingType() == kControlDrawing;
        if (!control) {
            if (recorder) recorder->recordObjectChange(kChangeDrawingRemoved, static_cast<IDrawingItem*>(drawing.get()));
            removeDrawing(drawing.get(), true);
        }
        if (notice == ExtensionNotice::EveryDrawing || (control && recorder)) drawing->notifyExtension();
    }
}

void SheetDocument::setDrawings(const DrawingList& drawings)
{
    drawings_.list() = drawings;
    markChanged(kMarkChanged);
    drawings_.invalidateIndex();
    drawings_.clearIdCache();
}

void SheetDocument::getDrawingsInArea(const AreaRef& area, DrawingList& out)
{
    // Collected apart: out may be the document's own list.
    DrawingList found;
    const DrawingList& list = drawings_.list();
    const core::Rect bounds = area.normalizedRect();
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    if (!owner) owner = getDefaultColumnSet();
    const auto inColumnsOf = [&](const CellArea& a) {
        return a.first.column >= bounds.left && endsBy(a.second.column, a.second.columnOffset, bounds.right + 1) &&
               getColumnSetOfRow(a.first.row).get() == owner.get();
    };
    switch (area.kind()) {
    case AreaKind::Table:
        found = list;
        break;
    case AreaKind::Rows: {
        core::Rect rows;
        core::Rect after;
        core::Rect fromStart;
        getAreaBounds(area, false, rows, after, fromStart);
        const CellArea cells{{rows.left, rows.top, 0, 0}, {rows.right, rows.bottom, 0, 0}};
        for (const core::ComPtr<DrawingItem>& drawing : list) {
            const CellArea a = SheetDrawings::normalizedArea(*drawing);
            CellArea common;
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
            if (a.first.row >= bounds.top && endsBy(a.second.row, a.second.rowOffset, bounds.bottom + 1) && inColumnsOf(a))
                found.push_back(drawing);
        }
        break;
    }
    out = std::move(found);
}

void SheetDocument::getDrawingsBoundingArea(CellArea& out, const DrawingList& drawings)
{
    out = CellArea{};
    bool first = true;
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (drawing->getDrawingType() == kPictureDrawing) continue;
        const CellArea a = SheetDrawings::normalizedArea(*drawing);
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
}

bool SheetDocument::isDrawingHidden(DrawingItem* drawing)
{
    if (!drawing) return false;
    const CellArea stored = drawing->getAnchor();
    const int32_t firstRow = std::min(stored.first.row, stored.second.row);
    const int32_t lastRow = lastCovered(std::max(stored.first.row, stored.second.row), stored.second.rowOffset, firstRow);
    // Stops at the first row shown; a row without a record is shown, so the walk stays short.
    bool allRowsHidden = true;
    for (int32_t row = firstRow; row <= lastRow && allRowsHidden; ++row) {
        allRowsHidden = isRowHidden(row);
        if (row == INT32_MAX) break;
    }
    if (allRowsHidden) return true;
    const int32_t firstColumn = std::min(stored.first.column, stored.second.column);
    const int32_t lastColumn =
        lastCovered(std::max(stored.first.column, stored.second.column), stored.second.columnOffset, firstColumn);
    const core::ComPtr<ColumnSet> set = getColumnSetOfRow(firstRow);
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
        if (!isColumnHidden(column, set.get())) return false;
        if (column == INT32_MAX) break;
    }
    return true;
}

void SheetDocument::getDrawingName(std::u16string& out, DrawingItem* drawing)
{
    if (!drawing) return;
    auto named = namedAreas_.items().findByArea(NamedAreaRef(*drawing));
    out = named != namedAreas_.items().index().end() ? named->second : drawingAddress(*drawing);
}

core::ComPtr<DrawingItem> SheetDocument::findDrawingByName(std::u16string_view name)
{
    auto named = namedAreas_.items().find(name);
    if (named != namedAreas_.items().end() && named->second.kind == NamedAreaRef::kDrawing) {
        if (named->second.id > UINT32_MAX) return nullptr;
        return core::ComPtr<DrawingItem>(findDrawingById(static_cast<uint32_t>(named->second.id)));
    }
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list())
        if (compareNoCase(drawingAddress(*drawing), name) == 0) return drawing;
    return nullptr;
}

}  // namespace tabra
