// The document as tab-separated text (model/text/TabSeparatedText.h): filling it from such text
// and giving its used rows back as such text, whole or piece by piece.
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "model/common/TabraException.h"
#include "core/Settings.h"
#include "model/common/OrderedPieceWorkers.h"
#include "model/document/TabSeparatedRowRange.h"
#include "model/document/TabraInt.h"
#include "model/document/TextLanguage.h"
#include "model/format/CellFormatRef.h"
#include "model/text/TabSeparatedText.h"

namespace tabra {

void TabraInt::setFromTabSeparatedText(const char16_t* text)
{
    if (!text)
        throw core::IllegalArgumentException(u"text", u"tabra", u"setFromTabSeparatedText", u"no text is given");
    // Read in full before the content goes, so that a refused text leaves the document as it was.
    const std::vector<TabSeparatedField> fields = parseTabSeparatedText(text, kMaxRowIndex, kMaxColumnIndex);
    clearContent();
    for (const TabSeparatedField& field : fields) {
        core::LocalWString cellText;
        setLocalText(cellText, field.text);
        CellFormatRef cell(nullptr, nullptr);
        getOrAddCell(cell, field.row, field.column);
        cell.owner()->setText(cellText);
    }
}

void TabraInt::getTabSeparatedText(std::u16string& out, bool crLf)
{
    std::u16string result;
    writeTabSeparatedText([&result](std::u16string_view piece) { result += piece; }, crLf);
    out = std::move(result);
}

namespace {

// A range of rows is cut once its rows give this many fields and line ends: large enough that a
// worker makes a few pieces of it, small enough that a few ranges in flight stay small.
constexpr uint64_t kRangeFields = 16384;
// Ranges made and not yet handed out, per worker.
constexpr size_t kRangesPerWorker = 2;

}  // namespace

void TabraInt::writeTabSeparatedText(const PieceSink& sink, bool crLf)
{
    const std::u16string_view lineEnd = crLf ? u"\r\n" : u"\n";
    if (usedRowCount_ > 0 && uint64_t(usedRowCount_ - 1) * lineEnd.size() > kMaxTabSeparatedTextLength)
        refuseTabSeparatedTextLength();
    // Rows that come from the row source are fetched as they are reached, on this thread; rows in
    // memory are read in step with the map of their cells and made on worker threads.
    const bool fromSource = rowSource_.isDistributed() && !changes_.isEverythingChanged();
    const size_t threads = fromSource ? 1 : size_t(core::settings().effectiveTextExportThreads());

    const RowMap& rowMap = rows_.rowMap();
    const RowCellMap* cellMap = fromSource ? nullptr : &rows_.rowCells();
    auto rowIt = rowMap.begin();
    auto cellIt = cellMap ? cellMap->begin() : RowCellMap::const_iterator();
    int32_t lineRow = 0;
    bool lastMade = usedRowCount_ <= 0;
    // The next range of rows; false once the last one is made.
    const auto nextRange = [&](TabSeparatedRowRange& range) {
        if (lastMade) return false;
        range.firstLine = lineRow;
        range.rows.clear();
        range.fields = 0;
        for (; rowIt != rowMap.end() && range.fields < kRangeFields; ++rowIt) {
            const int32_t row = rowIt->first;
            if (row >= usedRowCount_) break;
            CellVectorRef cells;
            if (cellMap) {
                while (cellIt != cellMap->end() && cellIt->first < row) ++cellIt;
                if (cellIt != cellMap->end() && cellIt->first == row) cells = cellIt->second;
            } else {
                SharedCellVector* fetched = nullptr;
                if (getRowCells(row, fetched)) cells = CellVectorRef(fetched);
            }
            const uint32_t columns = SheetColumnSets::columnCountOf(*sheetSets_.ofRow(row));
            range.rows.push_back({row, columns, std::move(cells)});
            range.fields += uint64_t(row - lineRow) + columns;
            lineRow = row;
        }
        lastMade = rowIt == rowMap.end() || rowIt->first >= usedRowCount_;
        range.lastLine = lastMade ? usedRowCount_ - 1 : lineRow;
        return true;
    };

    uint64_t handedOut = 0;
    const auto handOut = [&](std::u16string&& piece) {
        if (handedOut + piece.size() > kMaxTabSeparatedTextLength) refuseTabSeparatedTextLength();
        sink(piece);
        handedOut += piece.size();
    };
    TabSeparatedRowWriter writer(TextLanguage(*this), lineEnd, kMaxTabSeparatedTextLength);
    TabSeparatedRowRange range;
    if (threads <= 1) {
        while (nextRange(range)) writer.write(range, handedOut, handOut);
        return;
    }
    // Each worker makes its ranges with a writer of its own; what comes before a range is not
    // known there, so the length is checked again as the pieces are handed out.
    OrderedPieceWorkers workers(threads, threads * kRangesPerWorker);
    std::u16string piece;
    for (;;) {
        while (!workers.full() && nextRange(range)) {
            workers.start([writer, range = std::move(range)](const OrderedPieceWorkers::PieceOut& out) mutable {
                writer.write(range, 0, out);
            });
            range = TabSeparatedRowRange();
        }
        if (workers.idle()) return;
        while (workers.takeNext(piece)) handOut(std::move(piece));
    }
}

}  // namespace tabra
