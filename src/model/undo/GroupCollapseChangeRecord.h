#pragma once
// The change record of a group collapsed or expanded (change kind 32): the group's axis, its
// index among the groups of that axis and its collapsed flag.
#include <cstdint>

#include "model/undo/ChangeRecord.h"

namespace tabra {

class GroupCollapseChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    GroupCollapseChangeRecord() noexcept : ChangeRecord(kChangeGroupCollapsed, kRecordGroupCollapse) {}
    // axis: 0 row groups, 1 column groups. A group index outside the list raises
    // core::IllegalArgumentException.
    GroupCollapseChangeRecord(ITabraDocument& document, uint32_t axis, uint32_t groupIndex);

    bool collapsed() const noexcept { return collapsed_; }

    bool apply(ITabraDocument& document) override;
    // The group's first row; 0 for a column group.
    uint32_t firstAffectedIndex() const noexcept override { return firstRow_; }

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeGroupCollapsed; }

    uint32_t axis_ = 0;
    uint32_t index_ = 0;
    uint32_t firstRow_ = 0;
    bool collapsed_ = false;
};

}  // namespace tabra
