/*
 * Turns a resolved table style into cell formats on the document's cells. recordsOf keeps the
 * elements that the table's options let through, builds a cell format for each from its
 * differential format and sorts them; paint then sends each record to the painter of its kind. All
 * of them draw on one shared grid, where a later record overrides an earlier one, and the grid is
 * merged into the document once at the end.
 */
#include "model/excel/TableStylePainter.h"

#include <optional>

#include "model/excel/AreaFormatRecord.h"
#include "model/excel/DifferentialCellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

namespace {

// Whether the table's options let the record paint.
bool shown(const AreaFormatRecord& record, const TableStyleOptions& options)
{
    switch (record.kind) {
    case AreaFormatKind::WholeTable:
        return true;
    case AreaFormatKind::ColumnStripe:
        return options.showColumnStripes;
    case AreaFormatKind::RowStripe:
        return options.showRowStripes;
    case AreaFormatKind::FirstLastColumn:
        return record.argument == 1 ? options.showFirstColumn : options.showLastColumn;
    case AreaFormatKind::HeaderTotalRow:
        // The header row is painted whatever the options say. The totals element needs a totals
        // row, since its painter takes the grid's last row, which would otherwise be a row of
        // data.
        return record.argument == 1 || options.hasTotalsRow;
    case AreaFormatKind::CornerCell: {
        const bool header = record.argument >= 2, first = record.argument == 0 || record.argument == 2;
        // A corner shows only when both its row and its column do: argument 3, the top right one,
        // needs showLastColumn, and argument 0 needs a totals row and showFirstColumn.
        return (header || options.hasTotalsRow) && (first ? options.showFirstColumn : options.showLastColumn);
    }
    }
    return false;
}

// Which lines of the differential format take the inner edges of the element's cells.
InnerLines innerLinesOf(AreaFormatKind kind)
{
    // These pairs go with the edge flags the painters pass: whole table and stripes vary the lines
    // on both axes, a first or last column only from row to row, a header or totals row only from
    // column to column.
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

// The records of the style's elements that the table shows, in painting order.
std::vector<AreaFormatRecord> recordsOf(const ResolvedTableStyle& resolved, const TableStyleOptions& options,
                                        const WorkbookColors& colors, ITabraDocument& document)
{
    std::vector<AreaFormatRecord> records;
    // Only the style pointer is tested, so a style that is set must come with its formats, which
    // are read below.
    if (!resolved.style) return records;
    for (const TableStyleElement& element : resolved.style->elements) {
        std::optional<AreaFormatRecord> record = areaFormatRecordForElement(element.type);
        // The order of the tests matters: record and dxfId are dereferenced only once known to
        // hold a value, and the id must be below the number of formats.
        if (!record || !element.dxfId || *element.dxfId >= resolved.formats->size() || !shown(*record, options)) continue;
        record->format = differentialCellFormat((*resolved.formats)[*element.dxfId], innerLinesOf(record->kind), colors, document);
        record->formatIndex = static_cast<uint32_t>(document.addFormat(record->format));
        records.push_back(std::move(*record));
    }
    // Elements arrive in the style's own order; painting them unsorted would let a general element
    // cover a more specific one.
    sortAreaFormatRecords(records);
    return records;
}

void paint(const AreaFormatRecord& record, TableFormatGrid& grid, const StripeSizes& sizes, bool hasTotalsRow,
           ITabraDocument& document)
{
    switch (record.kind) {
    case AreaFormatKind::WholeTable:
        return applyWholeTable(record, grid, document);
    case AreaFormatKind::ColumnStripe:
        return applyColumnStripes(record, grid, sizes, document, hasTotalsRow);
    case AreaFormatKind::RowStripe:
        return applyRowStripes(record, grid, sizes, document, hasTotalsRow);
    case AreaFormatKind::FirstLastColumn:
        return applyFirstLastColumn(record, grid, document);
    case AreaFormatKind::HeaderTotalRow:
        return applyHeaderTotalRow(record, grid, document);
    case AreaFormatKind::CornerCell:
        return applyCornerCells(record, grid, document);
    }
}

}  // namespace

void paintTableStyle(const ResolvedTableStyle& style, const TableStyleOptions& options, const TableArea& area,
                     const WorkbookColors& colors, ITabraDocument& document)
{
    const std::vector<AreaFormatRecord> records = recordsOf(style, options, colors, document);
    const StripeSizes sizes = style.style ? parseStripeSize(*style.style) : StripeSizes();
    // The bounds are inclusive, hence the + 1, and the cut part counts too: rows 0 to 7 with
    // rowsCut 2 make a grid of 10 rows, whose header falls on a cut row. A size beyond the grid's
    // limit throws here, before any cell is changed.
    TableFormatGrid grid(area.lastColumn - area.firstColumn + 1 + area.columnsCut, area.lastRow - area.firstRow + 1 + area.rowsCut);
    for (const AreaFormatRecord& record : records) paint(record, grid, sizes, options.hasTotalsRow, document);
    grid.applyToDocument(area, document);
}

}  // namespace tabra::excel
