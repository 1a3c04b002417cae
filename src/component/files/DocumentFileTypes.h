#pragma once
// The names of the file types and which of them the component reads and writes now, from the
// file-type table (FileTypeTable.h). The refusals name the type and list the types that are
// available, so that hosts take their lists from here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save/FileTypeCodes.h"

namespace tabra {

// The type of a code; a code outside the range raises core::IllegalArgumentException for "format".
DocumentFileType fileTypeOfCode(int64_t code);

// The type of a name or other name ("HTM" and "HTML" both give HTML, likewise for HTM3, HTM4 and
// HTM5), compared without regard to case; nothing for a name of no type (the empty one included).
std::optional<DocumentFileType> findFileTypeByName(std::u16string_view name) noexcept;

// The same, where a name of no type raises a script error naming it.
DocumentFileType fileTypeFromName(std::u16string_view name);

// The type's name as SpreadsheetDocumentFileType spells it ("PDF_A_1").
std::u16string_view fileTypeName(DocumentFileType type) noexcept;

enum class FileAccess { Reading, Writing };

bool isFileTypeAvailable(DocumentFileType type, FileAccess access) noexcept;

// "TBR, TXT" of the types available for the access, by code.
std::u16string availableFileTypes(FileAccess access);

// When the type is not available for the access, a script error: "writing PDF is not available yet
// (writable: TBR, TBR7, TXT, ANSITXT)".
void checkFileTypeAvailable(DocumentFileType type, FileAccess access);

// When a readable type is read only from a file by its path (XLS), a script error saying so.
void checkStreamReadable(DocumentFileType type);

}  // namespace tabra
