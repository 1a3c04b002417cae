#include "export/ods/spans/CellSpans.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "core/Narrow.h"
#include "core/Settings.h"
#include "export/ods/sheet/SheetData.h"
#include "model/common/IndexedWorkers.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowRangesApart.h"
#include "model/sheet/RowStorage.h"

namespace tabra::ods {

namespace {

constexpr uint32_t kFillParameter = 1;
// Rows a worker collects in one go.
constexpr int32_t kRowsPerRange = 2048;

bool sideLine(ITabraDocument& document, const CellFormat& format, int property)
{
    uint32_t index = 0;
    if (!format.getProperty(property, index)) return false;
    return document.getLine(static_cast<int32_t>(index)).type != 0;
}

// A cell has content when its record holds text, or its own format says it holds a value or is
// filled from a parameter.
bool hasContent(ITabraDocument& document, const CellVector* cells, int32_t column)
{
    const CellRecord* record = cells ? cells->find(column) : nullptr;
    if (!record) return false;
    if (record->properties.hasProperty(ContentRecord::kText)) return true;
    const CellFormat* format = document.getFormat(record->properties.getFormatIndex());
    if (!format) return false;
    uint32_t value = 0;
    if (format->getProperty(kPropContainsValue, value) && value != 0) return true;
    return format->getProperty(kPropFillType, value) && value == kFillParameter;
}

bool agreeOnEdges(ITabraDocument& document, const CellFormat& a, const CellFormat& b)
{
    const uint64_t agreed = document.compareCellFormat(a, b);
    constexpr uint64_t needed = (uint64_t{1} << kPropTopBorder) | (uint64_t{1} << kPropBottomBorder) | (uint64_t{1} << kPropBackColor);
    return (agreed & needed) == needed;
}

bool isSingleCell(ITabraDocument& document, int32_t row, int32_t column)
{
    core::Rect area;
    document.getCellSpanArea(area, row, column);
    return area.left == area.right && area.top == area.bottom;
}

// Text placement other than 0 keeps the text in its cell.
bool keepsTextInCell(const CellFormat& format)
{
    uint32_t placement = 0;
    return (format.getProperty(kPropTextPlacement, placement) && placement != 0) ||
           !format.hasProperty(kPropHorizontalAlignment);
}

CellFormat effectiveFormat(ITabraDocument& document, int32_t row, int32_t column)
{
    CellFormat format;
    document.getEffectiveCellFormat(row, column, format, true, false);
    return format;
}

int32_t columnCountOf(ITabraDocument& document, int32_t row)
{
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(row);
    return set ? std::max(set->getColumnCount(), 0) : 0;
}

// The marked part of the sheet: its used rows, and one column beyond the widest row.
struct SpanExtent {
    int32_t rowCount = 0;
    int32_t columnCount = 0;
};

struct SpanRow {
    ITabraDocument& document;
    SheetGridRecord& grid;
    int32_t row;
    int32_t count;
    const CellVector* cells;
    SpanExtent extent;
};

void add(const SpanRow& at, const CellSpan& span) { addSpan(span, at.grid, at.extent.rowCount, at.extent.columnCount); }

// An empty cell that text from the right may run into; answers the last column looked at.
int32_t scanLeftwardText(const SpanRow& at, int32_t column, const CellFormat& format)
{
    ITabraDocument& document = at.document;
    const int32_t row = at.row;
    int32_t k = column + 1;
    CellFormat source;
    for (;; ++k) {
        if (k >= at.count || findSpan(at.grid, row, k) != -1 || !isSingleCell(document, row, k)) return k;
        source = effectiveFormat(document, row, k);
        if (hasLeftBorderLine(document, source) || !agreeOnEdges(document, format, source)) return k;
        if (hasContent(document, at.cells, k)) break;
        if (hasRightBorderLine(document, source)) return k;
    }
    if (keepsTextInCell(source)) return k;
    const uint32_t alignment = source.horizontalAlignment();
    int32_t end = k;
    if (alignment == kAlignCenter) {
        if (!hasRightBorderLine(document, source))
            end = extendOverflowRight(document, at.grid, k, at.count, row, at.cells, source);
    } else if (alignment != kAlignRight) {
        return k;
    }
    add(at, {column, row, end, row, k, row});
    return k;
}

// The spans of rows [range.first, range.end) into the grid, row by row in the order found.
void collectRangeSpans(ITabraDocument& document, SheetGridRecord& grid, RowRange range, SpanExtent extent)
{
    for (int32_t row = range.first; row < range.end; ++row) {
        CellVector* cells = nullptr;
        if (!document.getRowCells(row, cells)) cells = nullptr;
        const SpanRow at{document, grid, row, columnCountOf(document, row), cells, extent};
        for (int32_t column = 0; column < at.count; ++column) {
            if (findSpan(grid, row, column) != -1) continue;
            core::Rect area;
            document.getCellSpanArea(area, row, column);
            if (area.left != area.right || area.top != area.bottom) {
                add(at, {area.left, area.top, area.right, area.bottom, column, row});
                continue;
            }
            if (!cells) continue;
            const CellFormat format = effectiveFormat(document, row, column);
            if (hasContent(document, cells, column)) {
                const uint32_t alignment = format.horizontalAlignment();
                if (keepsTextInCell(format) || (alignment != kAlignLeft && alignment != kAlignCenter) ||
                    hasRightBorderLine(document, format))
                    continue;
                const int32_t end = extendOverflowRight(document, grid, column, at.count, row, cells, format);
                if (end != column) add(at, {column, row, end, row, column, row});
                continue;
            }
            if (hasRightBorderLine(document, format)) continue;
            // The empty cells up to the scan's end would each scan to the same end with the same
            // outcome: they agree with this one on what the scan compares.
            const int32_t last = scanLeftwardText(at, column, format);
            column = std::max(column, last - 1);
        }
    }
}

// The spans a later range found, after those of the ranges before it. The ranges' rows are
// apart, so their marks are too.
void appendRangeSpans(SheetGridRecord& grid, const SheetGridRecord& part)
{
    const auto offset = core::narrow<int32_t>(grid.spans.size());
    grid.spans.insert(grid.spans.end(), part.spans.begin(), part.spans.end());
    for (const auto& [row, columns] : part.spanMap) {
        std::map<int32_t, int32_t>& marked = grid.spanMap[row];
        for (const auto& [column, index] : columns) marked[column] = index + offset;
    }
}

// Every range but the first on worker threads, each into a grid of its own, taken in row order.
void collectSpansOnWorkers(ITabraDocument& document, SheetGridRecord& grid, const std::vector<RowRange>& ranges,
                           SpanExtent extent, size_t threads)
{
    std::vector<SheetGridRecord> parts(ranges.size());
    runIndexedOnWorkers(1, ranges.size(), threads,
                        [&](size_t r) { collectRangeSpans(document, parts[r], ranges[r], extent); });
    for (size_t r = 1; r < ranges.size(); ++r) appendRangeSpans(grid, parts[r]);
}

}  // namespace

void addSpan(const CellSpan& span, SheetGridRecord& grid, int32_t rowCount, int32_t columnCount)
{
    grid.spans.push_back(span);
    const auto index = core::narrow<int32_t>(grid.spans.size() - 1);
    const int32_t firstRow = std::max(span.firstRow, 0);
    const int32_t lastRow = std::min(span.lastRow, rowCount - 1);
    const int32_t firstColumn = std::max(span.firstColumn, 0);
    const int32_t lastColumn = std::min(span.lastColumn, columnCount - 1);
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        std::map<int32_t, int32_t>& columns = grid.spanMap[row];
        for (int32_t column = firstColumn; column <= lastColumn; ++column) columns[column] = index;
    }
}

