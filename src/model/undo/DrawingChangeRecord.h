#pragma once
// The change record of a drawing added (change kind 18), removed (19), changed (21, also recorded
// for 22 to 24) or of the order of the drawings (20). A removed or changed drawing is held as a
// snapshot: a copy with the drawing's id, put back (or copied back) when the record is applied.
// A removed drawing also keeps the drawing that followed it and the area of the range bound to
// it: the drawing put back is bound to the range bound to its id, else to a new range on that area.
//
// Items after the header: id (unsigned long), nextId (unsigned long), whether a range was bound
// (bool) and then its area, whether a drawing follows (bool) and then its list-stream form, the
// count of ids of the order (u64) and each id (unsigned long).
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class DrawingChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    DrawingChangeRecord() noexcept : ChangeRecord(kChangeDrawingAdded, kRecordDrawing) {}
    // drawing is not used for kind 20; a missing drawing of another kind raises
    // core::IllegalArgumentException.
    DrawingChangeRecord(int32_t kind, ITabraDocument& document, DrawingItem* drawing);

    uint32_t drawingId() const noexcept { return added_ ? added_->getId() : id_; }
    uint32_t nextId() const noexcept { return nextId_; }
    const core::ComPtr<DrawingItem>& snapshot() const noexcept { return snapshot_; }
    const std::vector<uint32_t>& order() const noexcept { return order_; }
    bool hasBoundRange() const noexcept { return hasBoundRange_; }

    // A drawing the record expects that no longer exists raises TabraException (code 2, the
    // drawing-not-found text).
    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind >= kChangeDrawingAdded && kind <= kChangeDrawing; }

    // The snapshot of the drawing and the range bound to it, before it is removed or changed.
    void keep(ITabraDocument& document, const DrawingItem& drawing);
    void remove(ITabraDocument& document, DrawingItem& drawing);
    // Inserts the snapshot before the drawing of nextId (at the end for 0) with the record's id.
    void restore(ITabraDocument& document);
    void bindToRange(ITabraDocument& document, DrawingItem& drawing);
    void exchangeOrder(ITabraDocument& document);
    void exchangeState(ITabraDocument& document);

    uint32_t id_ = 0;
    // An added drawing may be recorded before the document gives it its id: it is held until the
    // record is first applied, and its id taken then.
    core::ComPtr<DrawingItem> added_;
    uint32_t nextId_ = 0;
    core::ComPtr<DrawingItem> snapshot_;
    std::vector<uint32_t> order_;
    bool hasBoundRange_ = false;
    AreaRef boundArea_;
};

}  // namespace tabra
