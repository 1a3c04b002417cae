/*
 * Keeps the drawing list and two lookups derived from it, an area index and an id cache, each
 * filled on demand. An empty index counts as not built, so incremental updates do nothing until
 * index() has filled it from the list. The id cache is instead rebuilt whole when its flag is down
 * or the identity revision has moved.
 */
#include "model/drawing/SheetDrawings.h"

#include <algorithm>

#include "core/Narrow.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

namespace {

// Rows 3 to 5 give 2 and a single row 0; an unordered area would give a negative span.
int32_t rowSpan(const CellArea& normalized) noexcept { return normalized.second.row - normalized.first.row; }

}  // namespace

CellArea SheetDrawings::normalizedArea(const DrawingItem& drawing)
{
    CellArea area = drawing.getAnchor();
    CellArea::normalize(area);
    return area;
}

DrawingList::iterator SheetDrawings::find(const DrawingItem* drawing)
{
    if (!drawing) return list_.end();
    return std::find_if(list_.begin(), list_.end(), [&](const core::ComPtr<DrawingItem>& d) { return d.get() == drawing; });
}

DrawingIndex& SheetDrawings::index()
{
    // A sheet without drawings has nothing to index: readers on several threads write nothing.
    if (!index_.empty() || (list_.empty() && maxRowSpan_ == 0)) return index_;
    // Clearing the index leaves the old span behind, so the maximum starts afresh here.
    maxRowSpan_ = 0;
    uint32_t position = 0;
    for (const core::ComPtr<DrawingItem>& drawing : list_) {
        const CellArea area = normalizedArea(*drawing);
        index_.add(area, *drawing);
        maxRowSpan_ = std::max(maxRowSpan_, rowSpan(area));
        drawing->setListPosition(position++);
    }
    return index_;
}

int32_t SheetDrawings::maxRowSpan()
{
    index();
    return maxRowSpan_;
}

void SheetDrawings::addToIndex(DrawingItem& drawing, const CellArea& normalized)
{
    // A single entry added to an empty index would make it pass for built, with the other drawings
    // missing.
    if (!isIndexBuilt()) return;
    index_.add(normalized, drawing);
    maxRowSpan_ = std::max(maxRowSpan_, rowSpan(normalized));
}

void SheetDrawings::reindex(DrawingItem& drawing, const CellArea& previous)
{
    // A drawing the index does not hold (not in the list) stays out of it.
    if (!index_.remove(previous, drawing)) return;
    // If that was the only entry, the index is now empty: nothing is added and the next index()
    // call rebuilds it.
    addToIndex(drawing, normalizedArea(drawing));
}

void SheetDrawings::renumberPositionsFrom(size_t place)
{
    if (!isIndexBuilt()) return;
    for (size_t i = place; i < list_.size(); ++i) list_[i]->setListPosition(core::narrow<uint32_t>(i));
}

DrawingItem* SheetDrawings::findById(uint32_t id)
{
    if (!idCacheBuilt_ || idCacheRevision_ != DrawingItem::identityRevision()) rebuildIdCache();
    auto it = idCache_.find(id);
    return it == idCache_.end() ? nullptr : it->second.get();
}

void SheetDrawings::rebuildIdCache()
{
    idCache_.clear();
    for (const core::ComPtr<DrawingItem>& drawing : list_) {
        // emplace keeps the first entry, so among equal ids the earlier drawing wins, a group
        // before its members.
        idCache_.emplace(drawing->getId(), drawing);
        cacheMemberIds(*drawing);
    }
    idCacheBuilt_ = true;
    idCacheRevision_ = DrawingItem::identityRevision();
}

void SheetDrawings::cacheMemberIds(const DrawingItem& container)
{
    for (const core::ComPtr<DrawingItem>& member : container.getChildren()) {
        idCache_.emplace(member->getId(), member);
        cacheMemberIds(*member);
    }
}

}  // namespace tabra
