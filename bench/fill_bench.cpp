// Filling a document through the main document interface: 100,000 rows of 10 columns (texts in
// the even columns, numbers in the odd ones) with 20 distinct formats, one million cells. Reports
// cells per second and the growth of the peak resident memory per cell (getrusage ru_maxrss,
// which only grows: run one iteration in a fresh process for a meaningful figure), then the
// effective-format lookups per second over every cell of the filled document.
#include <benchmark/benchmark.h>

#include "DocumentBench.h"
#include "MillionCellDocument.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace {

using bench::fill;
using bench::kColumns;
using bench::kRows;
using bench::newDocument;
using bench::peakResidentKiB;

void BM_FillMillionCells(benchmark::State& state)
{
    constexpr double kCells = bench::kCells;
    const long before = peakResidentKiB();
    for (auto _ : state) {
        core::ComPtr<tabra::ITabraDocument> document = newDocument();
        fill(*document);
        benchmark::DoNotOptimize(document->getUsedRowCount());
        state.PauseTiming();
        state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / kCells;
        document.reset();
        state.ResumeTiming();
    }
    state.counters["cells_per_second"] = benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillMillionCells)->Iterations(1)->Unit(benchmark::kMillisecond);

// The effective format of every cell: default format, then the column's format in the row's
// column set, then the row's, then the cell's.
void BM_EffectiveFormatOfEveryCell(benchmark::State& state)
{
    constexpr double kCells = bench::kCells;
    core::ComPtr<tabra::ITabraDocument> document = newDocument();
    fill(*document);
    tabra::CellFormat format;
    for (auto _ : state) {
        for (int32_t row = 0; row < kRows; ++row) {
            for (int32_t column = 0; column < kColumns; ++column) {
                document->getEffectiveCellFormat(row, column, format, true, false);
                benchmark::DoNotOptimize(format.mask());
            }
        }
    }
    state.counters["lookups_per_second"] = benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EffectiveFormatOfEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
