#pragma once
// The merged areas of a document: its merge entries in three stores (rectangle entries by top
// row and left column, whole-row merges by top row, whole-column merges by left column), with
// the largest extents of each store cached as bounds for the cell lookups.
//
// An extent is either valid or stale (kStale). A valid one is never smaller than the extent of a
// stored entry of its store: storing raises it, a removal that may lower it makes it stale, and
// the next query recomputes it. Stores handed out for direct filling (readers of whole stores)
// leave the extents to the filler, who marks them stale afterwards.
//
// The part knows nothing of change marking and undo records; the document does both around it.
#include <cstdint>

#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class MergedAreas {
public:
    static constexpr int32_t kStale = -1;

    // The cached extents: bottom - top and right - left of the rectangle entries, bottom - top of
    // the whole-row merges, right - left of the whole-column merges.
    struct Extents {
        int32_t rectangleHeight = kStale;
        int32_t rectangleWidth = kStale;
        int32_t rowMergeHeight = kStale;
        int32_t columnMergeWidth = kStale;
    };

    MergedRectangles& rectangles() noexcept { return rectangles_; }
    MergedLines& rowMerges() noexcept { return rows_; }
    MergedLines& columnMerges() noexcept { return columns_; }
    const MergedRectangles& rectangles() const noexcept { return rectangles_; }
    const MergedLines& rowMerges() const noexcept { return rows_; }
    const MergedLines& columnMerges() const noexcept { return columns_; }
    bool empty() const noexcept { return rectangles_.empty() && rows_.empty() && columns_.empty(); }

    // Stores the entry in the store of its shape, behind the entries of an equal key, and raises
    // the valid extents of that store.
    void add(const MergeEntry& entry);
    // Removes the first stored entry the same as the given one (MergeEntry::isSame); false when
    // there is none.
    bool remove(const MergeEntry& entry);
    // Empties the stores; the extents become valid with value 0.
    void clear();
    // Empties the stores; the extents become stale.
    void clearStale();
    // Every extent is recomputed on the next query.
    void markExtentsStale() noexcept { extents_ = Extents{}; }
    // Makes stale the extents that the entry's size may have set (an entry about to be removed or
    // to shrink).
    void noteShrinking(const MergeEntry& entry) noexcept;
    // Raises the valid extents of the entry's store to its size (a stored entry that grew in place).
    void noteGrown(const MergeEntry& entry) noexcept;
    // Erases a stored rectangle entry, with its row's node when that becomes empty; the position
    // after it in walking order.
    struct RectanglePosition {
        MergedRectangles::iterator row;
        std::multimap<int32_t, MergeEntry>::iterator entry;
    };
    RectanglePosition eraseRectangle(RectanglePosition position);

    // Copies of every entry: the rectangle entries, the whole-row merges, the whole-column merges,
    // each store in walking order.
    void copyAll(MergeList& out) const;

    // The extents, the stale ones recomputed first.
    const Extents& extents();
    const Extents& cachedExtents() const noexcept { return extents_; }

    // The merged area that covers the cell, with the unmerge entries applied; false when none.
    bool findAt(int32_t row, int32_t column, const SheetColumnSets& sets, core::Rect& out);
    // The merged area of the cell, else the cell itself.
    core::Rect cellArea(int32_t row, int32_t column, const SheetColumnSets& sets);
    // The first whole-row merge that covers the row, found through the extents.
    bool findRowMerge(int32_t row, core::Rect& out);
    // The same by walking every whole-row merge; out is left as it is when there is none.
    bool findRowMergeByWalk(int32_t row, MergeEntry& out) const;
    // The merges that meet an area of the kind (not the whole table) whose half-open bounds are
    // given, owned by owner; see ITabraDocument::getMergedAreasInArea.
    void collectInArea(MergeList& out, AreaKind kind, const core::Rect& bounds, ColumnSet& owner, bool insideOnly,
                       bool resolveWholeLines, const SheetColumnSets& sets);
    // The merged rectangles of the smallest band of rows around the row that no merge crosses.
    void collectRowBand(RectSet& out, int32_t row, const SheetColumnSets& sets);

private:
    // The rectangle entries whose top row lies in first..last, in walking order.
    template <class Visit>
    void forRectanglesWithTopIn(int64_t first, int64_t last, Visit visit);
    // The whole-row merges whose top row lies in first..last, in walking order; the first for which
    // visit answers true ends the walk.
    template <class Visit>
    void forRowMergesWithTopIn(int64_t first, int64_t last, Visit visit);

    MergedRectangles rectangles_;
    MergedLines rows_;
    MergedLines columns_;
    Extents extents_;
};

}  // namespace tabra
