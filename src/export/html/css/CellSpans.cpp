/*
 * Finds which cells are covered by the content of another and registers these spans in a map. A
 * span comes from a merged area, from a run of cells aligned across selected columns or, in the
 * table layout only, from text overflowing into blank neighbours. registerRowSpans is the entry;
 * it walks the rows in one pass, or splits a tall sheet into ranges, fills a map per range on
 * workers and joins them in row order. The map is result and memory at once: positions already
 * covered are skipped, and the overflow search asks it before working out a span anew. Rows are
 * therefore walked from left to right. Column and row bounds of a span are inclusive.
 */
#include "export/html/css/CellSpans.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/Settings.h"
#include "export/html/css/LineBorder.h"
#include "model/common/IndexedWorkers.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowRangesApart.h"
#include "model/sheet/RowStorage.h"

namespace tabra::html {

namespace {

constexpr uint32_t kAlignLeftCode = 0;
constexpr uint32_t kAlignRightCode = 2;
constexpr uint32_t kAlignCenterCode = 6;
constexpr uint32_t kPictureFill = 1;
// The rows of a range the spans are registered in on a worker thread; a sheet of fewer than two
// ranges is walked on the caller alone.
constexpr int32_t kRowsPerRange = 2048;
// The properties a text overflows across only while they stay the same.
constexpr uint64_t kOverflowKeeps =
    propertyBit(kPropTopBorder) | propertyBit(kPropBottomBorder) | propertyBit(kPropBackColor);

// A missing property and a stored 0 both count as not set.
bool isSet(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

}  // namespace

// One cell as the span rules read it.
struct CellSpans::Cell {
    bool exists = false;
    bool hasText = false;
    // The cell's own format; null without the cell.
    const CellFormat* own = nullptr;
    // Default, column, row and cell formats laid over each other, alignment resolved.
    CellFormat effective;

