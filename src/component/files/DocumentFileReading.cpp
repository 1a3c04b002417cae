#include "component/files/DocumentFileReading.h"

#include "component/files/PlainTextFiles.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void readDocumentFromStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                            uint64_t valuesReadingMode)
{
    checkFileTypeAvailable(type, FileAccess::Reading);
    switch (type) {
    case DocumentFileType::TBR:
    case DocumentFileType::TBR7:
        // The reader tells the two layouts apart by itself.
        document.readTabrixFile(stream, true);
        return;
    case DocumentFileType::TXT:
    case DocumentFileType::ANSITXT:
        document.setFromTabSeparatedText(readPlainText(stream, type).c_str());
        return;
    case DocumentFileType::XLSX:
        document.readXlsxStream(&stream, valuesReadingMode);
        return;
    default:
        throw core::Exception(u"no reader for the file type " + std::u16string(fileTypeName(type)));
    }
}

DocumentFileType fileTypeOfExtension(const core::URL& url)
{
    const std::u16string extension = url.ext();
    if (core::equals_nocase(extension, u"xls")) return DocumentFileType::XLS;
    if (core::equals_nocase(extension, u"xlsx")) return DocumentFileType::XLSX;
    if (core::equals_nocase(extension, u"ods")) return DocumentFileType::ODS;
    return DocumentFileType::TBR;
}

void readDocumentFromUrl(ITabraDocument& document, const core::URL& url, DocumentFileType type, uint64_t valuesReadingMode)
{
    checkFileTypeAvailable(type, FileAccess::Reading);
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::Exception(u"the platform offers no file system to read " + url.toString());
    core::ComPtr<core::IByteStream> file = files->open(url, core::kOpenRead | core::kOpenShareRead);
    if (!file) throw core::Exception(u"the file system gave no file to read for " + url.toString());
    readDocumentFromStream(document, *file, type, valuesReadingMode);
}

}  // namespace tabra
