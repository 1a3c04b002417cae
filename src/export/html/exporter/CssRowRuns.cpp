// The table layout's rows, run by run: a tall run range by range on the layout worker threads, each
// range into a buffer of its own, the texts handed to the output in row order; other runs here.
#include <algorithm>
#include <deque>

#include "core/Settings.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "model/common/OrderedWorkers.h"

namespace tabra {

namespace {

// A run is made on workers in ranges of this many rows, a few ranges per worker in flight; each
// range's text goes to the output as one piece.
constexpr int32_t kRowsPerRange = 256;
constexpr size_t kRangesPerWorker = 2;
// The rows written here go to the output in pieces of about this size.
constexpr size_t kRowTextPiece = 16 * 1024;

// A range of a run given to a worker, and the row from which the worker left it to the calling
// thread (its end when it wrote every row).
struct WorkerRange {
    int32_t first = 0;
    int32_t end = 0;
    int32_t leftFrom = 0;
};

}  // namespace

void HtmlCssExporter::flushRowBuffer(CssPage& page) { writeTextPiece(page.rows.text); }

void HtmlCssExporter::writeRowRun(CssPage& page, int32_t first, int32_t end, const RowWriter& writeRow)
{
    const auto writeHere = [&](int32_t from, int32_t to) {
        for (int32_t row = from; row < to; ++row) {
            writeRow(page.rows, row);
            if (page.rows.text.size() >= kRowTextPiece) flushRowBuffer(page);
        }
        flushRowBuffer(page);
    };
    const auto threads = static_cast<size_t>(std::max(core::settings().effectiveLayoutThreads(), 1));
    // Inline styles number the pattern tiles as they are written, and the cells holding drawings
    // their pictures: those pages are written here.
    if (threads <= 1 || end - first < 2 * kRowsPerRange || state_.inlineStyles || !page.drawingGroups.empty() ||
        document_->hasDistributedKey()) {
        writeHere(first, end);
        return;
    }
    // The first range is written here: it fills the lazy caches of the document, which the workers
    // then only read; so are the heights of the run's rows measured here, the one thing the
    // workers ask of the layouter.
    writeHere(first, first + kRowsPerRange);
    for (int32_t row = first + kRowsPerRange; row < end; ++row) rowHeightOf(*layouter_, row);

    // The ranges in flight, oldest first; they outlive the workers.
    std::deque<WorkerRange> ranges;
    OrderedWorkers workers(threads, threads * kRangesPerWorker);
    std::u16string piece;
    for (int32_t next = first + kRowsPerRange;;) {
        for (; !workers.full() && next < end; next = ranges.back().end) {
            ranges.push_back({next, std::min(next + kRowsPerRange, end), 0});
            workers.start([this, &writeRow, &range = ranges.back()](const OrderedWorkers::PieceOut& out) {
                CssRowBuffer buffer(compactOutput_, true);
                buffer.layouter = layouter_.get();
                range.leftFrom = range.end;
                for (int32_t row = range.first; row < range.end; ++row) {
                    const size_t rowStart = buffer.text.size();
                    writeRow(buffer, row);
                    if (!buffer.leftToCallingThread) continue;
                    buffer.text.resize(rowStart);
                    range.leftFrom = row;
                    break;
                }
                out(std::move(buffer.text));
            });
        }
        if (workers.idle()) break;
        while (workers.takeNext(piece)) writeTextPiece(piece);
        writeHere(ranges.front().leftFrom, ranges.front().end);
        ranges.pop_front();
    }
}

}  // namespace tabra
