#include "import/xlsx/TableImport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Numeric.h"
#include "import/xlsx/CellReferences.h"
#include "import/xlsx/DifferentialFormats.h"
#include "model/excel/DifferentialCellFormat.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxStyles.h"
#include "model/excel/AreaFormatRecord.h"
#include "model/excel/TableFormatGrid.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

struct TableStyleInfo {
    std::u16string name;
    bool showFirstColumn = false;
    bool showLastColumn = false;
    bool showRowStripes = false;
    bool showColumnStripes = false;
};

struct TablePart {
    std::u16string ref;
    bool hasTotalsRow = false;
    TableStyleInfo styleInfo;
};

// What the style of a table is made of: its elements and the differential formats they name.
struct ResolvedStyle {
    const excel::TableStyle* style = nullptr;
    const std::vector<excel::DifferentialFormat>* formats = nullptr;
};

// The part from the start of its "table" element; none when it has none.
std::optional<TablePart> readTablePart(excel::XmlPartReader& part)
{
    while (part.next() && !part.isStart(u"table")) {
    }
    if (!part.isStart(u"table")) return std::nullopt;
    TablePart table;
    table.ref = part.attribute(u"ref");
    core::Numeric totals;
    table.hasTotalsRow = core::Numeric::parse(part.attribute(u"totalsRowCount"), totals) && totals > core::Numeric();
    while (part.next() && !part.isEnd(u"table")) {
        if (!part.isStart(u"tableStyleInfo")) continue;
        TableStyleInfo& info = table.styleInfo;
        info.name = part.attribute(u"name");
        info.showFirstColumn = parseBool(part.attribute(u"showFirstColumn"));
        info.showLastColumn = parseBool(part.attribute(u"showLastColumn"));
        info.showRowStripes = parseBool(part.attribute(u"showRowStripes"));
        info.showColumnStripes = parseBool(part.attribute(u"showColumnStripes"));
    }
    return table;
}

ResolvedStyle resolveStyle(const WorkbookContext& workbook, std::u16string_view name)
{
    const DifferentialFormats& own = workbook.styles->differentialFormats();
    if (const excel::TableStyle* style = own.tableStyle(name)) return {style, &own.formats()};
    if (workbook.presetTableStyles)
        if (const excel::PresetTableStyle* preset = workbook.presetTableStyles->find(name)) return {&preset->tableStyle, &preset->dxfs};
    return {};
}

// Whether the table's options let the record paint.
bool shown(const AreaFormatRecord& record, const TablePart& table)
{
    const TableStyleInfo& info = table.styleInfo;
    switch (record.kind) {
    case AreaFormatKind::WholeTable:
        return true;
    case AreaFormatKind::ColumnStripe:
        return info.showColumnStripes;
    case AreaFormatKind::RowStripe:
        return info.showRowStripes;
    case AreaFormatKind::FirstLastColumn:
        return record.argument == 1 ? info.showFirstColumn : info.showLastColumn;
    case AreaFormatKind::HeaderTotalRow:
        return record.argument == 1 || table.hasTotalsRow;
    case AreaFormatKind::CornerCell: {
        const bool header = record.argument >= 2, first = record.argument == 0 || record.argument == 2;
        return (header || table.hasTotalsRow) && (first ? info.showFirstColumn : info.showLastColumn);
    }
    }
    return false;
}

// Which lines of the differential format take the inner edges of the element's cells.
excel::InnerLines innerLinesOf(AreaFormatKind kind)
{
    switch (kind) {
    case AreaFormatKind::WholeTable:
    case AreaFormatKind::ColumnStripe:
    case AreaFormatKind::RowStripe:
        return {true, true};
    case AreaFormatKind::FirstLastColumn:
        return {true, false};
    case AreaFormatKind::HeaderTotalRow:
        return {false, true};
    case AreaFormatKind::CornerCell:
        return {false, false};
    }
    return {};
}

