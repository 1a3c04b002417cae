/*
 * Converts enumeration codes to the names used in the form and back. Each table function builds
 * its EnumNameTable on the first call and returns that same object afterwards, so callers can keep
 * the reference. writeEnumElement looks up the name by code and writes it as text, and
 * readEnumElement takes the text and looks up the code. Both raise an error for a value the table
 * does not hold, so no substitute is written or returned.
 */
#include "model/zedo/ZedoEnumNames.h"

#include <algorithm>
#include <string>

#include "model/zedo/ZedoText.h"

namespace tabra::zedo {

// Keeps two copies of the entries, one sorted by code and one by name, because both lookups are
// binary searches that need their own order. The names are views, not copies, so the text behind
// them must outlive the table; the tables below pass string literals. Codes and names should each
// be unique, since a lookup returns only one match.
EnumNameTable::EnumNameTable(std::u16string_view typeName, std::initializer_list<Entry> entries)
    : typeName_(typeName), byCode_(entries), byName_(entries)
{
    std::sort(byCode_.begin(), byCode_.end(), [](const Entry& a, const Entry& b) { return a.code < b.code; });
    std::sort(byName_.begin(), byName_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

// lower_bound gives the first entry not less than the name, which may be a different name or the
// end, hence both checks. A negative code comes back as its unsigned bit pattern, and
// readEnumElement casts it back. No entry may use kUnknownName as its code.
uint32_t EnumNameTable::codeByName(std::u16string_view name) const noexcept
{
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [](const Entry& e, std::u16string_view n) { return e.name < n; });
    return it != byName_.end() && it->name == name ? static_cast<uint32_t>(it->code) : kUnknownName;
}

std::optional<std::u16string_view> EnumNameTable::nameByCode(int32_t code) const noexcept
{
    const auto it = std::lower_bound(byCode_.begin(), byCode_.end(), code,
                                     [](const Entry& e, int32_t c) { return e.code < c; });
    if (it != byCode_.end() && it->code == code) return it->name;
    return std::nullopt;
}

// The entries are passed as variadic arguments because the commas inside their braces would
// otherwise split them into separate macro parameters.
#define TABRA_ZEDO_ENUM(function, type, ...)          \
    const EnumNameTable& function()                   \
    {                                                 \
        static const EnumNameTable table(type, {__VA_ARGS__}); \
        return table;                                 \
    }

// Codes need not start at 0 or be listed in order, since the constructor sorts them. Here 0 has no
// name, so writing it fails; in patterns, 255 is listed first but sorts after 17.
TABRA_ZEDO_ENUM(stepDirections, u"SpreadsheetDocumentStepDirectionType",
                {1, u"ByRows"}, {2, u"ByColumns"}, {3, u"WithoutMove"})
TABRA_ZEDO_ENUM(outputModes, u"UseOutput", {0, u"Auto"}, {1, u"Enable"}, {2, u"Disable"})
TABRA_ZEDO_ENUM(textDirections, u"TextDirection", {0, u"Auto"}, {1, u"LeftToRight"}, {2, u"RightToLeft"})
TABRA_ZEDO_ENUM(extensionMethods, u"ExtensionMethod", {0, u"Replace"}, {1, u"Merge"})
TABRA_ZEDO_ENUM(horizontalAlignments, u"HorizontalAlign",
                {0, u"Auto"}, {1, u"Left"}, {2, u"Center"}, {3, u"Right"}, {4, u"Justify"})
TABRA_ZEDO_ENUM(verticalAlignments, u"VerticalAlign", {0, u"Top"}, {1, u"Center"}, {2, u"Bottom"})
TABRA_ZEDO_ENUM(patterns, u"SpreadsheetDocumentPatternType",
                {255, u"WithoutPattern"}, {0, u"Solid"}, {1, u"Pattern1"}, {2, u"Pattern2"}, {3, u"Pattern3"},
                {4, u"Pattern4"}, {5, u"Pattern5"}, {6, u"Pattern6"}, {7, u"Pattern7"}, {8, u"Pattern8"},
                {9, u"Pattern9"}, {10, u"Pattern10"}, {11, u"Pattern11"}, {12, u"Pattern12"}, {13, u"Pattern13"},
                {14, u"Pattern14"}, {15, u"Pattern15"}, {16, u"Pattern16"}, {17, u"Pattern17"})
TABRA_ZEDO_ENUM(textPlacements, u"SpreadsheetDocumentTextPlacementType",
                {0, u"Auto"}, {1, u"Cut"}, {2, u"Block"}, {3, u"Wrap"})
TABRA_ZEDO_ENUM(fillTypes, u"SpreadsheetDocumentAreaFillType", {0, u"Text"}, {1, u"Parameter"}, {2, u"Template"})
TABRA_ZEDO_ENUM(detailUses, u"SpreadsheetDocumentDetailUse", {0, u"Cell"}, {1, u"Row"}, {2, u"WithoutProcessing"})
TABRA_ZEDO_ENUM(columnSizeChanges, u"ColumnSizeChange", {0, u"Auto"}, {1, u"Change"}, {2, u"DontChange"})
TABRA_ZEDO_ENUM(pictureSizes, u"PictureSize",
                {0, u"RealSize"}, {1, u"Stretch"}, {2, u"Proportionally"}, {3, u"Tile"}, {4, u"AutoSize"},
                {5, u"RealSizeIgnoreScale"}, {6, u"Fill"}, {7, u"Cover"})
TABRA_ZEDO_ENUM(textPositions, u"TextPositionRelativeToPicture",
                {0, u"Auto"}, {1, u"Left"}, {2, u"Top"}, {3, u"Right"}, {4, u"Bottom"}, {5, u"Center"})
TABRA_ZEDO_ENUM(cellAreaTypes, u"SpreadsheetDocumentCellAreaType",
                {0, u"Table"}, {1, u"Rows"}, {2, u"Columns"}, {3, u"Rectangle"})
TABRA_ZEDO_ENUM(groupHeaderPlacements, u"SpreadsheetDocumentGroupHeaderPlacement",
                {0, u"Auto"}, {1, u"Begin"}, {2, u"End"})

#undef TABRA_ZEDO_ENUM

void writeEnumElement(xml2::IXmlWriter& writer, std::u16string_view localName, const EnumNameTable& table,
                      int32_t code)
{
    // The name is resolved before anything is written, so a failing code leaves no half-written
    // element behind. Code 7 of outputModes, for example, fails with the value "UseOutput.7".
    const std::optional<std::u16string_view> name = table.nameByCode(code);
    if (!name) throw makeValueError(localName, std::u16string(table.typeName()) + u"." + core::Numeric(code).toString());
    writeTextElement(writer, localName, *name);
}

int32_t readEnumElement(xml2::IXmlReader& reader, const EnumNameTable& table)
{
    // Taken while the reader still stands on the element, so that the error below can name it
    // after the text has been read.
    const std::u16string element = currentElement(reader);
    const std::u16string name = readText(reader);
    const uint32_t code = table.codeByName(name);
    if (code == EnumNameTable::kUnknownName) throw makeElementError(element, name);
    return static_cast<int32_t>(code);
}

}  // namespace tabra::zedo
