// Layout and pagination of the million-cell document on A4 portrait at the print resolution: the
// document's own paginator (600 dots per inch, the print settings' paper and margins) breaks it
// into pages, measuring every row's content on the way. Reports pages per second and the growth
// of the peak resident memory per cell (run one benchmark at a time, in a fresh process, for a
// meaningful memory figure).
#include <benchmark/benchmark.h>

#include "DocumentBench.h"
#include "MillionCellDocument.h"
#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/Process.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/paginator/Paginator.h"
#include "model/interface/IPaginator.h"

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

}  // namespace

BENCHMARK_MAIN();
