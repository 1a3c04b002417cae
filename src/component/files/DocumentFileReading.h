#pragma once
// Reading a document of a file type from a byte stream or a file. A type the component cannot read
// yet is refused before anything is read; a text that cannot be read leaves the document as it was.
#include "component/files/DocumentFileTypes.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// valuesReadingMode: of SpreadsheetDocumentValuesReadingMode (0 display texts, 1 typed values),
// for the types that hold values (XLSX).
void readDocumentFromStream(ITabraDocument& document, core::IByteStream& stream, DocumentFileType type,
                            uint64_t valuesReadingMode = 0);

// The type of a file by its extension: "xls", "xlsx" and "ods" (any case) those types, any other
// the native type.
DocumentFileType fileTypeOfExtension(const core::URL& url);

void readDocumentFromUrl(ITabraDocument& document, const core::URL& url, DocumentFileType type,
                         uint64_t valuesReadingMode = 0);

}  // namespace tabra
