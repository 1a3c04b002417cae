// Signs a PDF file in place with an approval signature by the signer the signing settings name
// (TABRA_SIGNING_CERTIFICATE, TABRA_SIGNING_KEY), and prints the signature's byte range.
//   pdf_sign_bench FILE
#include <cstdio>
#include <exception>

#include "core/CoreServices.h"
#include "core/FileSystem.h"
#include "core/Process.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "crypto/CryptoManager.h"
#include "pdfread/PDFParser.h"

// Opens the one file it is given for both reading and writing, has the parser check the header and
// read the trailer, and then asks it to write a signature through that same stream. The exit code
// is 2 for a wrong argument count, 1 when signing is refused or an exception arrives, and 0
// otherwise.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pdf_sign_bench FILE\n");
        return 2;
    }
    core::ZOKA_Process process;
    core::set_current_process(&process);
    core::register_core_services(process);
    int status = 0;
    // The stream, parser and manager live inside this block, so these references are released
    // before process.shutdown() runs, on the failing path as well.
    try {
        const core::ComPtr<core::IFileSystem> files = core::create_file_system();
        const core::ComPtr<core::IByteStream> file = files->open(core::URL(core::kFileScheme, core::utf8_to_utf16(argv[1])),
                                                                 core::kOpenRead | core::kOpenWrite);
        const core::ComPtr<tabra::PDFParser> parser = tabra::PDFParser::create();
        parser->checkHeader(file.get());
        parser->readTrailer();
        const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager({});
        if (!parser->writeSignature(manager.get(), tabra::PDFSignatureRequest{})) {
            std::fprintf(stderr, "the file was not signed\n");
            status = 1;
        }
        file->close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    process.shutdown();
    return status;
}