    // Text or a value can own a run of selected columns. hasContent also counts pictures, which
    // stop an overflowing text but don't end such a run.
    bool textOrValue() const { return hasText || isSet(effective, kPropContainsValue); }
    bool hasContent() const
    {
        return textOrValue() || effective.propertyOr(kPropFillType, 0) == kPictureFill ||
               effective.hasProperty(kPropPicIndex);
    }
    bool bySelectedColumns() const { return isSet(effective, kPropBySelectedColumns); }
};

CellSpans::CellSpans(ITabraDocument& document, const CellSpanOptions& options, CellSpanMap& map)
    : document_(document), options_(options), map_(map)
{
}

CellSpans::Cell CellSpans::readCell(int32_t row, int32_t column)
{
    Cell cell;
    FormatPairView view;
    if (document_.findCell(row, column, view)) {
        cell.exists = true;
        // A cell can be found without a first record; it then exists, but has no text and no
        // format of its own.
        if (const ContentRecord* content = view.first()) {
            cell.hasText = content->hasProperty(ContentRecord::kText);
            cell.own = document_.getFormat(content->getFormatIndex());
        }
    }
    // Read even where no cell exists, since column and row formats apply to empty positions too.
    document_.getEffectiveCellFormat(row, column, cell.effective, true, false);
    return cell;
}

// The property holds the index of a line in the document, not the line itself. A line of type 0
// counts as no border, and out is left untouched whenever the answer is false.
bool CellSpans::sideLine(const CellFormat& format, int property, core::Y4Border* out)
{
    uint32_t index = 0;
    if (!format.getProperty(property, index)) return false;
    const core::Y4Border border = lineBorder(document_.getLine(static_cast<int32_t>(index)));
    if (border.type == 0) return false;
    if (out) *out = border;
    return true;
}

bool CellSpans::gridLine(bool grid, core::Y4Border* out) const
{
    if (options_.mode != kWebClientLayout || !grid || !options_.showGridLines) return false;
    if (out) *out = gridBorder();
    return true;
}

bool CellSpans::hasVisibleLeftBorder(const CellFormat& format, core::Y4Border* out)
{
    return sideLine(format, kPropLeftBorder, out);
}

bool CellSpans::hasVisibleTopBorder(const CellFormat& format, core::Y4Border* out)
{
    return sideLine(format, kPropTopBorder, out);
}

bool CellSpans::hasVisibleRightBorder(const CellFormat& format, core::Y4Border* out, bool grid)
{
    // The cell's own line comes first; the grid line is tried, and handed out, only when there is
    // none.
    return sideLine(format, kPropRightBorder, out) || gridLine(grid, out);
}

bool CellSpans::hasVisibleBottomBorder(const CellFormat& format, core::Y4Border* out, bool grid)
{
    return sideLine(format, kPropBottomBorder, out) || gridLine(grid, out);
}

std::optional<CellSpan> CellSpans::cellSpan(int32_t row, int32_t column)
{
    if (row < 0 || column < 0) return std::nullopt;
    core::Rect merged;
    // A merged area wins over selected columns and is owned by its top left cell, whichever of its
    // cells was asked for.
    if (document_.findMergedAreaAtCell(row, column, merged))
        return CellSpan{merged.left, merged.top, merged.right, merged.bottom, merged.left, merged.top};
    Cell cell;
    FormatPairView view;
    if (document_.findCell(row, column, view) && view.first()) cell.hasText = view.first()->hasProperty(ContentRecord::kText);
    document_.getEffectiveCellFormat(row, column, cell.effective, false, false);
    if (!cell.bySelectedColumns()) return CellSpan{column, row, column, row, column, row};
    return selectedColumnsRun(row, column, cell);
}

CellSpan CellSpans::selectedColumnsRun(int32_t row, int32_t column, const Cell& cell)
{
    CellSpan run{column, row, column, row, column, row};
    bool ownerHasText = cell.textOrValue();
    // Text or a left border in the cell itself fixes the start of the run, so nothing to the left
    // is read then.
    if (!ownerHasText && !hasVisibleLeftBorder(cell.effective)) {
        // To the left: where the run starts and which cell owns it.
        run.left = run.ownerColumn = 0;
        for (int32_t c = column - 1; c >= 0; --c) {
            const Cell left = readCell(row, c);
            // This neighbour is outside the run, which starts one column after it.
            if (!left.bySelectedColumns() || hasVisibleRightBorder(left.effective)) {
                run.left = run.ownerColumn = c + 1;
                break;
            }
            // The text's cell belongs to the run and owns it. Asked for column 3, with column 2
            // blank and text in column 1, the run starts at 1 and column 1 is its owner.
            if (left.textOrValue()) {
                run.left = run.ownerColumn = c;
                ownerHasText = true;
                break;
            }
            if (hasVisibleLeftBorder(left.effective)) {
                run.left = run.ownerColumn = c;
                break;
            }
            core::Rect merged;
            if (document_.findMergedAreaAtCell(row, c, merged)) {
                const Cell corner = readCell(merged.top, merged.left);
                if (hasVisibleRightBorder(corner.effective)) {
                    run.left = run.ownerColumn = c + 1;
                    break;
                }
                // Skips the rest of the area: for one over columns 2 to 4 met at column 4, c
                // becomes 2 and the loop goes on with column 1. Taking the smaller value keeps the
                // loop from ever moving right.
                c = std::min(c, merged.left);  // the loop steps on to the column before the area
                if (c <= 0) break;
                continue;
            }
            if (c == 0) break;
        }
    }
    // To the right, within the row's columns.
    const auto count = static_cast<int64_t>(document_.getColumnCountOfRow(row));
    // Counted in 64 bits, so that stepping past the largest column number can't overflow.
    for (int64_t next = int64_t(column) + 1; next < count; ++next) {
        const auto c = static_cast<int32_t>(next);
        const Cell right = readCell(row, c);
        if (right.textOrValue()) {
            // Text on the right ends the run, but a run still without text is handed to it if the
            // cell's own format aligns right. With columns 1 and 2 blank and such a text in column
            // 3, the run is 1 to 3 with owner 3. An alignment inherited from row or column doesn't
            // count, as own is read and not effective.
            if (!ownerHasText && right.own && right.own->propertyOr(kPropHorizontalAlignment, 0) == kAlignRightCode)
                run.right = run.ownerColumn = c;
            break;
        }
        if (!right.bySelectedColumns() || hasVisibleLeftBorder(right.effective)) break;
        core::Rect merged;
        const bool inMerge = document_.findMergedAreaAtCell(row, c, merged);
        // A right border closes the run after this column, whereas a left border, tested above,
        // closes it before.
        if (hasVisibleRightBorder(right.effective)) {
            run.right = inMerge ? std::max(c, merged.right) : c;
            break;
        }
        run.right = inMerge ? std::max(c, merged.right) : c;
        // Moves to the last column of a merged area, so the loop's step leaves the area.
        next = run.right;
    }
    return run;
}

bool CellSpans::isSpanned(int32_t row, int32_t column)
{
    // The map answers for what is registered already; cells further right in the row haven't been
    // walked yet, so their span is worked out here.
    if (map_.lookup(row, column) != CellSpanMap::kNoSpan) return true;
    const std::optional<CellSpan> span = cellSpan(row, column);
    return span && !span->isSingleCell();
}

// Returns the last column the text may cover, which is start itself when the first neighbour
// already stops it.
int32_t CellSpans::overflowEnd(int32_t start, int32_t columnCount, int32_t row, const CellFormat& startFormat)
{
    // The overflow may reach one column past the count unless the filler column is turned off:
    // with 5 columns the last index is 5 with it and 4 without.
    const int64_t limit = int64_t(columnCount) + (options_.noFillerColumn ? 0 : 1);
    for (int64_t next = int64_t(start) + 1; next < limit; ++next) {
        const auto c = static_cast<int32_t>(next);
        // A text stops the overflow before its cell whatever else the cell says: found without
        // the effective format.
        FormatPairView view;
        if (document_.findCell(row, c, view) && view.first() && view.first()->hasProperty(ContentRecord::kText))
            return c - 1;
        if (isSpanned(row, c)) return c - 1;
        const Cell cell = readCell(row, c);
        // A position without a cell is crossed before its formats are compared, so a column's fill
        // or border alone doesn't stop the text there.
        if (!cell.exists) continue;
        if (hasVisibleLeftBorder(cell.effective)) return c - 1;
        // A set bit means that the property is equal in both formats. All three must be set; a
        // different fill alone ends the overflow before this column.
        if ((document_.compareCellFormat(startFormat, cell.effective) & kOverflowKeeps) != kOverflowKeeps) return c - 1;
        if (cell.hasContent()) return c - 1;
        // The border stands at the far side of this cell, so the cell itself is still covered.
        if (hasVisibleRightBorder(cell.effective)) return c;
    }
    return static_cast<int32_t>(std::max<int64_t>(limit - 1, start));
}

void CellSpans::registerOverflow(int32_t row, int32_t column, int32_t columnCount)
{
    const Cell cell = readCell(row, column);
    const CellFormat& format = cell.effective;
    const bool placed = format.propertyOr(kPropTextPlacement, 0) != 0;
    if (cell.hasContent()) {
        const uint32_t alignment = format.propertyOr(kPropHorizontalAlignment, kAlignLeftCode);
        // Only left or centred text flows to the right, and a text placement other than 0, a right
        // border or a picture keeps it in its cell.
        if (placed || (alignment != kAlignLeftCode && alignment != kAlignCenterCode) ||
            hasVisibleRightBorder(format) || format.hasProperty(kPropPicIndex))
            return;
        const int32_t end = overflowEnd(column, columnCount, row, format);
        if (end > column) map_.registerAreaCells({column, row, end, row, column, row});
        return;
    }
    // From here the cell is blank. Its right border would cut off any text coming from the right.
    if (hasVisibleRightBorder(format)) return;
    // A text to the right may flow back into this cell.
    for (int64_t next = int64_t(column) + 1; next < columnCount; ++next) {
        const auto c = static_cast<int32_t>(next);
        if (isSpanned(row, c)) return;
        const Cell right = readCell(row, c);
        if (hasVisibleLeftBorder(right.effective)) return;
        if ((document_.compareCellFormat(format, right.effective) & kOverflowKeeps) != kOverflowKeeps) return;
        const bool content = right.hasContent();
        if (!content && hasVisibleRightBorder(right.effective)) return;
        // Blank cells are crossed until the first one with content, which alone decides: either it
        // flows back to this column or nothing is registered.
        if (!content) continue;
        const uint32_t alignment = right.effective.propertyOr(kPropHorizontalAlignment, kAlignLeftCode);
        if (right.effective.propertyOr(kPropTextPlacement, 0) != 0 ||
            (alignment != kAlignRightCode && alignment != kAlignCenterCode))
            return;
        // The span starts at the blank cell, but its owner is the text's cell. With columns 1 and
        // 2 blank, centred text in 3, nothing in 4 and text in 5, the span is 1 to 4 with owner 3.
        // Right-aligned text, or centred text with a right border, ends at its own column.
        int32_t end = c;
        if (alignment == kAlignCenterCode && !hasVisibleRightBorder(right.effective))
            end = overflowEnd(c, columnCount, row, right.effective);
        map_.registerAreaCells({column, row, end, row, c, row});
        return;
    }
}

void CellSpans::registerRowSpans(int32_t minimumColumnCount)
{
    const ExportArea& area = options_.area;
    if (options_.mode == kWebClientLayout && area.lastColumn == area.firstColumn) return;
    const int32_t firstRow = std::max(area.firstRow, 0);
    // endRow is inclusive and a negative one means the table's last row. The range below excludes
    // its end, hence the added 1; an empty table gives -1 here and so an empty range.
    const int32_t endRow = area.endRow >= 0 ? area.endRow : document_.getTableSize().second - 1;
    const RowRange rows{firstRow, std::max(endRow + 1, firstRow)};
    const int32_t threads = core::settings().effectiveLayoutThreads();
    // Spans registered before (the cells of drawings) may cross the ranges: then one pass.
    if (threads <= 1 || rows.end - rows.first < 2 * kRowsPerRange || document_.hasDistributedKey() ||
        !map_.spans().empty()) {
        registerSpansOfRows(rows, minimumColumnCount);
        return;
    }
    // Spans depend only on the rows of their merged band. The first range is registered here: it
    // fills the lazy caches of the document, which the workers then only read.
    std::vector<RowRange> ranges;
    for (RowRange range : rowRangesApart(document_, rows.end, kRowsPerRange)) {
        // Cuts the ranges to the exported rows. With a first row of 3000, a range ending at 2048
        // turns empty and is dropped.
        range.first = std::max(range.first, rows.first);
        if (range.first < range.end) ranges.push_back(range);
    }
    registerSpansOfRows(ranges.front(), minimumColumnCount);
    // The caller has done the first range, so more threads than remaining ranges would have no
    // work.
    if (ranges.size() > 1)
        registerRangesOnWorkers(ranges, minimumColumnCount, std::min(static_cast<size_t>(threads), ranges.size() - 1));
}

void CellSpans::registerRangesOnWorkers(const std::vector<RowRange>& ranges, int32_t minimumColumnCount, size_t threads)
{
    // Every range but the first, each into a map of its own.
    std::vector<CellSpanMap> parts(ranges.size());
    // Starts at 1, leaving the first part empty. The vector has its full size beforehand and a
    // task touches only the part of its own index, so the maps need no lock.
    runIndexedOnWorkers(1, ranges.size(), threads, [&](size_t r) {
        CellSpans(document_, options_, parts[r]).registerSpansOfRows(ranges[r], minimumColumnCount);
    });
    // The ranges' rows are apart, so their spans are too: registered again in row order, they take
    // the numbers one pass gives them.
    for (size_t r = 1; r < ranges.size(); ++r)
        for (const CellSpan& span : parts[r].spans()) map_.registerAreaCells(span);
}

void CellSpans::registerSpansOfRows(const RowRange& rows, int32_t minimumColumnCount)
{
    const bool layered = options_.mode != kTableLayout;
    for (int32_t row = rows.first; row < rows.end; ++row) {
        // Hidden rows are passed over in the layered layouts only; the table layout still
        // registers their spans.
        if (layered && document_.isRowHidden(row)) continue;
        int64_t count = document_.getColumnCountOfRow(row);
        // A negative minimum sets no lower bound; otherwise short rows are walked as if they were
        // that wide.
        if (minimumColumnCount >= 0) count = std::max<int64_t>(count, minimumColumnCount);
        CellVector* cells = nullptr;
        const bool hasCells = document_.getRowCells(row, cells) && cells && !cells->empty();
        for (int64_t c = 0; c < count; ++c) {
            const auto column = static_cast<int32_t>(c);
            // Keeps a span from being registered again from its other cells: a merged area over
            // several rows is met once more in each of them.
            if (map_.lookup(row, column) != CellSpanMap::kNoSpan) continue;
            const std::optional<CellSpan> span = cellSpan(row, column);
            if (span && !span->isSingleCell()) {
                map_.registerAreaCells(*span);
                continue;
            }
            // Runs only for a cell outside merged areas and runs, and only in a row that has
            // cells, since without them there is no text to overflow.
            if (!layered && hasCells) registerOverflow(row, column, static_cast<int32_t>(count));
        }
    }
}

}  // namespace tabra::html
