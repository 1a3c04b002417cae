#pragma once
// The codes of SpreadsheetDocumentFileType, their names, and which of them the component reads and
// writes now. The refusals name the type and list the types that are available, so that hosts take
// their lists from here.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra {

enum class DocumentFileType : uint32_t {
    TBR = 0,
    XLS = 1,
    HTML = 2,
    TXT = 3,
    TBR7 = 4,
    HTML3 = 5,
    HTML4 = 6,
    XLS95 = 7,
    XLS97 = 8,
    XLSX = 9,
    ANSITXT = 10,
    DOCX = 11,
    ODS = 12,
    PDF = 13,
    HTML5 = 14,
    PDF_A_1 = 15,
    PDF_A_2 = 16,
    PDF_A_3 = 17,
};

// Codes are 0 to kFileTypeCodeLimit - 1.
inline constexpr uint32_t kFileTypeCodeLimit = 18;

// The type of a code; a code outside the range raises core::IllegalArgumentException for "format".
DocumentFileType fileTypeOfCode(int64_t code);

// The type of a name, compared without regard to case ("HTM" and "HTML" both give HTML, likewise
// for HTM3, HTM4 and HTM5); a name of no type raises a script error naming it.
DocumentFileType fileTypeFromName(std::u16string_view name);

// The type's name as SpreadsheetDocumentFileType spells it ("PDF_A_1").
std::u16string_view fileTypeName(DocumentFileType type) noexcept;

enum class FileAccess { Reading, Writing };

bool isFileTypeAvailable(DocumentFileType type, FileAccess access) noexcept;

// "TBR, TXT" of the types available for the access.
std::u16string availableFileTypes(FileAccess access);

// When the type is not available for the access, a script error: "writing PDF is not available yet
// (writable: TBR, TBR7, TXT, ANSITXT)".
void checkFileTypeAvailable(DocumentFileType type, FileAccess access);

}  // namespace tabra
