#include "model/document/DocumentTabSeparatedText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Settings.h"
#include "model/common/OrderedWorkers.h"
#include "model/common/TabraException.h"
#include "model/document/TabSeparatedRowWriter.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/TextLanguage.h"
#include "model/sheet/EditLimits.h"
#include "model/text/TabSeparatedText.h"

namespace tabra {

namespace {

// A range takes this many rows, or a run of rows that do not exist: enough for a worker to make a
// few pieces of the text of most sheets.
constexpr int32_t kRangeRows = 1024;
// Ranges made and not yet handed out, per worker.
constexpr size_t kRangesPerWorker = 2;

}  // namespace

void DocumentTabSeparatedText::read(const char16_t* text)
{
    if (!text) throw core::IllegalArgumentException(u"text", u"tabra", u"setFromTabSeparatedText", u"no text is given");
    // Read in full before the content goes, so that a refused text leaves the document as it was.
    const std::vector<TabSeparatedField> fields = parseTabSeparatedText(text, kMaxCellRow, kMaxCellColumn);
    ITabraDocument& document = parts_.document;
    document.clearContent();
    for (const TabSeparatedField& field : fields) {
        core::LocalWString cellText;
        parts_.text.setLocalText(cellText, field.text);
        CellFormatRef cell(nullptr, nullptr);
        document.getOrAddCell(cell, field.row, field.column);
        cell.owner()->setText(cellText);
    }
}

void DocumentTabSeparatedText::write(const ITabSeparatedTextSource::PieceSink& sink, bool crLf)
{
    const std::u16string_view lineEnd = crLf ? u"\r\n" : u"\n";
    if (parts_.rows.usedRowCount() > 0 && uint64_t(parts_.rows.usedRowCount() - 1) * lineEnd.size() > maxLength_)
        refuseTabSeparatedTextLength(uint64_t(parts_.rows.usedRowCount() - 1) * lineEnd.size(), maxLength_);
    // Rows that come from the row source are fetched as they are reached, on this thread; rows in
    // memory are read from their entries, on worker threads (a text of one range
    // is made on this thread).
    const bool fromSource = parts_.distributedRows.rowsAtSource();
    const size_t threads = fromSource || parts_.rows.usedRowCount() <= kRangeRows
                               ? 1
                               : size_t(core::settings().effectiveTextExportThreads());
    const RowMap& rowMap = parts_.rows.rowMap();
    TabSeparatedRowSource source{rowMap, parts_.sets};
    if (fromSource) {
        source.cellsOfRow = [&document = parts_.document](int32_t row) -> const CellVector* {
            CellVector* cells = nullptr;
            return document.getRowCells(row, cells) ? cells : nullptr;
        };
    } else {
        source.cellsInMemory = true;
    }
    // The next range of rows: kRangeRows rows, or the rows up to the next that exists.
    int32_t nextRow = 0;
    const auto nextRange = [&](TabSeparatedRowRange& range) {
        if (nextRow >= parts_.rows.usedRowCount()) return false;
        range.from = nextRow;
        const auto next = rowMap.lower_bound(nextRow);
        const int32_t firstExisting = next == rowMap.end() ? parts_.rows.usedRowCount() : next->first;
        const int32_t end = firstExisting > nextRow
                                ? firstExisting
                                : int32_t(std::min<int64_t>(int64_t{nextRow} + kRangeRows, INT32_MAX));
        range.to = std::min(end, parts_.rows.usedRowCount());
        nextRow = range.to;
        return true;
    };

    uint64_t handedOut = 0;
    const auto handOut = [&](std::u16string&& piece) {
        if (handedOut + piece.size() > maxLength_) refuseTabSeparatedTextLength(handedOut + piece.size(), maxLength_);
        sink(piece);
        handedOut += piece.size();
    };
    TabSeparatedRowWriter writer(source, TextLanguage(parts_.document), lineEnd, maxLength_);
    TabSeparatedRowRange range;
    if (threads <= 1) {
        while (nextRange(range)) writer.write(range, handedOut, handOut);
        return;
    }
    // Each range is made by a writer of its own; what comes before a range is not known there, so
    // the length is checked again as the pieces are handed out.
    OrderedWorkers workers(threads, threads * kRangesPerWorker);
    std::u16string piece;
    for (;;) {
        while (!workers.full() && nextRange(range)) {
            workers.start(
                [writer, range](const OrderedWorkers::PieceOut& out) mutable { writer.write(range, 0, out); });
        }
        if (workers.idle()) return;
        while (workers.takeNext(piece)) handOut(std::move(piece));
    }
}

}  // namespace tabra
