// Feeds arbitrary bytes as the "Workbook" stream of an XLS file to the importer: the globals' and
// the worksheets' record loops, strings over CONTINUE records, cells, rows, columns, merged areas
// and breaks, the drawing group's picture store, the sheets' drawings with their objects, texts
// and notes, in both reading modes. A fault must be the importer's FileException code 8; any
// other exception aborts.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "import/xls/XlsImporter.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tabra;
    for (const uint64_t options : {uint64_t{0}, uint64_t{1}}) {
        core::ComPtr<ITabraDocument> document;
        if (createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()) != S_OK) std::abort();
        try {
            const core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(data, data + size));
            xls::XlsImporter(options).importWorkbook(*stream, *document);
        } catch (const core::FileException& e) {
            if (e.code() != core::FileException::kWrongFormat) std::abort();
        }
    }
    return 0;
}
