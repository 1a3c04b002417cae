// Template output, the road every report takes: a one-row template of 10 columns (a cell with the
// parameter "[Name]", texts and numbers, 3 formats) put out 100,000 times below the used rows of
// one document with its parameter filled, one million cells. Reports cells put per second and the
// growth of the peak resident memory per cell of the result (getrusage ru_maxrss only grows: run
// one iteration in a fresh process for a meaningful figure).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "DocumentBench.h"
#include "core/Com.h"
#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/area/PutAreaOptions.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/text/ITemplateParameterLookup.h"

namespace {

constexpr int32_t kPuts = 100'000;
constexpr int32_t kColumns = 10;
constexpr uint32_t kFormats = 3;

using bench::newDocument;
using bench::peakResidentKiB;

// The parameters of one row: Name takes the row's number.
class RowParameters : public core::ObjectRoot, public tabra::ITemplateParameterLookup {
public:
    core::Value name;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::ITemplateParameterLookup>(this, iid); }
    bool getParameterValue(std::u16string_view parameter, core::Value* out) override
    {
        if (parameter != u"Name") return false;
        if (out) *out = name;
        return true;
    }
};

// Column 0 holds "[Name]" as a template text; even columns texts, odd columns numbers.
core::ComPtr<tabra::ITabraDocument> rowTemplate()
{
    core::ComPtr<tabra::ITabraDocument> document = newDocument();
    auto& impl = dynamic_cast<tabra::SheetDocument&>(*document);
    for (int32_t column = 0; column < kColumns; ++column) {
        tabra::CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, 0, column);
        if (column == 0) {
            impl.setRecordText(*handle.owner(), u"[Name]");
            handle.format().setProperty(tabra::kPropFillType, tabra::kFillTemplate);
        } else if (column % 2 == 0) {
            impl.setRecordText(*handle.owner(), u"Text of column " + std::u16string(1, char16_t(u'0' + column)));
        } else {
            handle.owner()->setValue(core::Value(core::Numeric(int64_t{column} * 1000 + 7)));
        }
        handle.format().setProperty(tabra::kPropHorizontalAlignment, static_cast<uint32_t>(column) % kFormats);
        document->applyRecordFormat(handle);
    }
    return document;
}

void BM_PutRowTemplate(benchmark::State& state)
{
    constexpr double kCells = double(kPuts) * kColumns;
    const core::ComPtr<tabra::ITabraDocument> source = rowTemplate();
    core::ComPtr<RowParameters> parameters{new core::Object<RowParameters>()};
    const tabra::PutAreaOptions options;
    const long before = peakResidentKiB();
    for (auto _ : state) {
        core::ComPtr<tabra::ITabraDocument> report = newDocument();
        for (int32_t put = 0; put < kPuts; ++put) {
            parameters->name = core::Value(core::Numeric(int64_t{put}));
            const tabra::AreaRef rows(report->getUsedRowCount(), report->getUsedRowCount(), report->getDefaultColumnSet());
            // As the scripting Put passes it: languages converted, named-area mode 0 when filling.
            report->putAreaFromDocument(source.get(), rows, nullptr, options, true, 0, true, parameters.get());
        }
        benchmark::DoNotOptimize(report->getUsedRowCount());
        state.PauseTiming();
        state.counters["peak_bytes_per_cell"] = double(peakResidentKiB() - before) * 1024.0 / kCells;
        report.reset();
        state.ResumeTiming();
    }
    state.counters["cells_per_second"] = benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PutRowTemplate)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
