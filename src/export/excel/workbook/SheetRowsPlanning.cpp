#include "export/excel/workbook/SheetRowsPlanning.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "core/Settings.h"
#include "core/TaskService.h"
#include "export/excel/workbook/RecordedPlanStyles.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowRangesApart.h"

namespace tabra {

namespace {

// Rows a worker plans in one go.
constexpr int32_t kRowsPerRange = 2048;
// Ranges planned ahead of the one taken into the styles, per worker: enough that a worker seldom
// waits, few enough that the plans waiting to be taken stay small beside the sheet's.
constexpr size_t kRangesAheadPerWorker = 2;

// A range planned on a worker: its rows with the range's own style numbers, and its styles.
struct RangePlan {
    PlannedRows rows;
    std::unique_ptr<RecordedPlanStyles> styles;
};

// The cells of the rows take the workbook's style numbers in place of their range's.
void renumber(PlannedRows& part, const RecordedPlanStyles::WorkbookNumbers& numbers)
{
    for (XlsPlannedCell& cell : part.rows.allCells()) {
        cell.xf = numbers.cellFormats[cell.xf];
        if (cell.kind == XlsPlannedCell::Kind::Text) cell.text = numbers.sharedStrings[cell.text];
    }
}

// The part's rows after those planned so far.
void append(PlannedRows& into, PlannedRows&& part)
{
    into.rows.append(std::move(part.rows));
    into.merges.insert(into.merges.end(), part.merges.begin(), part.merges.end());
    if (!part.anyCell) return;
    into.firstColumn = std::min(into.firstColumn, part.firstColumn);
    into.lastColumn = into.anyCell ? std::max(into.lastColumn, part.lastColumn) : part.lastColumn;
    into.anyCell = true;
}

// Plans every range but the first on workers, which run a few ranges ahead while the ranges are
// taken into the styles in order.
void planRangesOnWorkers(const SheetRowPlanning& planning, SheetPlanStyles& styles, const std::vector<RowRange>& ranges,
                         size_t threads, PlannedRows& out)
{
    std::vector<RangePlan> parts(ranges.size());
    std::atomic<bool> stopping{false};
    std::vector<std::future<void>> planned(ranges.size());
    const core::ComPtr<core::ITaskService> service = core::create_task_service(std::min(threads, ranges.size() - 1));
    const size_t ahead = threads * kRangesAheadPerWorker;
    size_t started = 1;
    try {
        for (size_t r = 1; r < ranges.size(); ++r) {
            for (; started < ranges.size() && started <= r + ahead; ++started)
                planned[started] = core::run_async(*service, [&planning, &ranges, &parts, &stopping, started] {
                    if (stopping) return;
                    RangePlan& part = parts[started];
                    part.styles = std::make_unique<RecordedPlanStyles>();
                    SheetRowPlanner(planning, *part.styles)
                        .planRows(ranges[started].first, ranges[started].end, part.rows);
                });
            planned[r].get();
            RangePlan& part = parts[r];
            renumber(part.rows, part.styles->replayInto(styles));
            append(out, std::move(part.rows));
            part = RangePlan{};
        }
    } catch (...) {
        // The workers end before what they work on goes.
        stopping = true;
        service->shutdown();
        throw;
    }
    service->shutdown();
}

}  // namespace

PlannedRows planSheetRows(const SheetRowPlanning& planning, SheetPlanStyles& styles, int32_t rowCount, bool mayUseWorkers)
{
    PlannedRows out;
    const int32_t threads = core::settings().effectiveLayoutThreads();
    if (!mayUseWorkers || threads <= 1 || rowCount < 2 * kRowsPerRange || planning.document.hasDistributedKey()) {
        SheetRowPlanner(planning, styles).planRows(0, rowCount, out);
        return out;
    }
    const std::vector<RowRange> ranges = rowRangesApart(planning.document, rowCount, kRowsPerRange);
    // The first range is planned here, straight into the styles: it fills the lazy caches of the
    // document, which the workers then only read.
    SheetRowPlanner(planning, styles).planRows(ranges.front().first, ranges.front().end, out);
    if (ranges.size() > 1) planRangesOnWorkers(planning, styles, ranges, static_cast<size_t>(threads), out);
    return out;
}

}  // namespace tabra
