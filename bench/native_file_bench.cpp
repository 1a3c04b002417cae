// The native file of the million-cell document: written into memory, then read back into a new
// document. Reports megabytes per second of the file and the growth of the peak resident memory
// per cell (getrusage ru_maxrss only grows: run one benchmark at a time, with --benchmark_filter,
// in a fresh process for a meaningful memory figure).
#include <benchmark/benchmark.h>

#include "DocumentBench.h"
#include "MillionCellDocument.h"
#include "core/Stream.h"

namespace {

using bench::peakResidentKiB;

core::ComPtr<core::IByteStream> nativeFileOf(tabra::ITabraDocument& document)
{
    core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    document.writeTabrixFile(*file, false, true, true, 0);
    return file;
}

void BM_WriteNativeFile(benchmark::State& state)
{
    core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
    bench::fill(*document);
    const long before = peakResidentKiB();
    double bytes = 0;
    for (auto _ : state) {
        core::ComPtr<core::IByteStream> file = nativeFileOf(*document);
        bytes += double(file->size());
        state.PauseTiming();
        state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / bench::kCells;
        state.counters["file_bytes_per_cell"] = double(file->size()) / bench::kCells;
        state.ResumeTiming();
    }
    state.counters["MB_per_second"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteNativeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadNativeFile(benchmark::State& state)
{
    core::ComPtr<core::IByteStream> file;
    {
        core::ComPtr<tabra::ITabraDocument> source = bench::newDocument();
        bench::fill(*source);
        file = nativeFileOf(*source);
    }
    const long before = peakResidentKiB();
    double bytes = 0;
    for (auto _ : state) {
        file->seek(0, core::SeekOrigin::Begin);
        core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
        document->readTabrixFile(*file, true);
        benchmark::DoNotOptimize(document->getUsedRowCount());
        bytes += double(file->size());
        state.PauseTiming();
        state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / bench::kCells;
        document.reset();
        state.ResumeTiming();
    }
    state.counters["MB_per_second"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadNativeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
