#pragma once
// Writing a document as a file type, to a byte stream or to a file. A type the component cannot
// write yet is refused before anything is written; a file-only type is refused for a stream.
#include "component/files/DocumentFileTypes.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// In compact mode the full document kept for the compact presentation is written. attachments:
// the PDFAttachmentCollection a PDF_A_3 file attaches, or null.
void writeDocumentToStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                           IUnknown* attachments = nullptr);

// The file gets its new content whole or keeps its old one: the content is made first (in a
// temporary stream that moves from memory to an anonymous file when it grows), and the file
// system writes it beside the file and renames it over the file when it is complete. A file-only
// type is written by its file writer straight to the path.
void writeDocumentToUrl(ITabraDocument& document, const core::URL& url, DocumentFileType type,
                        IUnknown* attachments = nullptr);

// The writers of the file-type table, of the stream types.
using FileTypeWriter = void (*)(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                                IUnknown* attachments);
// TBR in the current layout, TBR7 in the legacy one (which refuses pictures).
void writeNativeFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments);
// TXT and ANSITXT: the used cells as tab-separated text in the type's encoding.
void writePlainTextFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                        IUnknown* attachments);
// PDF and the PDF/A levels through the static-functions service's save entries.
void writePdfFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments);
// XLSX through the static-functions service's stream save entry.
void writeXlsxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments);
// DOCX through the static-functions service's stream save entry.
void writeDocxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments);
void writeOdsFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, IUnknown* attachments);

// The writers of the file-type table, of the file-only types: they write the file at its path
// (a page with its "<name>_files" folder beside it), never a copy of a stream.
using FileTypeFileWriter = void (*)(ITabraDocument& document, const core::URL& url, DocumentFileType type,
                                    IUnknown* attachments);
// HTML3 through the static-functions service's save entry, with the file's path.
void writeHtml3File(ITabraDocument& document, const core::URL& url, DocumentFileType type, IUnknown* attachments);
// HTML and HTML4 (the CSS writer's table page) and HTML5 through their save entries, with the
// file's path.
void writeHtmlFile(ITabraDocument& document, const core::URL& url, DocumentFileType type, IUnknown* attachments);
// An XLS (BIFF8) workbook of one sheet at the URL's path.
void writeXlsFile(ITabraDocument& document, const core::URL& url, DocumentFileType type, IUnknown* attachments);

}  // namespace tabra
