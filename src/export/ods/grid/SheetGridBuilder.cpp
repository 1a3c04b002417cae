#include "export/ods/grid/SheetGridBuilder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "core/Narrow.h"
#include "export/ods/grid/CellPictureDrawings.h"
#include "export/ods/sheet/SheetData.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {

// Cell pictures become drawings above this compatibility version.
constexpr int32_t kCellPictureVersion = 80307;

// The page flags a column's format carries in its height property.
constexpr uint32_t kPageTop = 1;
constexpr uint32_t kPageBottom = 4;

// A column's width on the grid. A hidden column, of width 0, repeats the edge before it: it
// becomes a grid column of its own, of width 0, and the edges after it stay where the widths put
// them, as do those of the other column sets.
int32_t columnWidthOf(ITabraDocument& document, int32_t row, int32_t column)
{
    return std::max(document.getColumnWidthOfRow(row, column), 0);
}

int32_t columnCountOf(ITabraDocument& document, int32_t row)
{
    return static_cast<int32_t>(std::min<uint32_t>(document.getColumnCountOfRow(row), std::numeric_limits<int32_t>::max()));
}

bool isHiddenRow(ITabraDocument& document, int32_t row)
{
    CellFormat format;
    uint32_t hidden = 0;
    return document.getRowFormat(row, format).getProperty(kPropHidden, hidden) && hidden != 0;
}

// Row edges, column edges and column page breaks of the document's rows. An edge where one row
// ends several columns (hidden ones after a visible one) is there as many times.
void collectEdges(SheetData& sheet, int32_t rowCount)
{
    ITabraDocument& document = *sheet.document;
    SheetGridRecord& grid = sheet.grid;
    std::map<int32_t, size_t> columnEdges;  // edge -> the most columns of one row ending there
    int64_t y = 0;
    for (int32_t row = 0; row < rowCount; ++row) {
        y += sheet.layouter->rowHeight(row);
        const int32_t bottom = core::saturate<int32_t>(y);
        // A hidden row, of height 0, repeats the edge before it: it becomes a grid row of its own.
        if (isHiddenRow(document, row) || grid.rowEdges.empty() || grid.rowEdges.back() != bottom)
            grid.rowEdges.push_back(bottom);
        int64_t x = 0;
        size_t ending = 0;
        const int32_t columns = columnCountOf(document, row);
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t width = columnWidthOf(document, row, column);
            const int32_t left = core::saturate<int32_t>(x);
            x += width;
            const int32_t right = core::saturate<int32_t>(x);
            ending = column > 0 && right == left ? ending + 1 : 1;
            size_t& most = columnEdges[right];
            most = std::max(most, ending);
            CellFormat format;
            document.getColumnFormatOfRow(row, column, format);
            uint32_t flags = 0;
            if (!format.getProperty(kPropHeight, flags)) continue;
            if (flags & kPageBottom) sheet.columnPageBreaks[right] = true;
            if (flags & kPageTop) sheet.columnPageBreaks[left] = true;
        }
    }
    grid.columnEdges.clear();
    for (const auto& [edge, count] : columnEdges) grid.columnEdges.insert(grid.columnEdges.end(), count, edge);
}

// For each cell, the grid columns whose right edges lie inside it, its own right edge excluded;
// kept for the rows that have any (for the others every cell covers one grid column).
void countExtraGridColumns(SheetData& sheet, int32_t rowCount)
{
    ITabraDocument& document = *sheet.document;
    const std::vector<int32_t>& edges = sheet.grid.columnEdges;
    std::vector<int64_t> counts;
    for (int32_t row = 0; row < rowCount; ++row) {
        const int32_t columns = columnCountOf(document, row);
        counts.assign(static_cast<size_t>(columns), 0);
        int64_t x = 0;
        size_t j = 0;
        for (int32_t column = 0; column < columns; ++column) {
            x += columnWidthOf(document, row, column);
            const int32_t right = core::saturate<int32_t>(x);
            while (j < edges.size()) {
                if (edges[j++] >= right) break;
                ++counts[static_cast<size_t>(column)];
            }
        }
        if (std::any_of(counts.begin(), counts.end(), [](int64_t count) { return count != 0; }))
            sheet.grid.extraGridColumns[row] = counts;
    }
}

// For each row, the row edges inside it, its own bottom excluded; and the grid row each row
// starts at.
void countExtraGridRows(SheetData& sheet, int32_t rowCount)
{
    SheetGridRecord& grid = sheet.grid;
    const std::vector<int32_t>& edges = grid.rowEdges;
    grid.extraGridRows.assign(static_cast<size_t>(rowCount), 0);
    grid.firstGridRows.assign(static_cast<size_t>(rowCount) + 1, 0);
    int64_t y = 0;
    size_t i = 0;
    for (int32_t row = 0; row < rowCount; ++row) {
        y += sheet.layouter->rowHeight(row);
        const int32_t bottom = core::saturate<int32_t>(y);
        int64_t& count = grid.extraGridRows[static_cast<size_t>(row)];
        while (i < edges.size()) {
            if (edges[i++] >= bottom) break;
            ++count;
        }
        grid.firstGridRows[static_cast<size_t>(row) + 1] = grid.firstGridRows[static_cast<size_t>(row)] + 1 + count;
    }
}

int64_t edgeIndex(const std::vector<int32_t>& edges, int64_t value)
{
    return std::find(edges.begin(), edges.end(), value) - edges.begin();
}

}  // namespace

