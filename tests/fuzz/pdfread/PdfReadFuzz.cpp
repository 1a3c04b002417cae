// Feeds arbitrary bytes to the PDF reader as a file: header, trailer, then every object the
// trailer's /Size names (up to a bound) with its stream data, then the document's pages,
// attachments and signatures. Faults must be PDFParserExceptions.
#include <cstdint>
#include <vector>

#include "core/Stream.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace {

// Tighter than the defaults, so that a fuzzing run spends its time on structure, not on bulk.
constexpr uint32_t kMaxObjects = 64;

void readObjects(tabra::PDFParser& parser)
{
    const tabra::PDFObject* size = parser.trailer().find("/Size");
    const int32_t count = size && size->is(tabra::kPDFInteger) ? size->integer() : 0;
    for (uint32_t number = 0; number < static_cast<uint32_t>(count) && number < kMaxObjects; ++number) {
        try {
            tabra::PDFStreamObject object;
            if (parser.getObject(number, 0, object))
                parser.readStreamData(object);
        } catch (const PDFParserException&) {
        }
    }
}

void readDocument(tabra::PDFParser& parser)
{
    const auto attempt = [](auto&& read) {
        try {
            read();
        } catch (const PDFParserException&) {
        }
    };
    attempt([&] { parser.getPageCount(); });
    attempt([&] {
        std::vector<tabra::PDFEmbeddedFile> files;
        parser.readEmbeddedFiles(files);
    });
    attempt([&] {
        std::vector<tabra::PDFSignatureRecord> signatures;
        parser.getSignatures(signatures);
    });
    attempt([&] {
        std::vector<tabra::PDFSignatureDescriptionRecord> descriptions;
        parser.getSignatureDescriptions(descriptions);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const core::ComPtr<tabra::PDFParser> held = tabra::PDFParser::create();
    tabra::PDFParser& parser = *held;
    parser.decodeLimits().maxInflatedBytes = 1 << 20;
    try {
        parser.checkHeader(core::create_memory_stream(std::vector<uint8_t>(data, data + size)).get());
        parser.readTrailer();
        readObjects(parser);
        readDocument(parser);
    } catch (const PDFParserException&) {
    }
    return 0;
}
