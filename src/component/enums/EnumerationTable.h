#pragma once
// The data of the scripting enumerations: each is a name, its class identifiers and its values in
// list order. One generic value type, factory type and manager serve every enumeration; they are
// built from these tables.
#include <cstddef>
#include <cstdint>
#include <span>

#include "component/enums/EnumerationIds.h"
#include "core/Term.h"

namespace tabra::enums {

// One value: its code (what the model stores), its scripting name and the text id of its
// presentation in the component's bundle (null: the value has none and presents its name).
struct EnumValueRow {
    int32_t code;
    core::Term name;
    const char* presentation;
};

struct EnumerationTable {
    core::Term name;
    EnumerationIds ids;
    std::span<const EnumValueRow> values;
};

// The enumerations in the order of the enumeration container's properties: the seventeen of the
// spreadsheet document, then the three of the PDF features.
enum class Enumeration : size_t {
    SpreadsheetDocumentFileType,
    SpreadsheetDocumentStepDirectionType,
    SpreadsheetDocumentDetailUse,
    SpreadsheetDocumentTextPlacementType,
    SpreadsheetDocumentPatternType,
    SpreadsheetDocumentDrawingType,
    SpreadsheetDocumentShiftType,
    SpreadsheetDocumentCellLineType,
    SpreadsheetDocumentDrawingLineType,
    SpreadsheetDocumentCellAreaType,
    SpreadsheetDocumentAreaFillType,
    SpreadsheetDocumentSelectionShowModeType,
    SpreadsheetDocumentGroupHeaderPlacement,
    PrintAccuracy,
    SpreadsheetDocumentValuesReadingMode,
    SpreadsheetDocumentPointerType,
    UseSpreadsheetDocumentWidthReduction,
    PDFAttachmentRelationshipType,
    PDFModificationAccessPermissions,
    PDFSignatureType,
};

inline constexpr size_t kEnumerationCount = 20;

// Every enumeration, indexed by Enumeration.
std::span<const EnumerationTable, kEnumerationCount> enumerationTables() noexcept;
const EnumerationTable& enumerationTable(Enumeration enumeration) noexcept;

}  // namespace tabra::enums
