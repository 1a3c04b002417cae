/*
 * Exchanges the column set held by the record with the one the row uses, so each apply undoes the
 * one before.
 */
#include "model/undo/RowColumnSetChangeRecord.h"

#include <utility>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

RowColumnSetChangeRecord::RowColumnSetChangeRecord(ITabraDocument& document, uint32_t row)
    : ChangeRecord(kChangeRowColumnSet, kRecordRowColumnSet), row_(row),
      set_(document.getColumnSetOfRow(static_cast<int32_t>(row)))
{
}

bool RowColumnSetChangeRecord::apply(ITabraDocument& document)
{
    const auto row = static_cast<int32_t>(row_);
    // Takes its own reference before the row is given another set, so the replaced set stays alive
    // for the next apply.
    core::ComPtr<ColumnSet> current = document.getColumnSetOfRow(row);
    document.setColumnSetOfRow(row, set_);
    set_ = std::move(current);
    toggleApplied();
    return isApplied();
}

void RowColumnSetChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putInt(static_cast<int32_t>(row_));
    out.putGUID(set_ ? set_->getUuid() : core::kUUIDNull);
}

void RowColumnSetChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    // Taken before the read so that the error points at the row value itself.
    const uint64_t rowAt = in.offset();
    const int32_t row = in.getInt();
    if (row < 0) core::throw_list_stream_error(core::string_printf("row %d of a column-set change is no row", row), rowAt);
    row_ = static_cast<uint32_t>(row);
    StreamDocument& document = context.document();
    set_ = document.findColumnSetById(in.getGUID());
    // Without this, an id unknown to the reading document would leave the record with no set to
    // apply.
    if (!set_) set_ = document.getDefaultColumnSet();
}

}  // namespace tabra
