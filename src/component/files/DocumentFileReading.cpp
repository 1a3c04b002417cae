#include "component/files/DocumentFileReading.h"

#include <array>

#include "component/files/PlainTextFiles.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "model/document/TabrixSignature.h"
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
    if (core::equals_nocase(extension, u"txt")) return DocumentFileType::TXT;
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
