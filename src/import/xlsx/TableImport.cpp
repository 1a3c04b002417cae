/*
 * Paints the tables of a worksheet into the document as cell formatting. importTables first
 * collects the relationship ids, then resolves each to a table part, reads its range and style
 * name, and paints the style over the range. The tables of a sheet draw on one budget of cells, so
 * an earlier table can leave too little for a later one. Ranges stay in sheet coordinates, as the
 * extent in SheetOutcome does; rowOffset is added only for the painting. The cutting of large
 * tables relies on that extent, so the sheet's cells should have been read before.
 */
#include "import/xlsx/TableImport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Numeric.h"
#include "import/xlsx/CellReferences.h"
#include "import/xlsx/DifferentialFormats.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxStyles.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/TableStylePainter.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

// What painting needs of a table part: the range as written, the style's name and which parts of
// the style are switched on. The name stays empty without a "tableStyleInfo".
struct TablePart {
    std::u16string ref;
    std::u16string styleName;
    excel::TableStyleOptions options;
};

// The part from the start of its "table" element; none when it has none.
std::optional<TablePart> readTablePart(excel::XmlPartReader& part)
{
    while (part.next() && !part.isStart(u"table")) {
    }
    // The loop also ends when the part runs out, so the element is checked once more.
    if (!part.isStart(u"table")) return std::nullopt;
    TablePart table;
    table.ref = part.attribute(u"ref");
    core::Numeric totals;
    // An absent, unreadable or zero count means no totals row.
    table.options.hasTotalsRow = core::Numeric::parse(part.attribute(u"totalsRowCount"), totals) && totals > core::Numeric();
    while (part.next() && !part.isEnd(u"table")) {
        if (!part.isStart(u"tableStyleInfo")) continue;
        excel::TableStyleOptions& info = table.options;
        table.styleName = part.attribute(u"name");
        info.showFirstColumn = excel::parseBool(part.attribute(u"showFirstColumn"));
        info.showLastColumn = excel::parseBool(part.attribute(u"showLastColumn"));
        info.showRowStripes = excel::parseBool(part.attribute(u"showRowStripes"));
        info.showColumnStripes = excel::parseBool(part.attribute(u"showColumnStripes"));
    }
    return table;
}

// The workbook's own style wins over a preset of the same name. Each style is returned with the
// formats of its own source, because its dxfId values are positions in that list and would pick
// wrong formats from the other. An unknown name gives a result without a style.
excel::ResolvedTableStyle resolveStyle(const WorkbookContext& workbook, std::u16string_view name)
{
    const DifferentialFormats& own = workbook.styles->differentialFormats();
    if (const excel::TableStyle* style = own.tableStyle(name)) return {style, &own.formats()};
    if (workbook.presetTableStyles)
        if (const excel::PresetTableStyle* preset = workbook.presetTableStyles->find(name)) return {&preset->tableStyle, &preset->dxfs};
    return {};
}

// An element of the style that names a differential format the style does not have makes the
// file a wrong one.
void checkFormatsNamed(const excel::ResolvedTableStyle& resolved)
{
    if (!resolved.style) return;
    // Ids are zero-based: with three formats 0 to 2 are valid and 3 raises the error. The check
    // runs before the table is painted.
    for (const excel::TableStyleElement& element : resolved.style->elements)
        if (element.dxfId && *element.dxfId >= resolved.formats->size()) raiseWrongFormat(kLineTableStyleFormat);
}

// Both corners belong to the range, so A1:C10 gives 3 * 10 = 30. The corners must be in order, and
// the product is taken in 64 bits because a whole sheet exceeds 32.
uint64_t cellsOf(const excel::CellRect& rect) { return uint64_t(rect.right - rect.left + 1) * uint64_t(rect.bottom - rect.top + 1); }

// The table's range in sheet coordinates within the cells the sheet may still give to tables;
// none for a range that is none or whose corners are exchanged.
std::optional<excel::CellRect> tableRange(std::u16string_view ref, const SheetOutcome& outcome, uint64_t budget)
{
    const excel::CellRect rect = parseCellRange(ref);
    if (rect.left < 0 || rect.top < 0 || rect.right < rect.left || rect.bottom < rect.top) return std::nullopt;
    if (cellsOf(rect) <= budget) return rect;
    // A table over the whole sheet: only the part over the sheet's cells is painted.
    excel::CellRect cut = rect;
    // With maxColumn 9 and lastRow 99, a table from A1 over the whole sheet is cut to 10 * 100 =
    // 1000 cells. The outer max keeps a table that starts beyond the extent at one column or row
    // instead of turning its corners round.
    cut.right = std::max(rect.left, std::min(rect.right, outcome.maxColumn));
    cut.bottom = std::max(rect.top, std::min(rect.bottom, outcome.lastRow));
    if (cellsOf(cut) > budget) return std::nullopt;
    return cut;
}

}  // namespace

void importTables(excel::XmlPartReader& part, const WorkbookContext& workbook, std::u16string_view sheetPart, int32_t rowOffset,
                  SheetOutcome& outcome)
{
    std::vector<std::u16string> ids;
    while (part.next() && !part.isEnd(u"tableParts")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"tablePart") && ids.size() < kMaxStyleRecords) ids.push_back(relationshipIdOf(part));
        part.skip();
    }
    if (ids.empty() || !workbook.package) return;
    const XlsxPackage& package = *workbook.package;
    const std::vector<ooxml::Relationship> relationships = relationshipsOf(package, sheetPart);
    ITabraDocument& document = *workbook.document;
    uint64_t budget = kMaxSheetTableCells;
    for (const std::u16string& id : ids) {
        const auto relationship = std::find_if(relationships.begin(), relationships.end(),
                                               [&](const ooxml::Relationship& r) { return r.Id == id; });
        // A table that cannot be found or read is passed over, and the others are still painted.
        if (id.empty() || relationship == relationships.end()) continue;
        const std::optional<std::u16string> tablePart = relationshipPart(package, sheetPart, *relationship);
        std::optional<excel::XmlPartReader> reader = tablePart ? openPart(package, *tablePart) : std::nullopt;
        if (!reader) continue;
        const std::optional<TablePart> table = readTablePart(*reader);
        reader->finish();
        if (!table) continue;
        const std::optional<excel::CellRect> range = tableRange(table->ref, outcome, budget);
        if (!range) continue;
        // Cells are charged per table, so overlapping tables pay for their common cells twice.
        budget -= cellsOf(*range);

        const excel::ResolvedTableStyle style = resolveStyle(workbook, table->styleName);
        checkFormatsNamed(style);
        const excel::TableArea area{uint32_t(rowOffset + range->top), uint32_t(rowOffset + range->bottom), uint32_t(range->left),
                                    uint32_t(range->right)};
        excel::paintTableStyle(style, table->options, area, workbook.styles->colors(), document);

        // The extent grows by the range as cut, and a later table of the same sheet is measured
        // against the grown extent.
        outcome.empty = false;
        outcome.lastRow = std::max(outcome.lastRow, range->bottom);
        outcome.maxColumn = std::max(outcome.maxColumn, range->right);
    }
}

}  // namespace tabra::xlsx
