#pragma once
// The change record of drawings grouped into a group drawing (change kind 36) or of a group
// drawing ungrouped (37): copies of the member drawings with their ids, the group's id and, while
// the group is not in the document, the group drawing itself.
//
// Items after the header: the group's id (unsigned long), the member count (u64) and each
// member's list-stream form, then the group's form when the record holds it.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/drawing/DrawingItem.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class DrawingGroupChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    DrawingGroupChangeRecord() noexcept : ChangeRecord(kChangeDrawingsGrouped, kRecordDrawingGroup) {}
    // A missing group drawing raises core::IllegalArgumentException.
    DrawingGroupChangeRecord(int32_t kind, const DrawingList& drawings, const DrawingItem* group);

    const DrawingList& members() const noexcept { return members_; }
    uint32_t groupId() const noexcept { return groupId_; }
    const core::ComPtr<DrawingItem>& group() const noexcept { return group_; }

    // A drawing the record expects that no longer exists raises TabraException (code 2, the
    // drawing-not-found text).
    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind == kChangeDrawingsGrouped || kind == kChangeDrawingsUngrouped;
    }

    // The record holds the group drawing while the document has the members on their own.
    bool holdsGroup() const noexcept { return (kind() == kChangeDrawingsUngrouped) != isApplied(); }
    void ungroup(ITabraDocument& document);
    void group(ITabraDocument& document);

    DrawingList members_;
    uint32_t groupId_ = 0;
    core::ComPtr<DrawingItem> group_;
};

}  // namespace tabra
