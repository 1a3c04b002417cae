// Opens a PDF file with the reader and answers what PDFReader's operations read: the page count,
// the attachments and the signature descriptions, each on a fresh parser as the script methods
// use one.
//   pdf_read_bench FILE
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/FileSystem.h"
#include "core/Process.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "pdfread/PDFParser.h"

namespace {

core::ComPtr<tabra::PDFParser> openParser(core::IByteStream* file)
{
    core::ComPtr<tabra::PDFParser> parser = tabra::PDFParser::create();
    parser->checkHeader(file);
    parser->readTrailer();
    return parser;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pdf_read_bench FILE\n");
        return 2;
    }
    core::ZOKA_Process process;
    core::set_current_process(&process);
    core::register_core_services(process);
    int status = 0;
    try {
        const core::ComPtr<core::IFileSystem> files = core::create_file_system();
        const core::ComPtr<core::IByteStream> file =
            files->open(core::URL(core::kFileScheme, core::utf8_to_utf16(argv[1])), core::kOpenRead);
        const uint32_t pages = openParser(file.get())->getPageCount();
        std::vector<tabra::PDFEmbeddedFile> attachments;
        openParser(file.get())->readEmbeddedFiles(attachments);
        std::vector<tabra::PDFSignatureDescriptionRecord> signatures;
        openParser(file.get())->getSignatureDescriptions(signatures);
        std::printf("%u pages, %zu attachments, %zu signature fields\n", pages, attachments.size(), signatures.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    process.shutdown();
    return status;
}
