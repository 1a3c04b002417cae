// Reading an XLSX package: the document empties itself and hands the package to the XLSX
// importer, made by its class identifier.
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Url.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IXlsxImporter.h"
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
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw TabraException(TabraException::kFailure, u"the platform offers no file system");
    const core::URL url = core::URL::prepareURL(std::u16string(path), false);
    core::ComPtr<core::IFileEx> file = files->open(url, core::kOpenRead | core::kOpenShareRead);
    if (!file) throw core::FileException(core::FileException::kWrongFormat, u"ImportXlsX", 0, url.toString(), u"the file cannot be opened");
    readXlsxStream(file.get(), options);
}

}  // namespace tabra
