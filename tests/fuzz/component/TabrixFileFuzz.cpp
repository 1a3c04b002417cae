// Feeds arbitrary bytes to the native file reader of a document, as a file with its signature. A
// fault must be the wrong-format file error or a list-stream error, and the document must keep
// the cell it had; any other exception aborts. Until the document has its list-stream form, files
// of the current version end in its "not implemented" failure.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/stream/FakeStreamDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tabra;
    test::DrawingProcess process;
    core::ComPtr<ITabraDocument> document;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document) std::abort();
    ContentRecord kept;
    kept.setText(core::LocalWString(core::kNeutralLanguageKey, u"kept"));
    document->setCellContent(0, 0, kept);
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(data, data + size));
    try {
        document->readTabrixFile(*stream, true);
        return 0;
    } catch (const core::FileException& e) {
        if (e.code() != core::FileException::kWrongFormat) std::abort();
    } catch (const core::ListStreamException&) {
    } catch (const TabraException& e) {
        if (e.detail().rfind(u"not implemented: ", 0) != 0) std::abort();
    } catch (...) {
        std::abort();
    }
    CellVector* cells = nullptr;
    if (!document->getRowCells(0, cells) || cells->records().size() != 1) std::abort();
    if (cells->records()[0].properties.getLocalString().getString(core::kNeutralLanguageKey) != u"kept") std::abort();
    return 0;
}
