/*
 * Writes a document by calling the writer in the file type's table row. Both entry functions first
 * refuse a type that cannot be written, then replace a compact document by its full one, and only
 * then run the writer. For a stream type, writeDocumentToUrl makes the whole content in a
 * temporary stream before it opens the target, so a failing writer leaves the old file untouched.
 * The native and text writers work through the document itself, the others through a
 * static-functions service obtained for the one call.
 */
#include "component/files/DocumentFileWriting.h"

#include "component/files/FileTypeTable.h"
#include "component/files/PlainTextFiles.h"
#include "component/scripting/ContextExceptions.h"
#include "core/FileSystem.h"
#include "core/OutputFileStream.h"
#include "core/TempFiles.h"
#include "model/interface/IStaticFunctions.h"
#include "model/interface/ITabSeparatedTextSource.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Gives the document itself outside compact mode, else the original sheet, else a newly made empty
// document. The caller has to hold the returned pointer until the writer is done, since it may be
// the only reference to that empty document.
core::ComPtr<ITabraDocument> documentToWrite(ITabraDocument& document)
{
    if (!document.isCompactMode()) return core::ComPtr<ITabraDocument>(&document);
    if (auto original = document.getOriginalSheet()) return original;
    core::ComPtr<IUnknown> empty = createTabraDocument();
    auto fresh = core::query<ITabraDocument>(empty.get());
    if (!fresh) throw core::Exception(u"no empty document can be made to write in compact mode");
    return fresh;
}

// The content of a file kept in memory up to this size while it is made.
constexpr uint64_t kContentMemoryBytes = uint64_t{32} << 20;
// A text is made piece by piece, with the document alone in memory: its content moves on into the
// temporary file early.
constexpr uint64_t kTextContentMemoryBytes = uint64_t{256} << 10;

}  // namespace

void writeNativeFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown*)
{
    const bool legacy = type == DocumentFileType::TBR7;
    constexpr uint32_t kPicturesAllowed = 0;
    constexpr uint32_t kPicturesRefused = 1;
    try {
        document.writeTabrixFile(stream, legacy, true, true, legacy ? kPicturesRefused : kPicturesAllowed);
    } catch (const TabraException& e) {
        // Just the legacy picture refusal becomes a script error with its own message text.
        // Anything else is rethrown with a bare throw, which keeps the exception's dynamic type
        // for outer handlers.
        if (legacy && e.code() == TabraException::kCannotExportPictureTo77)
            throw makeScriptError("IDS_TABRAEXCEPTION_CANTEXPORTPICTURETO77");
        throw;
    }
}

void writePlainTextFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown*)
{
    // The text goes out as it is made: a large document's text is never held whole.
    core::ComPtr<ITabSeparatedTextSource> source = core::query<ITabSeparatedTextSource>(&document);
    if (!source) throw core::Exception(u"the document gives no tab-separated text to write");
    core::OutputFileStream out;
    out.open(&stream, plainTextEncoding(type), true, kPlainTextLineEnd);
    // The lambda holds out by reference, so the pieces have to arrive before this call returns.
    // The stream is closed only after the last piece.
    source->writeTabSeparatedText([&out](std::u16string_view piece) { out.write(piece); }, false);
    out.close();
}

void writePdfFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments)
{
    // The object made by createStaticFunctionsService lives until the end of this statement; from
    // then on service keeps it alive by its own reference.
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    constexpr int32_t kPaperOfTheDocument = 0;
    // The default case stands for plain PDF. A further PDF type whose row points to this writer
    // would also come out as plain PDF until it gets a case of its own. Attachments reach the
    // service only for PDF_A_3 and are dropped without an error for the others.
    switch (type) {
    case DocumentFileType::PDF_A_1:
        service->savePdfA1ToStream(&document, &stream, kPaperOfTheDocument, kPaperOfTheDocument);
        return;
    case DocumentFileType::PDF_A_2:
        service->savePdfA2ToStream(&document, &stream, kPaperOfTheDocument, kPaperOfTheDocument);
        return;
    case DocumentFileType::PDF_A_3:
        service->savePdfA3ToStream(&document, &stream, kPaperOfTheDocument, kPaperOfTheDocument, attachments);
        return;
    default:
        service->savePdfToStream(&document, &stream, kPaperOfTheDocument, kPaperOfTheDocument);
        return;
    }
}

void writeXlsxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    // The save entry takes an object pointer as its first argument. Nothing here reads it, and
    // whatever it holds is released on return.
    core::ComPtr<IUnknown> result;
    service->saveXlsxToStream(result, &document, &stream);
}

void writeDocxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    service->saveDocxToStream(&document, &stream);
}

void writeOdsFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    service->saveOdsToStream(&document, &stream);
}

void writeHtml3File(ITabraDocument& document, const core::URL& url, DocumentFileType, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    // Held in a local variable because the service takes the path by address; the string has to
    // live until the save call returns.
    const std::u16string path = url.fullPathName();
    service->saveHtml3(&document, &path);
}

void writeHtmlFile(ITabraDocument& document, const core::URL& url, DocumentFileType type, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    const std::u16string path = url.fullPathName();
    // The HTML and HTML4 rows share the second branch, so a document written as HTML is the same
    // kind of page as one written as HTML4.
    if (type == DocumentFileType::HTML5)
        service->saveHtml5(&document, &path);
    else
        service->saveHtml4(&document, &path);
}

// The XLS and XLS97 rows both point here and the type is ignored, so both names give the same kind
// of workbook.
void writeXlsFile(ITabraDocument& document, const core::URL& url, DocumentFileType, IUnknown*)
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    const std::u16string path = url.fullPathName();
    core::ComPtr<IUnknown> result;
    service->saveXlsToFile(result, &document, &path);
}

void writeDocumentToStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                           IUnknown* attachments)
{
    checkFileTypeAvailable(type, FileAccess::Writing);
    const FileTypeRow& row = fileTypeRow(type);
    // The availability check passes for a type with only a file writer, such as XLS, so the stream
    // writer needs a test of its own. XLS95 is already refused by the check above.
    if (!row.write)
        throw core::IllegalArgumentException(u"stream", u"tabra", u"writeDocumentToStream",
                                             std::u16string(row.name) + u" is written only to a file");
    core::ComPtr<ITabraDocument> source = documentToWrite(document);
    row.write(*source, stream, type, attachments);
}

void writeDocumentToUrl(ITabraDocument& document, const core::URL& url, DocumentFileType type, IUnknown* attachments)
{
    checkFileTypeAvailable(type, FileAccess::Writing);
    // A file-only type ends here: its writer opens the path itself, so neither the temporary
    // stream nor the file system service below is involved.
    if (const FileTypeFileWriter writeFile = fileTypeRow(type).writeFile) {
        core::ComPtr<ITabraDocument> source = documentToWrite(document);
        writeFile(*source, url.normalize(), type, attachments);
        return;
    }
    // Text is recognised by its writer, not by its codes, so TXT and ANSITXT both get the small
    // limit. A content of 1 MiB stays in memory as XLSX, under 32 MiB, but moves to the temporary
    // file as text, over 256 KiB.
    const bool text = fileTypeRow(type).write == &writePlainTextFile;
    core::ComPtr<core::IByteStream> content = core::create_temp_file(text ? kTextContentMemoryBytes : kContentMemoryBytes);
    // Has to come before the open below, which truncates the target: when the type is refused or
    // its writer throws, the target has not been opened yet.
    writeDocumentToStream(document, *content, type, attachments);
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::Exception(u"the platform offers no file system to write " + url.toString());
    core::ComPtr<core::IByteStream> file = files->open(url, core::kOpenWrite | core::kOpenTruncate);
    if (!file) throw core::Exception(u"the file system gave no file to write for " + url.toString());
    // Writing left the position behind the content, and the copy has to start from its first byte.
    content->seek(0, core::SeekOrigin::Begin);
    core::copy_file(*file, *content);
    // Not reached when the copy throws, so the file is closed here only once the whole content is
    // in it.
    file->close();
}

}  // namespace tabra
