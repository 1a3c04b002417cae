#pragma once
// The drawings of a document: the list in document order, the index of their areas that is built
// on demand, the cache of drawings by id (top-level drawings and group members at every level),
// the last id handed out, and the flag that drawings with automatic size wait to be measured.
// The document owns one and carries out its drawing operations on it.
#include <cstdint>
#include <unordered_map>

#include "core/Com.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/drawing/DrawingIndex.h"

namespace tabra {

class DrawingItem;

class SheetDrawings {
public:
    // The area of a drawing with each axis ordered.
    static CellArea normalizedArea(const DrawingItem& drawing);

    DrawingList& list() noexcept { return list_; }
    // The list place of a drawing, or list().end().
    DrawingList::iterator find(const DrawingItem* drawing);

    // The index, built when empty: every drawing once, each given its list position.
    DrawingIndex& index();
    bool isIndexBuilt() const noexcept { return !index_.empty(); }
    void invalidateIndex() noexcept { index_.clear(); }
    // The largest row span added to the index since it was built, building it when empty.
    int32_t maxRowSpan();
    // While the index is built: adds the drawing under its normalized area and widens the span.
    void addToIndex(DrawingItem& drawing, const CellArea& normalized);
    // Moves the drawing's entry from its previous normalized area to its current one, when the
    // index holds it.
    void reindex(DrawingItem& drawing, const CellArea& previous);
    // While the index is built: the list positions from place to the end.
    void renumberPositionsFrom(size_t place);

    // The drawing (top level or a member at any level) of the id, or null. The cache is rebuilt
    // only after the list or an id or the members of a group changed.
    DrawingItem* findById(uint32_t id);
    void clearIdCache() noexcept { idCacheBuilt_ = false; }

    // Ids are 1, 2, 3 ... and not reused.
    uint32_t nextId() noexcept { return ++maxId_; }
    uint32_t maxId() const noexcept { return maxId_; }
    void setMaxId(uint32_t id) noexcept { maxId_ = id; }

    bool isAutoSizePending() const noexcept { return autoSizePending_; }
    void setAutoSizePending(bool pending) noexcept { autoSizePending_ = pending; }

private:
    void rebuildIdCache();
    void cacheMemberIds(const DrawingItem& container);

    DrawingList list_;
    DrawingIndex index_;
    int32_t maxRowSpan_ = 0;
    std::unordered_map<uint32_t, core::ComPtr<DrawingItem>> idCache_;
    bool idCacheBuilt_ = false;
    uint64_t idCacheRevision_ = 0;
    uint32_t maxId_ = 0;
    bool autoSizePending_ = false;
};

}  // namespace tabra
