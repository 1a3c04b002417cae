#pragma once
// The codes of SpreadsheetDocumentFileType, by which the save entries are chosen. Their names,
// extensions and readers and writers are the component's file-type table
// (component/files/FileTypeTable.h).
#include <cstdint>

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

}  // namespace tabra