// The records of the style's elements that the table shows, in painting order. An element that
// names a differential format the style does not have makes the file a wrong one.
std::vector<AreaFormatRecord> recordsOf(const ResolvedStyle& resolved, const TablePart& table, const WorkbookContext& workbook)
{
    std::vector<AreaFormatRecord> records;
    if (!resolved.style) return records;
    ITabraDocument& document = *workbook.document;
    for (const excel::TableStyleElement& element : resolved.style->elements) {
        if (element.dxfId && *element.dxfId >= resolved.formats->size()) raiseWrongFormat(kLineTableStyleFormat);
        std::optional<AreaFormatRecord> record = areaFormatRecordForElement(element.type);
        if (!record || !element.dxfId || !shown(*record, table)) continue;
        record->format = excel::differentialCellFormat((*resolved.formats)[*element.dxfId], innerLinesOf(record->kind),
                                                workbook.styles->colors(), document);
        record->formatIndex = static_cast<uint32_t>(document.addFormat(record->format));
        records.push_back(std::move(*record));
    }
    sortAreaFormatRecords(records);
    return records;
}

void paint(const AreaFormatRecord& record, excel::TableFormatGrid& grid, const excel::StripeSizes& sizes, bool hasTotalsRow,
           ITabraDocument& document)
{
    switch (record.kind) {
    case AreaFormatKind::WholeTable:
        return excel::applyWholeTable(record, grid, document);
    case AreaFormatKind::ColumnStripe:
        return excel::applyColumnStripes(record, grid, sizes, document, hasTotalsRow);
    case AreaFormatKind::RowStripe:
        return excel::applyRowStripes(record, grid, sizes, document, hasTotalsRow);
    case AreaFormatKind::FirstLastColumn:
        return excel::applyFirstLastColumn(record, grid, document);
    case AreaFormatKind::HeaderTotalRow:
        return excel::applyHeaderTotalRow(record, grid, document);
    case AreaFormatKind::CornerCell:
        return excel::applyCornerCells(record, grid, document);
    }
}

uint64_t cellsOf(const CellRect& rect) { return uint64_t(rect.right - rect.left + 1) * uint64_t(rect.bottom - rect.top + 1); }

// The table's range in sheet coordinates within the cells the sheet may still give to tables;
// none for a range that is none or whose corners are exchanged.
std::optional<CellRect> tableRange(std::u16string_view ref, const SheetOutcome& outcome, uint64_t budget)
{
    const CellRect rect = parseCellRange(ref);
    if (rect.left < 0 || rect.top < 0 || rect.right < rect.left || rect.bottom < rect.top) return std::nullopt;
    if (cellsOf(rect) <= budget) return rect;
    // A table over the whole sheet: only the part over the sheet's cells is painted.
    CellRect cut = rect;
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
        if (id.empty() || relationship == relationships.end()) continue;
        const std::optional<std::u16string> tablePart = relationshipPart(package, sheetPart, *relationship);
        std::optional<excel::XmlPartReader> reader = tablePart ? openPart(package, *tablePart) : std::nullopt;
        if (!reader) continue;
        const std::optional<TablePart> table = readTablePart(*reader);
        reader->finish();
        if (!table) continue;
        const std::optional<CellRect> range = tableRange(table->ref, outcome, budget);
        if (!range) continue;
        budget -= cellsOf(*range);

        const ResolvedStyle style = resolveStyle(workbook, table->styleInfo.name);
        const std::vector<AreaFormatRecord> records = recordsOf(style, *table, workbook);
        const excel::StripeSizes sizes = style.style ? excel::parseStripeSize(*style.style) : excel::StripeSizes();
        excel::TableFormatGrid grid(static_cast<uint32_t>(range->right - range->left + 1),
                                    static_cast<uint32_t>(range->bottom - range->top + 1));
        for (const AreaFormatRecord& record : records) paint(record, grid, sizes, table->hasTotalsRow, document);
        const excel::TableArea area{uint32_t(rowOffset + range->top), uint32_t(rowOffset + range->bottom), uint32_t(range->left),
                                    uint32_t(range->right)};
        grid.applyToDocument(area, document);

        outcome.empty = false;
        outcome.lastRow = std::max(outcome.lastRow, range->bottom);
        outcome.maxColumn = std::max(outcome.maxColumn, range->right);
    }
}

}  // namespace tabra::xlsx
