// Reading an ODS package: the document hands the package to the ODS importer, made by its class
// identifier, which empties the document once the package is open; a package pasted from a byte
// buffer goes over the document as it is.
#include "core/BinaryDataValue.h"
#include "core/Exception.h"
#include "core/Value.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IOdsImporter.h"
#include "model/services/ImportFile.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

core::ComPtr<IOdsImporter> makeOdsImporter()
{
    core::ComPtr<IOdsImporter> importer = createByIds<IOdsImporter>(kOdsImporterClassId, IOdsImporter::iid);
    if (!importer) throw TabraException(TabraException::kFailure, u"the process offers no ODS importer");
    return importer;
}

}  // namespace

void SheetDocument::readOdsStream(core::IByteStream* stream, uint64_t options)
{
    if (!stream) throw core::IllegalArgumentException(u"stream", u"tabra", u"readOdsStream", u"no stream is given");
    makeOdsImporter()->importPackage(stream, this, options);
}

void SheetDocument::readOdsFile(std::u16string_view path, uint64_t options)
{
    core::IFileSystem& files = importFileSystem();
    readOdsStream(openFileToImport(files, importUrl(path), u"ImportODS", u"the file cannot be opened").get(), options);
}

void SheetDocument::importOdsFromGlobalMemory(const core::Value& source, std::u16string_view rangeText)
{
    const std::vector<uint8_t>* bytes = core::binary_data_of(source);
    if (!bytes) throw core::IllegalArgumentException(u"source", u"tabra", u"importOdsFromGlobalMemory", u"the source holds no package bytes");
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(*bytes);
    makeOdsImporter()->pastePackage(stream.get(), this, rangeText);
}

}  // namespace tabra
