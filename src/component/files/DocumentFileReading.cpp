#include "component/files/DocumentFileReading.h"

#include <array>

#include "component/files/FileTypeTable.h"
#include "component/files/PlainTextFiles.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "model/document/TabrixSignature.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void readNativeFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, uint64_t)
{
    document.readTabrixFile(stream, true);
}

void readPlainTextFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, uint64_t)
{
    document.setFromTabSeparatedText(readPlainText(stream, type).c_str());
}

void readXlsxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, uint64_t valuesReadingMode)
{
    document.readXlsxStream(&stream, valuesReadingMode);
}

void readDocumentFromStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                            uint64_t valuesReadingMode)
{
    checkFileTypeAvailable(type, FileAccess::Reading);
    fileTypeRow(type).read(document, stream, type, valuesReadingMode);
}

DocumentFileType fileTypeOfExtension(const core::URL& url)
{
    const std::u16string extension = url.ext();
    for (const FileTypeRow& row : kFileTypeTable)
        if (row.pathReading == PathReading::AsThisType && core::equals_nocase(extension, row.extension)) return row.code;
    return DocumentFileType::TBR;
}

namespace {

core::ComPtr<core::IByteStream> openToRead(const core::URL& url)
{
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::Exception(u"the platform offers no file system to read " + url.toString());
    core::ComPtr<core::IByteStream> file = files->open(url, core::kOpenRead | core::kOpenShareRead);
    if (!file) throw core::Exception(u"the file system gave no file to read for " + url.toString());
    return file;
}

bool startsWithTabrixSignature(core::IByteStream& stream)
{
    std::array<uint8_t, kTabrixSignature.size()> start{};
    size_t got = 0;
    for (size_t n; got < start.size() && (n = stream.read(start.data() + got, start.size() - got)) != 0;) got += n;
    stream.seek(0, core::SeekOrigin::Begin);
    return got == start.size() && start == kTabrixSignature;
}

bool isImportedType(DocumentFileType type)
{
    return type == DocumentFileType::XLS || type == DocumentFileType::XLSX || type == DocumentFileType::ODS;
}

}  // namespace

void readDocumentByExtension(ITabraDocument& document, const core::URL& url, uint64_t valuesReadingMode)
{
    const DocumentFileType type = fileTypeOfExtension(url);
    checkFileTypeAvailable(type, FileAccess::Reading);
    core::ComPtr<core::IByteStream> file = openToRead(url);
    if (type == DocumentFileType::TXT) {
        if (startsWithTabrixSignature(*file))
            document.readTabrixFile(*file, true);
        else
            document.setFromTabSeparatedText(readPlainTextOfEitherType(*file).c_str());
        return;
    }
    if (isImportedType(type)) document.setHostValue(static_cast<uint32_t>(type));
    readDocumentFromStream(document, *file, type, valuesReadingMode);
}

}  // namespace tabra
