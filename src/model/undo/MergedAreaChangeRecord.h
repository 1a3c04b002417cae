#pragma once
// The change record of a merged area added (change kind 12) or removed (kind 13): the entry, so
// that undoing an addition removes it and undoing a removal merges it again.
#include <cstdint>

#include "model/merge/MergeEntry.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class MergedAreaChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    MergedAreaChangeRecord() noexcept : ChangeRecord(kChangeMergeAdded, kRecordMergedArea) {}
    MergedAreaChangeRecord(int32_t kind, const MergeEntry& entry) : ChangeRecord(kind, kRecordMergedArea), entry_(entry) {}

    const MergeEntry& entry() const noexcept { return entry_; }

    bool apply(ITabraDocument& document) override;
    // The top row of the entry; 0 for a whole-column merge.
    uint32_t firstAffectedIndex() const noexcept override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeMergeAdded || kind == kChangeMergeRemoved; }

    MergeEntry entry_;
};

}  // namespace tabra
