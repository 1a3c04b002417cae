#pragma once
// The change record of a row's format, or of the document's default format (change kind 11):
// the format the row had (empty when the row did not exist) and the used row count.
#include <cstdint>

#include "model/format/CellFormat.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class RowFormatChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    RowFormatChangeRecord() noexcept : ChangeRecord(kChangeRowFormat, kRecordRowFormat) {}
    // Keeps the format of the row, or of the default format for kDefaultFormatRow.
    RowFormatChangeRecord(ITabraDocument& document, uint32_t row);

    uint32_t row() const noexcept { return row_; }
    const CellFormat& format() const noexcept { return format_; }

    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    uint32_t firstAffectedIndex() const noexcept override { return row_; }

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeRowFormat; }

    void exchangeDefaultFormat(ITabraDocument& document);
    void exchangeRowFormat(ITabraDocument& document);

    uint32_t row_ = kDefaultFormatRow;
    CellFormat format_;
    uint32_t usedRowCount_ = 0;
};

}  // namespace tabra
