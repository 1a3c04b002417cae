#pragma once
// The change record of the document's column sets (change kind 10): a copy of the default column
// set, copies of the sets of the rows by row key, and the row-to-set map itself, so that applying
// it gives the rows back their set objects with the contents they had.
#include <map>

#include "core/Com.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class ColumnSetsChangeRecord final : public ChangeRecord {
public:
    using SetCopies = std::map<int32_t, core::ComPtr<ColumnSet>>;

    // Empty, for reading.
    ColumnSetsChangeRecord() noexcept : ChangeRecord(kChangeColumnSets, kRecordColumnSets) {}
    explicit ColumnSetsChangeRecord(ITabraDocument& document);

    const core::ComPtr<ColumnSet>& defaultSet() const noexcept { return default_; }
    const SetCopies& copies() const noexcept { return copies_; }
    const RowColumnSetMap& rowSets() const noexcept { return rowSets_; }

    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    uint32_t firstAffectedIndex() const noexcept override { return 0; }
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeColumnSets; }

    // Takes copies of the document's sets as they are now.
    void takeFrom(ITabraDocument& document);

    core::ComPtr<ColumnSet> default_;
    SetCopies copies_;
    // The document's row-to-set map: the set objects themselves, not copies.
    RowColumnSetMap rowSets_;
};

}  // namespace tabra
