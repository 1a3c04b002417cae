// The style pass over the cells of a tall table: ranges of rows drafted on the layout worker
// threads, each look of a range found once, and registered on the calling thread in row order,
// so that a class is named by the cell that takes its look first, as one pass names it.
#include <algorithm>
#include <unordered_map>

#include "core/Settings.h"
#include "export/html/css/StylePass.h"
#include "model/common/IndexedWorkers.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::html {

namespace {

// Ranges of this many rows are drafted on workers, at most this many at a time, so that the
// drafts waiting to be registered stay few.
constexpr int32_t kRowsPerRange = 256;
constexpr size_t kRangesPerBatch = 64;

struct LookHash {
    size_t operator()(const HtmlCellStyle& style) const noexcept { return hashCellStyle(style); }
};
struct SameLook {
    bool operator()(const HtmlCellStyle& a, const HtmlCellStyle& b) const noexcept { return sameCellStyle(a, b); }
};

}  // namespace

// The looks a range's cells take, each once in the order the cells first take it, and the class
// position of every cell that takes one, in the order of the cells.
struct StylePass::RangeLooks {
    struct Place {
        int32_t row = 0;
        int32_t column = 0;
        uint32_t look = 0;
    };
    std::vector<HtmlCellStyle> looks;
    std::vector<Place> places;
};

void StylePass::collectCellsOfRows(int32_t first, int32_t end)
{
    const auto threads = static_cast<size_t>(std::max(core::settings().effectiveLayoutThreads(), 1));
    if (layered() || threads <= 1 || end - first < 2 * kRowsPerRange || document_.hasDistributedKey()) {
        for (int32_t row = first; row < end; ++row) collectCells(row);
        return;
    }
    // The first range is collected here: it fills the lazy caches of the document, which the
    // workers then only read.
    const int32_t drafted = first + kRowsPerRange;
    for (int32_t row = first; row < drafted; ++row) collectCells(row);
    const auto rangeCount = static_cast<size_t>((end - drafted + kRowsPerRange - 1) / kRowsPerRange);
    for (size_t batch = 0; batch < rangeCount; batch += kRangesPerBatch) {
        std::vector<RangeLooks> ranges(std::min(kRangesPerBatch, rangeCount - batch));
        runIndexedOnWorkers(0, ranges.size(), threads, [&](size_t index) {
            const int32_t start = drafted + static_cast<int32_t>(batch + index) * kRowsPerRange;
            draftRange(start, std::min(start + kRowsPerRange, end), ranges[index]);
        });
        for (const RangeLooks& range : ranges) registerRange(range);
    }
}

void StylePass::draftRange(int32_t first, int32_t end, RangeLooks& out)
{
    std::unordered_map<HtmlCellStyle, uint32_t, LookHash, SameLook> numbers;
    HtmlCellStyle style;
    for (int32_t row = first; row < end; ++row) {
        const RowClass rowClass = rowClassOf(row);
        const CellFormat* rowFormat = rowFormatOf(row);
        const int64_t count = document_.getColumnCountOfRow(row);
        for (int64_t c = 0; c < count; ++c) {
            const auto column = static_cast<int32_t>(c);
            int32_t ownerRow = row;
            int32_t ownerColumn = column;
            if (!draftCell(row, column, rowClass, rowFormat, style, ownerRow, ownerColumn)) continue;
            const auto [at, added] = numbers.try_emplace(style, static_cast<uint32_t>(out.looks.size()));
            if (added) out.looks.push_back(style);
            out.places.push_back({ownerRow, ownerColumn, at->second});
        }
    }
}

void StylePass::registerRange(const RangeLooks& range)
{
    // A look is looked up in the registry at its first cell; its later cells take its entry.
    std::vector<const HtmlStyleEntry*> entries(range.looks.size(), nullptr);
    for (const RangeLooks::Place& place : range.places) {
        const HtmlStyleEntry*& entry = entries[place.look];
        if (!entry) entry = &registry_.findOrAddCellStyle(range.looks[place.look], place.column, place.row);
        else registry_.placeCellStyle(*entry, place.column, place.row);
    }
}

}  // namespace tabra::html
