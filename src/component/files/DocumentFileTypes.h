#pragma once
// Which file types (persistence/save/FileTypeNames.h) the component reads and
// writes now. The refusals name the type and list the types that are available, so that hosts take
// their lists from here.
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/save/FileTypeNames.h"

namespace tabra {

// The type of a code; a code outside the range raises core::IllegalArgumentException for "format".
DocumentFileType fileTypeOfCode(int64_t code);

// The type of a name, compared without regard to case ("HTM" and "HTML" both give HTML, likewise
// for HTM3, HTM4 and HTM5); a name of no type raises a script error naming it.
DocumentFileType fileTypeFromName(std::u16string_view name);

enum class FileAccess { Reading, Writing };

bool isFileTypeAvailable(DocumentFileType type, FileAccess access) noexcept;

// "TBR, TXT" of the types available for the access.
std::u16string availableFileTypes(FileAccess access);

// When the type is not available for the access, a script error: "writing PDF is not available yet
// (writable: TBR, TBR7, TXT, ANSITXT)".
void checkFileTypeAvailable(DocumentFileType type, FileAccess access);

}  // namespace tabra
