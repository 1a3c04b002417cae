// Feeds arbitrary bytes as the content.xml of an ODS package to the ODS importer, which writes
// what it reads into a document: tables, rows, cells of every type, spans, groups, paragraphs and
// annotations, in the text mode and the values mode. A fault must be the wrong-format error; any
// other exception aborts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "ext/Zip.h"
#include "import/ods/OdsImporter.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"
#include "model/RecordDocumentFakes.h"

namespace {

const char kStyles[] =
    "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"><office:styles/>"
    "</office:document-styles>";

core::ComPtr<core::IByteStream> packageOf(const uint8_t* content, size_t size)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    core::ComPtr<ext::IZipPacker> packer = ext::create_zip_packer();
    packer->openArchiveOnStream(stream.get(), u"", u"", 1, 0, 0, 0);
    packer->addEntry(u"content.xml", content, size, ext::ZipMethod::Stored);
    packer->addEntry(u"styles.xml", kStyles, sizeof kStyles - 1, ext::ZipMethod::Stored);
    packer->closeArchive();
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Notes get their objects from a stand-in of the component's drawing class.
    static tabra::test::NoteProcess process;
    for (const uint64_t mode : {0u, 1u}) {
        core::ComPtr<tabra::ITabraDocument> document;
        if (tabra::createDocumentObject(nullptr, tabra::ITabraDocument::iid, document.putVoid()) != S_OK) std::abort();
        core::ComPtr<core::IByteStream> stream = packageOf(data, size);
        stream->seek(0, core::SeekOrigin::Begin);
        try {
            tabra::ods::OdsImporter(mode, false).import(*stream, *document);
        } catch (const core::FileException& e) {
            if (e.code() != core::FileException::kWrongFormat) std::abort();
        }
    }
    return 0;
}
