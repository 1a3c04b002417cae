#pragma once
// The change record of the column set of a row (change kind 44). It holds the set object itself,
// so that a set no other row uses any more still comes back; its stream form names the set by
// identifier, and the reader takes the reading document's set of that identifier (its default
// set when there is none).
#include <cstdint>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class RowColumnSetChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    RowColumnSetChangeRecord() noexcept : ChangeRecord(kChangeRowColumnSet, kRecordRowColumnSet) {}
    RowColumnSetChangeRecord(ITabraDocument& document, uint32_t row);

    const core::ComPtr<ColumnSet>& columnSet() const noexcept { return set_; }

    bool apply(ITabraDocument& document) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeRowColumnSet; }

    uint32_t row_ = 0;
    core::ComPtr<ColumnSet> set_;
};

}  // namespace tabra
