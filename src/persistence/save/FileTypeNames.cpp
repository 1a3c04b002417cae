/*
 * Maps file type codes to names and back through one table whose row number is the code, so the
 * rows must stay in the order of the enum.
 */
#include "persistence/save/FileTypeNames.h"

#include "core/String.h"

namespace tabra {

namespace {

struct FileTypeName {
    std::u16string_view name;
    std::u16string_view otherName;  // empty for none
};

// By code.
constexpr FileTypeName kFileTypeNames[kFileTypeCodeLimit] = {
    {u"TBR", {}},   {u"XLS", {}},   {u"HTML", u"HTM"}, {u"TXT", {}},      {u"TBR7", {}},    {u"HTML3", u"HTM3"},
    {u"HTML4", u"HTM4"}, {u"XLS95", {}}, {u"XLS97", {}}, {u"XLSX", {}},   {u"ANSITXT", {}}, {u"DOCX", {}},
    {u"ODS", {}},   {u"PDF", {}},   {u"HTML5", u"HTM5"}, {u"PDF_A_1", {}}, {u"PDF_A_2", {}}, {u"PDF_A_3", {}},
};

}  // namespace

std::optional<DocumentFileType> findFileTypeByName(std::u16string_view name) noexcept
{
    for (uint32_t code = 0; code < kFileTypeCodeLimit; ++code) {
        const FileTypeName& row = kFileTypeNames[code];
        // The test for an empty otherName matters: without it an empty name would equal the
        // missing second name of row 0 and come back as TBR.
        if (core::equals_nocase(row.name, name) || (!row.otherName.empty() && core::equals_nocase(row.otherName, name)))
            return static_cast<DocumentFileType>(code);
    }
    return std::nullopt;
}

// type indexes the table directly, so it must be one of the codes 0 to 17.
std::u16string_view fileTypeName(DocumentFileType type) noexcept
{
    return kFileTypeNames[static_cast<uint32_t>(type)].name;
}

}  // namespace tabra
