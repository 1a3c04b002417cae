/*
 * Answers the line-style registry's questions about a family out of a constant table, so cell and
 * drawing lines share all their code and differ only in the table their constructors pass. Names
 * and texts of a kind come from the enumeration the table points to, its width code from the table
 * itself. The kind number indexes both, which is why their orders must agree.
 */
#include "component/lines/TableLineStyles.h"

#include "core/Line.h"
#include "model/common/ResourceText.h"

namespace tabra {

namespace {

// None and Double draw at one width; the other kinds take the widths 1 to 3.
constexpr uint32_t kCellLineWidthCodes[] = {1, 3, 3, 1, 3, 3, 3};
// Indexed by kind, 0 to 5; a new enumeration value needs its code at the same position here.
constexpr uint32_t kDrawingLineWidthCodes[] = {1, 3, 3, 3, 3, 3};

const LineFamilyTable kCellLineFamily{core::kDefaultLineStyleClass,
                                      enums::Enumeration::SpreadsheetDocumentCellLineType,
                                      {u"TableCellLine", u"ЛинияЯчейкиТаблицы"},
                                      "IDS_CELLBORDERSLINESCLASS_NAME",
                                      "IDS_CELLBORDERSLINESCLASS_DESC",
                                      kCellLineWidthCodes,
                                      true};

// Objects keep a reference to this table, not a copy, so it has to outlive them; static storage
// takes care of that.
const LineFamilyTable kDrawingLineFamily{core::kDrawingLineStyleClass,
                                         enums::Enumeration::SpreadsheetDocumentDrawingLineType,
                                         {u"TableDrawingLine", u"ЛинияРисункаТаблицы"},
                                         "IDS_DRAWINGSLINESCLASS_NAME",
                                         "IDS_DRAWINGSLINESCLASS_DESC",
                                         kDrawingLineWidthCodes,
                                         false};

}  // namespace

void TableLineStyle::describeClass(LineClassDescriptor& out)
{
    out.lineStyleClass = family_.lineStyleClass;
    out.valueType = enums::enumerationTable(family_.kinds).ids.valueType;
    out.englishName = core::term_string(family_.name, 0);
    out.russianName = core::term_string(family_.name, 1);
    out.nameText = loadResourceString(family_.nameText);
    out.descriptionText = loadResourceString(family_.descriptionText);
}

// The length of the width list decides how many kinds exist, not the enumeration's own length.
uint32_t TableLineStyle::kindCount() { return static_cast<uint32_t>(family_.widthCodes.size()); }

// With the seven cell codes, kind 6 stays 6, while 7 or more becomes 1.
uint32_t TableLineStyle::normalizeKind(uint32_t kind) { return kind < kindCount() ? kind : kSolidLineKind; }

void TableLineStyle::describeKind(uint32_t kind, LineKindDescriptor& out)
{
    // Normalizing first keeps both lookups below within bounds whatever number is asked for.
    uint32_t known = normalizeKind(kind);
    const enums::EnumValueRow& row = enums::enumerationTable(family_.kinds).values[known];
    out.englishName = core::term_string(row.name, 0);
    out.russianName = core::term_string(row.name, 1);
    out.presentation = loadResourceString(row.presentation);
    // The enumeration row holds one presentation, so both fields get the same text.
    out.secondPresentation = loadResourceString(row.presentation);
    out.widthCode = family_.widthCodes[known];
}

TableCellLine::TableCellLine() noexcept : TableLineStyle(kCellLineFamily) {}

TableDrawingLine::TableDrawingLine() noexcept : TableLineStyle(kDrawingLineFamily) {}

}  // namespace tabra
