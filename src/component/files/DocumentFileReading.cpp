/*
 * Reads a document from a stream or a file by choosing a reader for its type. A stream goes
 * through checks to the reader in the type's row of the file-type table. A file gets its type from
 * the extension and is then read as text, by a path reader, or as an opened stream, in that order
 * of choice. fileTypeOfContent stands apart: it judges a stream by its first bytes and puts the
 * position back, so that a reader can follow.
 */
#include "component/files/DocumentFileReading.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "component/files/FileTypeTable.h"
#include "component/files/PlainTextFiles.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "model/common/ResourceText.h"
#include "model/document/TabrixSignature.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void readNativeFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, uint64_t)
{
    document.readTabrixFile(stream, true);
}

void readPlainTextFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, uint64_t)
{
    // The whole text is decoded before the document is called, so a failure in readPlainText
    // leaves the document untouched.
    document.setFromTabSeparatedText(readPlainText(stream, type).c_str());
}

void readXlsxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, uint64_t valuesReadingMode)
{
    document.readXlsxStream(&stream, valuesReadingMode);
}

void readOdsFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, uint64_t valuesReadingMode)
{
    document.readOdsStream(&stream, valuesReadingMode);
}

void readXlsFile(ITabraDocument& document, const core::URL& url, DocumentFileType, uint64_t valuesReadingMode)
{
    document.readXlsFromUrl(url.toString(), valuesReadingMode);
}

void readDocumentFromStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                            uint64_t valuesReadingMode)
{
    // Both checks come before the row's reader is called, so a refused type consumes nothing from
    // the stream.
    checkFileTypeAvailable(type, FileAccess::Reading);
    checkStreamReadable(type);
    fileTypeRow(type).read(document, stream, type, valuesReadingMode);
}

DocumentFileType fileTypeOfExtension(const core::URL& url)
{
    const std::u16string extension = url.ext();
    // Only rows marked AsThisType take part, and the first match in table order wins.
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
    // A read may return fewer bytes than asked, so the loop goes on until the signature's length
    // is reached or a read gives 0. A file shorter than the signature ends with got below the size
    // and counts as no match.
    for (size_t n; got < start.size() && (n = stream.read(start.data() + got, start.size() - got)) != 0;) got += n;
    stream.seek(0, core::SeekOrigin::Begin);
    return got == start.size() && start == kTabrixSignature;
}

bool isImportedType(DocumentFileType type)
{
    return type == DocumentFileType::XLS || type == DocumentFileType::XLSX || type == DocumentFileType::ODS;
}

// As much of a stream's start as tells its type apart: a ZIP package's first entry header with
// the OpenDocument media type as its content.
constexpr size_t kContentProbeBytes = 256;
constexpr std::array<uint8_t, 4> kZipEntrySignature{'P', 'K', 3, 4};
constexpr std::array<uint8_t, 8> kCompoundFileSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::string_view kOdsMediaTypeEntry = "mimetype";
constexpr std::string_view kOdsMediaType = "application/vnd.oasis.opendocument.spreadsheet";
// Offsets in a ZIP entry header: the name's length, the extra field's length, the name.
constexpr size_t kZipNameLengthAt = 26;
constexpr size_t kZipExtraLengthAt = 28;
constexpr size_t kZipNameAt = 30;

// The size test comes first because std::equal would read past the end of a shorter vector.
template <size_t N>
bool startsWith(const std::vector<uint8_t>& bytes, const std::array<uint8_t, N>& signature)
{
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::string_view textAt(const std::vector<uint8_t>& bytes, size_t at, size_t length)
{
    // Subtracting after the first test avoids the overflow that at + length could have. A range
    // not wholly inside the bytes gives an empty view, which equals neither of the texts looked
    // for.
    if (at > bytes.size() || length > bytes.size() - at) return {};
    return {reinterpret_cast<const char*>(bytes.data() + at), length};
}

// ZIP stores its numbers low byte first: the bytes 8, 0 give 8, and 0, 1 give 256. The caller must
// make sure that at + 1 is inside the vector.
size_t u16At(const std::vector<uint8_t>& bytes, size_t at) { return size_t{bytes[at]} | size_t{bytes[at + 1]} << 8; }

// An OpenDocument package stores its media type first, under its own name, uncompressed.
bool isOdsPackage(const std::vector<uint8_t>& bytes)
{
    // The fixed header of 30 bytes must be there before the two lengths at 26 and 28 are read.
    if (bytes.size() < kZipNameAt) return false;
    const size_t nameLength = u16At(bytes, kZipNameLengthAt);
    if (textAt(bytes, kZipNameAt, nameLength) != kOdsMediaTypeEntry) return false;
    // The content follows the name and the extra field. With the 8-byte name "mimetype" and no
    // extra field it begins at 30 + 8 + 0 = 38; the media type's 46 bytes then end at 84, well
    // within the 256 bytes probed.
    const size_t contentAt = kZipNameAt + nameLength + u16At(bytes, kZipExtraLengthAt);
    return textAt(bytes, contentAt, kOdsMediaType.size()) == kOdsMediaType;
}

std::vector<uint8_t> readStart(core::IByteStream& stream)
{
    // The current position is kept and restored, so a stream that does not begin at 0 is probed
    // from where it stands.
    const uint64_t start = stream.seek(0, core::SeekOrigin::Current);
    std::vector<uint8_t> bytes(kContentProbeBytes);
    size_t got = 0;
    for (size_t n; got < bytes.size() && (n = stream.read(bytes.data() + got, bytes.size() - got)) != 0;) got += n;
    bytes.resize(got);
    stream.seek(static_cast<int64_t>(start), core::SeekOrigin::Begin);
    return bytes;
}

}  // namespace

