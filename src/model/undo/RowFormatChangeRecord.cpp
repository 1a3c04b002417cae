/*
 * Exchanges the format of one row, or the default format, with the one the record holds, and for a
 * row also restores the used row count. The format is kept by value, so the record does not depend
 * on a pool index staying valid. An empty format doubles as the mark of a row that did not exist,
 * which helps decide whether applying clears the row or writes a format to it. The present count
 * is read before the exchange and stored in the record after it.
 */
#include "model/undo/RowFormatChangeRecord.h"

#include "core/ListStream.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"
#include "model/undo/RowCells.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

namespace {

// The value in the reserved place of the stream form.
constexpr int32_t kReserved = 0;


}  // namespace

RowFormatChangeRecord::RowFormatChangeRecord(ITabraDocument& document, uint32_t row)
    : ChangeRecord(kChangeRowFormat, kRecordRowFormat), row_(row),
      usedRowCount_(static_cast<uint32_t>(document.getUsedRowCount()))
{
    if (row == kDefaultFormatRow) {
        format_ = document.getDefaultFormatRecord();
        return;
    }
    int64_t* formatIndex = nullptr;
    // When the row is missing, format_ stays empty, and exchangeRowFormat later takes mask 0 as a
    // reason to clear the row if it has no cells.
    if (document.findRow(static_cast<int32_t>(row), formatIndex)) format_ = *document.getFormat(static_cast<uint64_t>(*formatIndex));
}

bool RowFormatChangeRecord::apply(ITabraDocument& document)
{
    const uint32_t currentRows = static_cast<uint32_t>(document.getUsedRowCount());
    if (row_ == kDefaultFormatRow)
        exchangeDefaultFormat(document);
    else
        exchangeRowFormat(document);
    // Stored only now because exchangeRowFormat still needed the old value. With 10 rows recorded
    // and 13 present, it sets the document to 10 and the record then keeps 13 for the next call.
    usedRowCount_ = currentRows;
    toggleApplied();
    return isApplied();
}

void RowFormatChangeRecord::exchangeDefaultFormat(ITabraDocument& document)
{
    const CellFormat previous = document.getDefaultFormatRecord();
    document.setDefaultFormat(format_);
    format_ = previous;
}

void RowFormatChangeRecord::exchangeRowFormat(ITabraDocument& document)
{
    const auto row = static_cast<int32_t>(row_);
    int64_t* formatIndex = document.getOrAddRow(row);
    const CellFormat held = format_;
    format_ = *document.getFormat(static_cast<uint64_t>(*formatIndex));
    // A row that had no format and has no cells did not exist: it goes again. (A row whose cell
    // list is merely absent counts as having no cells.)
    if (held.mask() == 0 && rowHasNoCells(document, row))
        document.clearRow(row);
    else
        *document.getOrAddRow(row) = document.addFormat(held);
    // Comes after the row was added or cleared, so the recorded count has the last word.
    document.setUsedRowCount(core::narrow<int32_t>(usedRowCount_));
}

void RowFormatChangeRecord::rebind(const UndoHistoryRemap& table) { table.remapFormat(format_); }

void RowFormatChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putInt(kReserved);
    out.putInt(static_cast<int32_t>(row_));
    CellFormat::writeListStream(context, format_);
    out.putInt(core::narrow<int32_t>(usedRowCount_));
}

void RowFormatChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    in.getInt();
    const uint64_t rowAt = in.offset();
    const int32_t row = in.getInt();
    // -1 stands for the default format; the document checks the other bounds when it is applied.
    if (row < -1) core::throw_list_stream_error(core::string_printf("row %d of a row-format change is no row", row), rowAt);
    // For -1 the cast gives 0xFFFFFFFF, the unsigned form of the default-format row.
    row_ = static_cast<uint32_t>(row);
    format_.clear();
    CellFormat::readListStream(context, format_);
    const uint64_t countAt = in.offset();
    const int32_t count = in.getInt();
    if (count < 0) core::throw_list_stream_error(core::string_printf("used row count %d is negative", count), countAt);
    usedRowCount_ = static_cast<uint32_t>(count);
}

}  // namespace tabra
