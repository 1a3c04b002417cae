// Layout and pagination of the million-cell document on A4 portrait at the print resolution: the
// document's own paginator (600 dots per inch, the print settings' paper and margins) breaks it
// into pages, measuring every row's content on the way; the second benchmark then paints every
// page with the content painter onto a counting paint target. Both report pages per second and
// the growth of the peak resident memory per cell (run one benchmark at a time, in a fresh
// process, with --benchmark_filter, for a meaningful memory figure).
#include <benchmark/benchmark.h>

#include "CountingPaintTarget.h"
#include "DocumentBench.h"
#include "MillionCellDocument.h"
#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/Process.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/painter/TabraContentPainter.h"
#include "layout/paginator/Paginator.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"

namespace {

using bench::peakResidentKiB;

// A process with the platform's measuring services and the layout classes, current while it lives.
class LayoutProcess {
public:
    LayoutProcess()
    {
        core::set_current_process(&process_);
        core::register_core_services(process_);
        core::register_graphics_services(process_);
        core::register_print_settings(process_);
        process_.registerClass({.clsid = tabra::TabraLayouter::kClassId, .creator = &tabra::TabraLayouter::creator});
        process_.registerClass({.clsid = tabra::Paginator::kClassId, .creator = &tabra::Paginator::creator});
    }
    ~LayoutProcess()
    {
        process_.shutdown();
        core::set_current_process(nullptr);
    }

private:
    core::ZOKA_Process process_;
};

void BM_PaginateMillionCells(benchmark::State& state)
{
    LayoutProcess process;
    core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
    bench::fill(*document);
    const long before = peakResidentKiB();
    double pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document->setPageExtentInvalid(true);
        core::ComPtr<tabra::IPaginator> paginator = document->getPaginator(true);
        state.ResumeTiming();
        if (!paginator || !paginator->paginate(false, false)) {
            state.SkipWithError("the document could not be paginated");
            break;
        }
        pages += double(tabra::pageCountOf(paginator->getColumnBreakPositions(), paginator->getRowBreakPositions()));
    }
    state.counters["pages"] = pages / double(state.iterations());
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / bench::kCells;
}
BENCHMARK(BM_PaginateMillionCells)->Iterations(3)->Unit(benchmark::kMillisecond);

// Every page of the paginated document painted as a printed sheet, one sheet a page.
uint64_t paintEveryPage(tabra::ITabraDocument& document, tabra::IPaginator& paginator, bench::CountingPaintTarget& target)
{
    core::ComPtr<tabra::ITabraLayouter> layouter = paginator.getLayouter();
    target.bind(layouter.get(), layouter->getMeasureContext(), &paginator);
    core::ComPtr<tabra::ITabraContentPainter> painter;
    tabra::TabraContentPainter::creator(nullptr, tabra::ITabraContentPainter::iid, painter.putVoid());
    painter->attach(&document, *layouter->getMetrics(), &target, {});
    const tabra::PageSize& paper = paginator.getPaperSize();
    const tabra::PageMarginsMm& margins = paginator.getPrintLayoutParams().margins;
    tabra::PrintedSheetRequest request;
    request.marginLeft = margins.left;
    request.marginTop = margins.top;
    request.marginRight = margins.right;
    request.marginBottom = margins.bottom;
    request.pageRect = {0, 0, paper.width, paper.height};
    request.paperWidth = paper.width;
    request.paperHeight = paper.height;
    const uint64_t pages = tabra::pageCountOf(paginator.getColumnBreakPositions(), paginator.getRowBreakPositions());
    request.firstPage = 1;
    request.lastPage = static_cast<uint32_t>(pages);
    for (uint32_t page = 1; page <= request.lastPage; ++page) {
        uint32_t next = page;
        int32_t copy = 1;
        painter->paintPage(request, next, copy);
    }
    painter->detach();
    return pages;
}

void BM_PaginateAndPaintMillionCells(benchmark::State& state)
{
    LayoutProcess process;
    core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
    bench::fill(*document);
    const long before = peakResidentKiB();
    double pages = 0;
    double texts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document->setPageExtentInvalid(true);
        core::ComPtr<tabra::IPaginator> paginator = document->getPaginator(true);
        core::ComPtr<tabra::IPaintTarget> held;
        core::create_plain<bench::CountingPaintTarget>(tabra::IPaintTarget::iid, held.putVoid());
        auto* target = static_cast<bench::CountingPaintTarget*>(held.get());
        state.ResumeTiming();
        if (!paginator || !paginator->paginate(false, false)) {
            state.SkipWithError("the document could not be paginated");
            break;
        }
        pages += double(paintEveryPage(*document, *paginator, *target));
        texts += double(target->texts);
    }
    state.counters["pages"] = pages / double(state.iterations());
    state.counters["texts_per_page"] = pages > 0 ? texts / pages : 0;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / bench::kCells;
}
BENCHMARK(BM_PaginateAndPaintMillionCells)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
