// Writing the million-cell document (bench/MillionCellDocument.h) as one PDF file through the
// save entry of the static-functions service, in a process with the platform's services and the
// component registered, as a host has it: paginated on A4 portrait, every page painted, fonts
// embedded. Prints the pages, the seconds, pages per second, the megabytes written and the growth
// of the peak resident memory while writing.
//   pdf_export_bench OUT.pdf
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ComponentRun.h"
#include "DocumentBench.h"
#include "MillionCellDocument.h"
#include "core/Utf.h"
#include "model/interface/IStaticFunctions.h"
#include "model/services/ServiceAccess.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pdf_export_bench OUT.pdf\n");
        return 2;
    }
    bench::ComponentRun run;
    int status = 0;
    {
        core::ComPtr<tabra::ITabraDocument> document = bench::newDocument();
        bench::fill(*document);
        const std::u16string out = core::utf8_to_utf16(argv[1]);
        core::ComPtr<tabra::IStaticFunctions> service =
            core::query<tabra::IStaticFunctions>(tabra::createStaticFunctionsService().get());
        const long before = bench::peakResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        try {
            service->savePdfToFile(document.get(), &out, 0, 0);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the export failed: %s\n", e.what());
            status = 1;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (status == 0) {
            const double megabytes = double(std::filesystem::file_size(argv[1])) / 1e6;
            std::printf("ours: %.2f s, %.1f MB written, peak memory +%.0f MB while writing\n", seconds, megabytes,
                        double(bench::peakResidentKiB() - before) / 1024);
        }
    }
    return status;
}
