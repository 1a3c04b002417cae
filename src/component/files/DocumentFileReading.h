#pragma once
// Reading a document of a file type from a byte stream, or from a file by its extension. A type the component cannot read
// yet, or not from a stream (XLS), is refused before anything is read; a text that cannot be read leaves the document as it was.
#include "component/files/DocumentFileTypes.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// valuesReadingMode: of SpreadsheetDocumentValuesReadingMode (0 display texts, 1 typed values),
// for the types that hold values (XLSX).
void readDocumentFromStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                            uint64_t valuesReadingMode = 0);

// Reads the stream as the type, an imported type (XLS, XLSX, ODS) recorded as the document's host
// value first.
void readDocumentRecordingImport(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                                 uint64_t valuesReadingMode = 0);

// The type a stream's first bytes show, the stream rewound: the native signature TBR (whose reader
// tells the layouts apart), a ZIP package ODS when its first entry is the OpenDocument
// spreadsheet's media type and XLSX otherwise, a compound file XLS. Any other start raises
// core::FileException code 8 with IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT.
DocumentFileType fileTypeOfContent(core::IByteStream& stream);

// The type of a file by its extension (any case): the type whose row takes its extension as
// itself ("xls", "xlsx", "ods", "txt"), any other the native type.
DocumentFileType fileTypeOfExtension(const core::URL& url);

// Reads the file as the type of its extension. The native reader tells the current layout from the
// legacy one by itself; a "txt" file is read as native when it begins with the native signature,
// else as text: TXT or ANSITXT as its bytes show (readPlainTextOfEitherType). An imported type is
// recorded as the document's host value.
void readDocumentByExtension(ITabraDocument& document, const core::URL& url, uint64_t valuesReadingMode = 0);

// The readers of the file-type table.
using FileTypeReader = void (*)(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                                uint64_t valuesReadingMode);
// TBR and TBR7: the reader tells the two layouts apart by itself.
void readNativeFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, uint64_t valuesReadingMode);
// TXT and ANSITXT: tab-separated text in the type's encoding.
void readPlainTextFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                       uint64_t valuesReadingMode);
void readXlsxFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, uint64_t valuesReadingMode);
void readOdsFile(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type, uint64_t valuesReadingMode);

// The readers of a file by its path, for the types that are not read from a stream.
using FileTypeFileReader = void (*)(ITabraDocument& document, const core::URL& url, DocumentFileType type,
                                    uint64_t valuesReadingMode);
// XLS: the compound file is read in place.
void readXlsFile(ITabraDocument& document, const core::URL& url, DocumentFileType type, uint64_t valuesReadingMode);

}  // namespace tabra
