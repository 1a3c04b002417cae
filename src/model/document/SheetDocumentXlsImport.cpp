// Reading an XLS workbook: the document empties itself and hands the file's path to the XLS
// importer, made by its class identifier. The compound file is read in place, by its path; a file
// that cannot be opened leaves the document as it was. A workbook that a host hands over as an
// open storage is read as it stands, into the document as it is.
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IXlsImporter.h"
#include "model/services/ImportFile.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

core::ComPtr<IXlsImporter> createXlsImporter()
{
    core::ComPtr<IXlsImporter> importer = createByIds<IXlsImporter>(kXlsImporterClassId, IXlsImporter::iid);
    if (!importer) throw TabraException(TabraException::kFailure, u"the process offers no XLS importer");
    return importer;
}

void importXls(SheetDocument& document, const core::URL& url, uint64_t options)
{
    core::ComPtr<IXlsImporter> importer = createXlsImporter();
    openFileToImport(importFileSystem(), url, u"ImportXLS",
                     loadResourceString("IDS_TABRAEXCEPTION_IMPORT_FILE_NOT_FOUND"));
    document.clearContent();
    importer->importFile(url.fullPathName(), &document, options);
}

}  // namespace

void SheetDocument::readXlsFile(std::u16string_view path, uint64_t options)
{
    importXls(*this, importUrl(path), options);
}

void SheetDocument::importXlsFromStorage(const core::Value& source, std::u16string_view areaText, uint64_t options)
{
    NamedAreaRef area;
    const bool given = !areaText.empty() && parseAreaAddress(areaText, area) && area.kind == NamedAreaRef::kArea;
    // The area that the host's copy is to fill; -1 for a bound the area leaves open.
    const core::Rect target = given ? area.area.bounds() : AreaRef().bounds();
    createXlsImporter()->importStorage(source.getStorage(), this, options, target, nullptr);
}

void SheetDocument::readXlsFromUrl(std::u16string_view url, uint64_t options)
{
    importXls(*this, importUrl(url), options);
}

}  // namespace tabra
