// The comparison of two versions of the standard workbook: the workbook is imported twice, the
// second copy gets a new text in every 100th row, 100 rows inserted and 100 rows deleted, and the
// registered DocumentComparator compares the two. Writes both versions' text exports (for GNU
// diff, the floor of a row alignment) and prints the seconds of the comparison, the peak memory
// it added and how many stored cells answered each change code.
//   compare_bench WORKBOOK.xlsx REFERENCE.txt COMPARED.txt
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "ComponentRun.h"
#include "DocumentBench.h"
#include "core/FormattedString.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentComparator.h"
#include "model/interface/ITabSeparatedTextSource.h"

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

// A new text in every 100th row; then rows inserted and deleted spread over the sheet, each
// inserted row given texts of its own.
void editVersion(tabra::ITabraDocument& document)
{
    const int32_t height = document.getUsedRowCount();
    for (int32_t row = 0; row < height; row += kChangedEvery) setText(document, row, 1, u"changed " + core::utf8_to_utf16(std::to_string(row)));
    for (int32_t i = 0; i < kInsertedRows; ++i) {
        const int32_t row = (i * 2 + 1) * (height / (2 * kInsertedRows));
        document.insertAreaVertically(tabra::AreaRef(row, row, nullptr), true);
        for (int32_t column = 0; column < 10; ++column)
            setText(document, row, column, u"inserted " + core::utf8_to_utf16(std::to_string(i * 10 + column)));
    }
    for (int32_t i = 0; i < kDeletedRows; ++i) {
        const int32_t row = i * (document.getUsedRowCount() / kDeletedRows) + 7;
        document.deleteAreaVertically(tabra::AreaRef(row, row, nullptr));
    }
}

void writeText(tabra::ITabraDocument& document, const char* path)
{
    std::ofstream out(path, std::ios::binary);
    auto source = core::query<tabra::ITabSeparatedTextSource>(&document);
    source->writeTabSeparatedText([&](std::u16string_view piece) { out << core::utf16_to_utf8(piece); }, false);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: compare_bench WORKBOOK.xlsx REFERENCE.txt COMPARED.txt\n");
        return 2;
    }
    bench::ComponentRun run;
    int status = 0;
    {
        const std::u16string workbook = core::utf8_to_utf16(argv[1]);
        core::ComPtr<tabra::ITabraDocument> reference = bench::newDocument();
        core::ComPtr<tabra::ITabraDocument> compared = bench::newDocument();
        reference->readXlsxFile(workbook, 0);
        compared->readXlsxFile(workbook, 0);
        editVersion(*compared);
        writeText(*reference, argv[2]);
        writeText(*compared, argv[3]);
        auto comparator = run.process().createObject<tabra::IDocumentComparator>(tabra::kDocumentComparatorClassId);
        auto report = core::query<tabra::ICellChangeReport>(comparator);
        const long before = bench::peakResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        comparator->attachDocumentPair(reference.get(), compared.get());
        comparator->compare();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long added = bench::peakResidentKiB() - before;
        std::array<long, 4> codes{};
        long cells = 0;
        report->writeCellChanges([&](std::string_view line) {
            const size_t second = line.find('\t', line.find('\t') + 1);
            ++codes[static_cast<size_t>(line[second + 1] - '0') & 3];
            ++cells;
        });
        std::printf("compare: %.2f s, peak memory +%.0f MB (%.1f bytes per stored cell); %ld cells: %ld equal, %ld different, "
                    "%ld only in the compared version, %ld not covered\n",
                    seconds, double(added) / 1024, double(added) * 1024 / double(cells), cells, codes[0], codes[1], codes[2],
                    codes[3]);
    }
    return status;
}
