// The comparison of two versions of the standard workbook and the merge of three: the workbook is
// imported as a base and as versions that each get a new text in every 100th row, 100 rows
// inserted and 100 rows deleted (each version at its own places). "compare" compares the base with
// the second version through the registered DocumentComparator; "merge" merges the three through
// the DocumentMerger. Writes the base's and the second version's text exports (for GNU diff, the
// floor of a row alignment) and prints the seconds of the run, the peak memory it added and what
// it answered. With MERGED, the merge's result is written as MERGED.txt (text export) and
// MERGED.tabrix (native file), for comparing the results of two builds.
//   compare_bench compare|merge WORKBOOK.xlsx REFERENCE.txt COMPARED.txt [MERGED]
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <utility>

#include "ComponentRun.h"
#include "DocumentBench.h"
#include "core/FormattedString.h"
#include "core/Process.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentComparator.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentMerger.h"
#include "model/interface/ITabSeparatedTextSource.h"
#include "model/sheet/RowStorage.h"

namespace {

constexpr int32_t kChangedEvery = 100;
constexpr int32_t kInsertedRows = 100;
constexpr int32_t kDeletedRows = 100;

void setText(tabra::ITabraDocument& document, int32_t row, int32_t column, const std::u16string& text)
{
    tabra::CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    cell.owner()->setFormattedText(core::FormattedString(text));
}

// Where a version makes its changes: the column of its new texts and the offsets of its rows.
struct Edits {
    int32_t column;
    int32_t offset;
    const char16_t* name;
};
constexpr Edits kSecondEdits{1, 0, u"second"};
constexpr Edits kThirdEdits{2, 50, u"third"};

// A new text in every 100th row; then rows inserted and deleted spread over the sheet, each
// inserted row given texts of its own.
void editVersion(tabra::ITabraDocument& document, const Edits& edits)
{
    const int32_t height = document.getUsedRowCount();
    const std::u16string name(edits.name);
    for (int32_t row = edits.offset; row < height; row += kChangedEvery)
        setText(document, row, edits.column, u"changed " + name + core::utf8_to_utf16(std::to_string(row)));
    for (int32_t i = 0; i < kInsertedRows; ++i) {
        const int32_t row = (i * 2 + 1) * (height / (2 * kInsertedRows)) + edits.offset;
        document.insertAreaVertically(tabra::AreaRef(row, row, nullptr), true);
        for (int32_t column = 0; column < 10; ++column)
            setText(document, row, column, u"inserted " + name + core::utf8_to_utf16(std::to_string(i * 10 + column)));
    }
    for (int32_t i = 0; i < kDeletedRows; ++i) {
        const int32_t row = i * (document.getUsedRowCount() / kDeletedRows) + 7 + edits.offset;
        document.deleteAreaVertically(tabra::AreaRef(row, row, nullptr));
    }
}

// Wall-clock and processor seconds: on a busy machine the processor's are the steadier measure.
class Stopwatch {
public:
    std::pair<double, double> read() const
    {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
                double(std::clock() - cpu_) / CLOCKS_PER_SEC};
    }

private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    std::clock_t cpu_ = std::clock();
};

long storedCells(tabra::ITabraDocument& document)
{
    long cells = 0;
    for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
        tabra::CellVector* records = nullptr;
        if (document.getRowCells(row, records)) cells += static_cast<long>(records->records().size());
    }
    return cells;
}

void runComparison(bench::ComponentRun& run, tabra::ITabraDocument& reference, tabra::ITabraDocument& compared)
{
    auto comparator = run.process().createObject<tabra::IDocumentComparator>(tabra::kDocumentComparatorClassId);
    auto report = core::query<tabra::ICellChangeReport>(comparator);
    const long before = bench::peakResidentKiB();
    const Stopwatch watch;
    comparator->attachDocumentPair(&reference, &compared);
    comparator->compare();
    const auto [seconds, cpu] = watch.read();
    const long added = bench::peakResidentKiB() - before;
    std::array<long, 4> codes{};
    long cells = 0;
    report->writeCellChanges([&](std::string_view line) {
        const size_t second = line.find('\t', line.find('\t') + 1);
        ++codes[static_cast<size_t>(line[second + 1] - '0') & 3];
        ++cells;
    });
    std::printf("compare: %.2f s (cpu %.2f s), peak memory +%.0f MB (%.1f bytes per stored cell); %ld cells: %ld equal, %ld different, "
                "%ld only in the compared version, %ld not covered\n",
                seconds, cpu, double(added) / 1024, double(added) * 1024 / double(cells), cells, codes[0], codes[1], codes[2], codes[3]);
}

void writeText(tabra::ITabraDocument& document, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    auto source = core::query<tabra::ITabSeparatedTextSource>(&document);
    source->writeTabSeparatedText([&](std::u16string_view piece) { out << core::utf16_to_utf8(piece); }, false);
}

void writeNative(tabra::ITabraDocument& document, const std::string& path)
{
    core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    document.writeTabrixFile(*file, false, true, true, 0);
    file->seek(0, core::SeekOrigin::Begin);
    std::ofstream out(path, std::ios::binary);
    std::array<char, 65536> buffer{};
    while (const size_t read = file->read(buffer.data(), buffer.size()))
        out.write(buffer.data(), static_cast<std::streamsize>(read));
}

void runMerge(bench::ComponentRun& run, tabra::ITabraDocument& base, tabra::ITabraDocument& second,
              tabra::ITabraDocument& third, const std::string& merged)
{
    auto merger = run.process().createObject<tabra::IDocumentMerger>(tabra::kDocumentMergerClassId);
    core::query<tabra::IDocumentLink>(&third)->setLinkInt(1);
    const long before = bench::peakResidentKiB();
    const Stopwatch watch;
    core::ComPtr<tabra::ITabraDocument> result = core::query<tabra::ITabraDocument>(merger->merge(&base, &second, &third));
    const auto [seconds, cpu] = watch.read();
    const long added = bench::peakResidentKiB() - before;
    const long cells = storedCells(*result);
    std::printf("merge: %.2f s (cpu %.2f s), peak memory +%.0f MB (%.1f bytes per result cell beyond the inputs); %d rows, %ld cells\n",
                seconds, cpu, double(added) / 1024, double(added) * 1024 / double(cells), result->getUsedRowCount(), cells);
    if (merged.empty()) return;
    writeText(*result, merged + ".txt");
    writeNative(*result, merged + ".tabrix");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 5 || argc == 6 ? argv[1] : "";
    if (mode != "compare" && mode != "merge") {
        std::fprintf(stderr, "usage: compare_bench compare|merge WORKBOOK.xlsx REFERENCE.txt COMPARED.txt [MERGED]\n");
        return 2;
    }
    bench::ComponentRun run;
    // A workbook that does not import is reported, as the host reports it.
    try {
        const std::u16string workbook = core::utf8_to_utf16(argv[2]);
        const auto imported = [&] {
            core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
            document->readXlsxFile(workbook, 0);
            return document;
        };
        core::ComPtr<tabra::ITabraDocument> base = imported();
        core::ComPtr<tabra::ITabraDocument> second = imported();
        editVersion(*second, kSecondEdits);
        writeText(*base, argv[3]);
        writeText(*second, argv[4]);
        if (mode == "compare") {
            runComparison(run, *base, *second);
        } else {
            core::ComPtr<tabra::ITabraDocument> third = imported();
            editVersion(*third, kThirdEdits);
            runMerge(run, *base, *second, *third, argc == 6 ? argv[5] : "");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "compare_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
