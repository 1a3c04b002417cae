/*
 * Converts the document's print area and repeated rows and columns into ranges of grid lines. One
 * document line may cover several grid lines, so each span goes through the boundary lists of the
 * built SheetGrid: rows through one list, columns through the list of the column set they count
 * in. Spans come back as inclusive pairs or as nothing, and an area exists only when both its row
 * span and its column span do. The grid must therefore be built before any of this is called.
 */
#include "export/excel/workbook/XlsPrintRanges.h"

#include <algorithm>

#include "export/excel/grid/SheetGrid.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The grid line of a document line: its entry, or beyond the last entry one grid line per line.
int64_t gridLine(const SheetGrid::Boundaries& lines, int64_t line)
{
    // With no boundaries the result is 0 for any line, which makes gridSpan find an end before its
    // begin and report no span.
    if (lines.empty() || line < 0) return 0;
    const auto last = static_cast<int64_t>(lines.size()) - 1;
    if (line <= last) return lines[static_cast<size_t>(line)];
    return int64_t{lines.back()} + (line - last);
}

// The grid lines between document lines first and last (inclusive); none when the span is empty
// or starts beyond the sheet's limit.
std::optional<std::pair<uint32_t, uint32_t>> gridSpan(const SheetGrid::Boundaries& lines, int64_t first, int64_t last,
                                                      uint32_t limit)
{
    first = std::max<int64_t>(first, 0);
    if (last < first) return std::nullopt;
    const int64_t begin = gridLine(lines, first);
    const int64_t end = gridLine(lines, last + 1) - 1;
    // Tested in 64 bits before the casts below; a line that takes up no grid line has its end
    // before its begin and is left out too.
    if (begin > limit || end < begin) return std::nullopt;
    return std::make_pair(static_cast<uint32_t>(begin), static_cast<uint32_t>(std::min<int64_t>(end, limit)));
}

const SheetGrid::Boundaries& columnLinesOf(ITabraDocument& document, const SheetGrid& grid, const ColumnSet* set)
{
    if (set) {
        const SheetGrid::Boundaries& lines = grid.columnBoundariesOf(set);
        // An empty list would turn every span in this set into none, so the default set's
        // boundaries are used instead.
        if (!lines.empty()) return lines;
    }
    return grid.columnBoundariesOf(document.getDefaultColumnSet().get());
}

std::optional<XlsGridArea> areaOf(std::optional<std::pair<uint32_t, uint32_t>> rows,
                                  std::optional<std::pair<uint32_t, uint32_t>> columns)
{
    if (!rows || !columns) return std::nullopt;
    return XlsGridArea{rows->first, rows->second, columns->first, columns->second};
}

std::optional<std::pair<uint32_t, uint32_t>> allRows(const SheetLimits& limits) { return std::make_pair(0u, limits.lastRow()); }
std::optional<std::pair<uint32_t, uint32_t>> allColumns(const SheetLimits& limits) { return std::make_pair(0u, limits.lastColumn()); }

}  // namespace

std::optional<XlsGridArea> gridAreaOf(ITabraDocument& document, const SheetGrid& grid, const AreaRef& area, const SheetLimits& limits)
{
    const uint32_t lastRow = limits.lastRow();
    const uint32_t lastColumn = limits.lastColumn();
    const core::Rect bounds = area.normalizedRect();
    const SheetGrid::Boundaries& rows = grid.rowBottoms();
    switch (area.kind()) {
    // Under the XLS limits document rows become an area over columns 0 to 255.
    case AreaKind::Rows: return areaOf(gridSpan(rows, bounds.top, bounds.bottom, lastRow), allColumns(limits));
    case AreaKind::Columns: {
        const SheetGrid::Boundaries& columns = columnLinesOf(document, grid, ColumnSet::from(area.getOwner().get()).get());
        return areaOf(allRows(limits), gridSpan(columns, bounds.left, bounds.right, lastColumn));
    }
    case AreaKind::Rectangle: {
        const SheetGrid::Boundaries& columns = columnLinesOf(document, grid, ColumnSet::from(area.getOwner().get()).get());
        return areaOf(gridSpan(rows, bounds.top, bounds.bottom, lastRow),
                      gridSpan(columns, bounds.left, bounds.right, lastColumn));
    }
    // A table area has no range, so the sheet gets no print area name.
    case AreaKind::Table: break;
    }
    return std::nullopt;
}

XlsPrintRanges printRangesOf(ITabraDocument& document, const SheetGrid& grid, const SheetLimits& limits)
{
    XlsPrintRanges ranges;
    AreaRef printArea;
    document.getPrintArea(printArea);
    ranges.area = gridAreaOf(document, grid, printArea, limits);
    // The repeated lines run from begin to before end.
    const int32_t rowsBegin = document.getRepeatRowsBegin();
    const int32_t rowsEnd = document.getRepeatRowsEnd();
    if (rowsBegin != rowsEnd)
        ranges.titleRows = areaOf(gridSpan(grid.rowBottoms(), rowsBegin, int64_t{rowsEnd} - 1, limits.lastRow()), allColumns(limits));
    const int32_t columnsBegin = document.getRepeatColumnsBegin();
    const int32_t columnsEnd = document.getRepeatColumnsEnd();
    if (columnsBegin != columnsEnd) {
        // Held here so that the set stays alive while its raw pointer is used for the lookup.
        const core::ComPtr<ColumnSet> set = document.getRepeatColumnsColumnSet();
        const SheetGrid::Boundaries& columns = columnLinesOf(document, grid, set.get());
        ranges.titleColumns = areaOf(allRows(limits), gridSpan(columns, columnsBegin, int64_t{columnsEnd} - 1, limits.lastColumn()));
    }
    return ranges;
}

}  // namespace tabra
