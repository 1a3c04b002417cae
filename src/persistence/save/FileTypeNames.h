#pragma once
// The codes of SpreadsheetDocumentFileType and their names. A name compares without regard to
// case; "HTM", "HTM3", "HTM4" and "HTM5" also name the HTML types.
#include <cstdint>
#include <optional>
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

// The type of a name; nothing for a name of no type (the empty one included).
std::optional<DocumentFileType> findFileTypeByName(std::u16string_view name) noexcept;

// The type's name as SpreadsheetDocumentFileType spells it ("PDF_A_1").
std::u16string_view fileTypeName(DocumentFileType type) noexcept;

}  // namespace tabra
