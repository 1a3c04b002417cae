#pragma once
// The change record of the row or column grouping (change kinds 14 to 17): copies of the groups
// of one axis, each top-level group with all its descendants.
//
// Items after the header: the axis (int); the count of top-level groups (u64) and each as its
// group-node record, its count of direct children (u64) and their records; then the deeper
// groups: their count (u64) and each as the number of its parent (int; the groups are numbered
// from 0 in the order their records appear) and its record. Readers of the form without the
// deeper groups skip them.
#include <cstdint>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class GroupingChangeRecord final : public ChangeRecord {
public:
    using Groups = std::vector<RefPtr<GroupNode>>;

    // Empty, for reading.
    GroupingChangeRecord() noexcept : ChangeRecord(kChangeGroupingFirst, kRecordGrouping) {}
    // axis: 0 row groups, 1 column groups.
    GroupingChangeRecord(int32_t kind, ITabraDocument& document, uint32_t axis);

    // The top-level copies, their descendants linked to them.
    const Groups& groups() const noexcept { return groups_; }

    bool apply(ITabraDocument& document) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind >= kChangeGroupingFirst && kind <= kChangeGroupingLast; }

    // Copies of the document's top-level groups of the axis with their descendants.
    static Groups copiesOf(ITabraDocument& document, uint32_t axis);

    uint32_t axis_ = 0;
    Groups groups_;
};

}  // namespace tabra
