// The HTML text of a document (the CSS writer's printed pages, mode 1) as the document writer's
// getHtmlText gives it to a host, which has no command line: reads the workbook, then times the
// call. Prints the seconds, the megabytes of UTF-8 text and the growth of the peak resident
// memory while writing; writes the text to OUT so that its size can be checked, made UTF-8 a
// piece at a time as a host that saves it would.
//   html_text_bench BOOK.xlsx OUT.html
#include <algorithm>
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

namespace {

// Writes the text as UTF-8 piece by piece, a surrogate pair never split; returns the bytes written.
size_t writeUtf8(const std::u16string& text, std::ofstream& out)
{
    constexpr size_t kPieceUnits = size_t{1} << 20;
    size_t bytes = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(at + kPieceUnits, text.size());
        if (end < text.size() && text[end - 1] >= 0xD800 && text[end - 1] < 0xDC00) ++end;
        const std::string piece = core::utf16_to_utf8(std::u16string_view(text).substr(at, end - at));
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        bytes += piece.size();
        at = end;
    }
    return bytes;
}

}  // namespace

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
            const long peak = bench::peakResidentKiB();
            std::ofstream out(argv[2], std::ios::binary);
            const size_t bytes = writeUtf8(text, out);
            std::printf("ours: %.2f s, %.1f MB of text, peak memory +%.0f MB while writing\n", seconds,
                        double(bytes) / 1e6, double(peak - before) / 1024);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the HTML text failed: %s\n", e.what());
            status = 1;
        }
    }
    return status;
}
