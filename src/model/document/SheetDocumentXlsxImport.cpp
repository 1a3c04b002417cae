// Reading an XLSX package: the document empties itself and hands the package to the XLSX
// importer, made by its class identifier.
#include "core/Exception.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IXlsxImporter.h"
#include "model/services/ImportFile.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void SheetDocument::readXlsxStream(core::IByteStream* stream, uint64_t options)
{
    if (!stream) throw core::IllegalArgumentException(u"stream", u"tabra", u"readXlsxStream", u"no stream is given");
    core::ComPtr<IXlsxImporter> importer = createByIds<IXlsxImporter>(kXlsxImporterClassId, IXlsxImporter::iid);
    if (!importer) throw TabraException(TabraException::kFailure, u"the process offers no XLSX importer");
    clearContent();
    importer->importPackage(stream, this, options);
}

void SheetDocument::readXlsxFile(std::u16string_view path, uint64_t options)
{
    core::IFileSystem& files = importFileSystem();
    readXlsxStream(openFileToImport(files, importUrl(path), u"ImportXlsX", u"the file cannot be opened").get(),
                   options);
}

}  // namespace tabra