int64_t firstGridColumn(const SheetGridRecord& grid, int32_t row, int32_t column)
{
    if (column <= 0) return 0;
    int64_t g = column;
    const auto found = grid.extraGridColumns.find(row);
    if (found == grid.extraGridColumns.end()) return g;
    const std::vector<int64_t>& counts = found->second;
    const size_t before = std::min(counts.size(), static_cast<size_t>(column));
    for (size_t k = 0; k < before; ++k) g += counts[k];
    return g;
}

int64_t firstGridRow(const SheetGridRecord& grid, int32_t row)
{
    if (row <= 0) return row;
    const auto rows = static_cast<int64_t>(grid.extraGridRows.size());
    if (row <= rows) return grid.firstGridRows[static_cast<size_t>(row)];
    return grid.firstGridRows.back() + (row - rows);
}

namespace {

// The picture edges, from positions to grid columns (rows) counted from the cell's first.
void resolveTextSplits(SheetGridRecord& grid)
{
    for (auto& [cell, value] : grid.textSplitColumns)
        value =
            core::narrow<int32_t>(edgeIndex(grid.columnEdges, value) - firstGridColumn(grid, cell.first, cell.second));
    for (auto& [cell, value] : grid.textSplitRows)
        value = core::narrow<int32_t>(edgeIndex(grid.rowEdges, value) - firstGridRow(grid, cell.first));
}

void appendGridColumns(SheetData& sheet)
{
    const std::vector<int32_t>& edges = sheet.grid.columnEdges;
    if (edges.empty()) return;
    sheet.gridColumns.reserve(edges.size() + 1);
    sheet.gridColumns.emplace_back(0, edges.front());
    for (size_t i = 1; i < edges.size(); ++i) sheet.gridColumns.emplace_back(edges[i - 1], edges[i]);
    sheet.gridColumns.emplace_back(edges.back(), core::saturate<int32_t>(int64_t{edges.back()} + 1));
}

void appendGridRows(SheetData& sheet, int32_t rowCount)
{
    const SheetGridRecord& grid = sheet.grid;
    const std::vector<int32_t>& edges = grid.rowEdges;
    size_t cursor = 0;
    sheet.gridRows.reserve(edges.size() + 1);
    for (int32_t row = 0; row < rowCount && cursor < edges.size(); ++row) {
        for (int64_t n = 0; n <= grid.extraGridRows[static_cast<size_t>(row)] && cursor < edges.size(); ++n, ++cursor) {
            const int32_t top = cursor == 0 ? 0 : edges[cursor - 1];
            sheet.gridRows.push_back({top, edges[cursor]});
        }
    }
    if (sheet.gridRows.empty()) return;
    GridRow last = sheet.gridRows.back();
    last.top = last.bottom;
    last.bottom = core::saturate<int32_t>(int64_t{last.top} + 1);
    sheet.gridRows.push_back(std::move(last));
}

// The grid cell holding the point offset units from the start of grid cell first, first held
// inside the grid; startOf(g) is the left (top) of grid cell g of count.
template <typename StartOf>
void locate(int64_t count, StartOf startOf, int64_t first, int32_t& index, int32_t& offset)
{
    if (count == 0) {
        index = 0;
        return;
    }
    int64_t g = std::clamp<int64_t>(first, 0, count - 1);
    const int64_t point = int64_t{startOf(g)} + offset;
    while (g < count && startOf(g) <= point) ++g;
    // A point before the sheet's first grid cell stays in it, with a negative offset.
    g = std::max<int64_t>(g, 1);
    index = core::narrow<int32_t>(g - 1);
    offset = core::saturate<int32_t>(point - startOf(g - 1));
}

}  // namespace

void buildSheetGrid(SheetData& sheet)
{
    if (!sheet.document || !sheet.layouter) return;
    const int32_t rowCount = std::max(sheet.document->getUsedRowCount(), 0);
    // The row edges take every row's height: tall sheets have them measured on worker threads.
    measureRowHeightsAhead(*sheet.layouter, rowCount);
    collectEdges(sheet, rowCount);
    sheet.columnEdgeCount = static_cast<int64_t>(sheet.grid.columnEdges.size());
    if (getCompatibilityVersion() > kCellPictureVersion) convertCellPicturesAndTexts(sheet, rowCount);
    sheet.columnEdgeCount = static_cast<int64_t>(sheet.grid.columnEdges.size());
    countExtraGridColumns(sheet, rowCount);
    countExtraGridRows(sheet, rowCount);
    resolveTextSplits(sheet.grid);
    appendGridColumns(sheet);
    appendGridRows(sheet, rowCount);
}

void toGridColumn(const SheetData& sheet, int32_t row, int32_t& column, int32_t& offset)
{
    const std::vector<GridInterval>& columns = sheet.gridColumns;
    locate(static_cast<int64_t>(columns.size()), [&](int64_t g) { return columns[static_cast<size_t>(g)].first; },
           firstGridColumn(sheet.grid, row, column), column, offset);
}

void toGridRow(const SheetData& sheet, int32_t& row, int32_t& offset)
{
    const std::vector<GridRow>& rows = sheet.gridRows;
    locate(static_cast<int64_t>(rows.size()), [&](int64_t g) { return rows[static_cast<size_t>(g)].top; },
           firstGridRow(sheet.grid, row), row, offset);
}

}  // namespace tabra::ods
