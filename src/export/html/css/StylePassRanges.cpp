// The style pass over the cells of a tall sheet: ranges of rows drafted on the layout worker
// threads, each look of a range found once, and registered on the calling thread in row order,
// so that a class is named by the cell that takes its look first, as one pass names it. The few
// cells whose look depends on what was registered before them, or on the write's font cache (the
// layered layouts' missing cells, indented cells and default cells), are left to the calling
// thread, which drafts them at their turn.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/Settings.h"
#include "export/html/css/StylePass.h"
#include "model/common/IndexedWorkers.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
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
    // The look of a place the calling thread drafts.
    static constexpr uint32_t kDraftedInOrder = UINT32_MAX;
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
    if (threads <= 1 || end - first < 2 * kRowsPerRange || document_.hasDistributedKey()) {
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
    std::vector<RecentLooks<uint32_t>> recentLooksOfColumn;
    HtmlCellStyle style;
    for (int32_t row = first; row < end; ++row) {
        if (layered() && document_.isRowHidden(row)) continue;
        const RowClass rowClass = rowClassOf(row);
        const CellFormat* rowFormat = rowFormatOf(row);
        const int64_t count = document_.getColumnCountOfRow(row);
        if (count == 0 && layered()) out.places.push_back({row, kRowDefaultCell, RangeLooks::kDraftedInOrder});
        for (int64_t c = 0; c < count; ++c) {
            const auto column = static_cast<int32_t>(c);
            if (layered() && draftedInOrder(row, column)) {
                out.places.push_back({row, column, RangeLooks::kDraftedInOrder});
                continue;
            }
            int32_t ownerRow = row;
            int32_t ownerColumn = column;
            if (!draftCell(row, column, rowClass, rowFormat, style, ownerRow, ownerColumn)) continue;
            RecentLooks<uint32_t>& recent = recentLooksOf(recentLooksOfColumn, column);
            std::optional<uint32_t> look =
                recent.take([&](uint32_t number) { return sameCellStyle(style, out.looks[number]); });
            if (!look) {
                const auto [at, added] = numbers.try_emplace(style, static_cast<uint32_t>(out.looks.size()));
                if (added) out.looks.push_back(style);
                look = at->second;
                recent.add(*look);
            }
            out.places.push_back({ownerRow, ownerColumn, *look});
        }
    }
}

bool StylePass::draftedInOrder(int32_t row, int32_t column) const
{
    FormatPairView cell;
    if (!document_.findCell(row, column, cell)) return true;
    const CellFormat* own = cell.second();
    return own && (own->hasProperty(kPropIndent) || own->hasProperty(kPropAutoIndent));
}

void StylePass::registerRange(const RangeLooks& range)
{
    // A look is looked up in the registry at its first cell; its later cells take its entry.
    std::vector<const HtmlStyleEntry*> entries(range.looks.size(), nullptr);
    for (const RangeLooks::Place& place : range.places) {
        if (place.look == RangeLooks::kDraftedInOrder) {
            if (place.column == kRowDefaultCell) collectDefaultCell(place.row);
            else collectCell(place.row, place.column, rowClassOf(place.row), rowFormatOf(place.row));
            continue;
        }
        const HtmlStyleEntry*& entry = entries[place.look];
        if (!entry) entry = &registry_.findOrAddCellStyle(range.looks[place.look], place.column, place.row);
        else registry_.placeCellStyle(*entry, place.column, place.row);
    }
}

}  // namespace tabra::html