int32_t findSpan(const SheetGridRecord& grid, int32_t row, int32_t column)
{
    const auto inRow = grid.spanMap.find(row);
    if (inRow == grid.spanMap.end()) return -1;
    const auto found = inRow->second.find(column);
    return found == inRow->second.end() ? -1 : found->second;
}

void collectSpans(SheetData& sheet)
{
    if (!sheet.document) return;
    ITabraDocument& document = *sheet.document;
    SpanExtent extent;
    extent.rowCount = std::max(document.getUsedRowCount(), 0);
    // One column beyond the widest row: text may run past a row's last column.
    for (int32_t row = 0; row < extent.rowCount; ++row)
        extent.columnCount = std::max(extent.columnCount, columnCountOf(document, row));
    if (extent.columnCount != std::numeric_limits<int32_t>::max()) ++extent.columnCount;

    const int32_t threads = core::settings().effectiveLayoutThreads();
    if (threads <= 1 || extent.rowCount < 2 * kRowsPerRange || document.hasDistributedKey()) {
        collectRangeSpans(document, sheet.grid, {0, extent.rowCount}, extent);
        return;
    }
    // Spans depend only on the rows of their merged band. The first range is collected here: it
    // fills the lazy caches of the document, which the workers then only read.
    const std::vector<RowRange> ranges = rowRangesApart(document, extent.rowCount, kRowsPerRange);
    collectRangeSpans(document, sheet.grid, ranges.front(), extent);
    if (ranges.size() > 1)
        collectSpansOnWorkers(document, sheet.grid, ranges, extent,
                              std::min(static_cast<size_t>(threads), ranges.size() - 1));
}

int32_t extendOverflowRight(ITabraDocument& document, const SheetGridRecord& grid, int32_t column, int32_t count,
                            int32_t row, const CellVector* cells, const CellFormat& format)
{
    int32_t last = column;
    for (int64_t j = int64_t{column} + 1; j <= count; ++j) {
        const auto k = static_cast<int32_t>(j);
        if (findSpan(grid, row, k) != -1 || !isSingleCell(document, row, k)) break;
        const CellFormat neighbour = effectiveFormat(document, row, k);
        if (hasLeftBorderLine(document, neighbour) || !agreeOnEdges(document, format, neighbour)) break;
        if (hasContent(document, cells, k)) break;
        last = k;
        if (hasRightBorderLine(document, neighbour)) break;
    }
    return last;
}

bool hasLeftBorderLine(ITabraDocument& document, const CellFormat& format)
{
    return sideLine(document, format, kPropLeftBorder);
}

bool hasRightBorderLine(ITabraDocument& document, const CellFormat& format)
{
    return sideLine(document, format, kPropRightBorder);
}

}  // namespace tabra::ods
