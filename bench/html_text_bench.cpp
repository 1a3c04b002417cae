// The HTML text of a document (the CSS writer's printed pages, mode 1) as the document writer's
// getHtmlText gives it to a host, which has no command line: reads the workbook, then times the
// call. Prints the seconds, the megabytes of UTF-8 text and the growth of the peak resident
// memory while writing; writes the text to OUT so that its size can be checked.
//   html_text_bench BOOK.xlsx OUT.html
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "ComponentRun.h"
#include "DocumentBench.h"
#include "component/files/DocumentFileReading.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "persistence/save/DocumentWriter.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: html_text_bench BOOK.xlsx OUT.html\n");
        return 2;
    }
    bench::ComponentRun run;
    int status = 0;
    {
        core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
        try {
            tabra::readDocumentByExtension(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(argv[1])));
            core::ComPtr<tabra::IDocumentWriter> writer;
            if (failed(tabra::DocumentWriter::creator(nullptr, tabra::IDocumentWriter::iid, writer.putVoid())))
                throw std::runtime_error("no document writer");
            const long before = bench::peakResidentKiB();
            const auto start = std::chrono::steady_clock::now();
            std::u16string text;
            writer->getHtmlText(text, document.get(), nullptr, nullptr);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string utf8 = core::narrow_utf8(text);
            std::ofstream(argv[2], std::ios::binary) << utf8;
            std::printf("ours: %.2f s, %.1f MB of text, peak memory +%.0f MB while writing\n", seconds,
                        double(utf8.size()) / 1e6, double(bench::peakResidentKiB() - before) / 1024);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the HTML text failed: %s\n", e.what());
            status = 1;
        }
    }
    return status;
}