DocumentFileType fileTypeOfContent(core::IByteStream& stream)
{
    const std::vector<uint8_t> start = readStart(stream);
    if (startsWith(start, kTabrixSignature)) return DocumentFileType::TBR;
    if (startsWith(start, kZipEntrySignature)) return isOdsPackage(start) ? DocumentFileType::ODS : DocumentFileType::XLSX;
    if (startsWith(start, kCompoundFileSignature)) return DocumentFileType::XLS;
    // An empty stream, or one shorter than the signature it begins, ends here too.
    throw core::FileException(core::FileException::kWrongFormat, u"DocumentFileReading", __LINE__, u"",
                              loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT") +
                                  u": its first bytes show no file type that is read");
}

void readDocumentRecordingImport(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                                 uint64_t valuesReadingMode)
{
    checkFileTypeAvailable(type, FileAccess::Reading);
    // The host value is recorded before the reader runs, and only for the spreadsheet formats of
    // isImportedType; for the others the document's value is left alone.
    if (isImportedType(type)) document.setHostValue(static_cast<uint32_t>(type));
    readDocumentFromStream(document, stream, type, valuesReadingMode);
}

namespace {

// A wrong format found by a reader that does not know the file (the native file and its list
// stream) is raised again naming it, as the importers name their packages.
[[noreturn]] void raiseWrongFormatOfFile(const core::URL& url, const core::Exception& cause)
{
    const std::u16string name = url.toString();
    std::u16string text = loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT") + u" (" + name + u")";
    if (!cause.message().empty()) text += u": " + cause.message();
    // The file's name is passed as the exception's url as well as in the text;
    // readDocumentByExtension takes a non-empty url to mean that the file is already named.
    throw core::FileException(core::FileException::kWrongFormat, u"DocumentFileReading", __LINE__, name, std::move(text));
}

void readByType(ITabraDocument& document, const core::URL& url, DocumentFileType type, uint64_t valuesReadingMode)
{
    // The extension alone does not settle a text file's content, so the signature is examined
    // first. startsWithTabrixSignature rewinds the stream, and both branches therefore read from
    // the first byte.
    if (type == DocumentFileType::TXT) {
        core::ComPtr<core::IByteStream> file = openToRead(url);
        if (startsWithTabrixSignature(*file))
            document.readTabrixFile(*file, true);
        else
            document.setFromTabSeparatedText(readPlainTextOfEitherType(*file).c_str());
        return;
    }
    // A row with a path reader is read without opening the file here. That path bypasses
    // readDocumentRecordingImport, so the host value is set on the spot.
    if (const FileTypeFileReader readFile = fileTypeRow(type).readFile) {
        document.setHostValue(static_cast<uint32_t>(type));
        readFile(document, url, type, valuesReadingMode);
        return;
    }
    core::ComPtr<core::IByteStream> file = openToRead(url);
    readDocumentRecordingImport(document, *file, type, valuesReadingMode);
}

}  // namespace

void readDocumentByExtension(ITabraDocument& document, const core::URL& url, uint64_t valuesReadingMode)
{
    const DocumentFileType type = fileTypeOfExtension(url);
    // This check stands outside the try block, so its refusal reaches the caller unchanged.
    checkFileTypeAvailable(type, FileAccess::Reading);
    try {
        readByType(document, url, type, valuesReadingMode);
    } catch (const core::ListStreamException& e) {
        raiseWrongFormatOfFile(url, e);
    } catch (const core::FileException& e) {
        // Only a wrong-format error that names no file is raised again with the name. Other codes,
        // and errors that already carry a url, pass through as they are, which keeps the
        // importers' own messages from being wrapped twice.
        if (e.code() != core::FileException::kWrongFormat || !e.url().empty()) throw;
        raiseWrongFormatOfFile(url, e);
    }
}

}  // namespace tabra
