// Row heights measured ahead on worker threads. A row's height depends only on the document and
// on the rows of its merged band, so ranges of rows that no merged area crosses are measured apart,
// each by a copy of the layouter with a measuring context of its own, and the heights are taken
// into this layouter as if it had measured them one by one.
#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "core/Settings.h"
#include "core/TaskService.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/RowFontHeights.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/sheet/RowRangesApart.h"

namespace tabra {

namespace {

// Rows a worker measures in one go; a sheet of fewer than two ranges is measured as it is asked.
constexpr int32_t kRowsPerRange = 2048;

}  // namespace

std::vector<int32_t> TabraLayouter::measureRangeAhead(int32_t first, int32_t end)
{
    RowFontHeights fonts(document(), *measureContext_);
    rangeFonts_ = &fonts;
    struct Forget {
        RowFontHeights*& fonts;
        ~Forget() { fonts = nullptr; }
    } forget{rangeFonts_};
    std::vector<int32_t> heights;
    heights.reserve(static_cast<size_t>(end - first));
    for (int32_t row = first; row < end; ++row) heights.push_back(rowHeight(row));
    return heights;
}

void TabraLayouter::measureRowHeightsAhead(int32_t rowCount)
{
    ITabraDocument& doc = document();
    rowCount = std::min(rowCount, kLastLaidOutLine + 1);
    const int32_t threads = core::settings().effectiveLayoutThreads();
    if (threads <= 1 || rowCount < 2 * kRowsPerRange || !measureContext_ || !doc.getPictures().empty() ||
        doc.hasDistributedKey())
        return;
    // The first row is measured here: it fills the lazy caches of the document (its merged
    // areas' extents among them) and of this layouter, which the workers then only read; so is
    // the summary of the column sets.
    rowHeight(0);
    doc.getColumnSetSummary();
    const std::vector<RowRange> ranges = rowRangesApart(doc, rowCount, kRowsPerRange);
    if (ranges.size() < 2) return;

    const size_t workerCount = std::min(ranges.size(), static_cast<size_t>(threads));
    std::vector<core::ComPtr<IMeasureContext>> contexts;
    std::vector<core::ComPtr<ITabraLayouter>> copies;
    for (size_t i = 0; i < workerCount; ++i) {
        contexts.push_back(createMeasureContextLike(*measureContext_, doc.getStyleDesign().get()));
        copies.push_back(copyMeasuringWith(*contexts.back()));
    }
    std::vector<std::vector<int32_t>> heights(ranges.size());
    std::atomic<size_t> nextRange{0};
    std::vector<std::future<void>> workers;
    {
        const core::ComPtr<core::ITaskService> service = core::create_task_service(workerCount);
        for (const core::ComPtr<ITabraLayouter>& copy : copies)
            workers.push_back(core::run_async(*service, [&ranges, &heights, &nextRange, layouter = static_cast<TabraLayouter*>(copy.get())] {
                for (size_t r = nextRange++; r < ranges.size(); r = nextRange++)
                    heights[r] = layouter->measureRangeAhead(ranges[r].first, ranges[r].end);
            }));
        service->shutdown();
    }
    // Every worker has ended; the first failure passes on as measuring on this thread would raise it.
    for (std::future<void>& worker : workers) worker.get();
    for (size_t r = 0; r < ranges.size(); ++r)
        for (int32_t row = ranges[r].first; row < ranges[r].end; ++row) {
            const auto index = static_cast<size_t>(row);
            if (index < rowHeights_.size() && rowHeights_[index] >= 0) continue;
            storeRowHeight(row, heights[r][static_cast<size_t>(row - ranges[r].first)]);
        }
}

void measureRowHeightsAhead(ITabraLayouter& layouter, int32_t rowCount)
{
    if (auto* own = dynamic_cast<TabraLayouter*>(&layouter)) own->measureRowHeightsAhead(rowCount);
}

}  // namespace tabra
