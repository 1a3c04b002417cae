// Centred text that overflows its cell: the grid lines where the overflow ends on each side, set
// while the rows are laid out, and once the grid is final the grid columns of the merged area
// that shows the text over its free neighbours.
#include <algorithm>
#include <string>

#include "core/Narrow.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/grid/SheetGridCellTexts.h"
#include "model/export/CellTextHeight.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/UnitScale.h"

namespace tabra {

namespace {

constexpr uint32_t kPlacementWrap = 3;

}  // namespace

void SheetGrid::splitCentredOverflow(int32_t row, int32_t column, const CellFormat& format)
{
    ITabraLayouter& layouter = source_.cellLayouter;
    IMeasureContext* measure = layouter.getMeasureContext();
    if (!measure) return;
    const core::Rect rect = layouter.getCellRectInView(row, column);
    std::u16string text;
    getCellDisplayText(row, column, text);
    const core::Rect laid = measure->layoutText(
        text, rect, exportCellFont(source_.document, format), format.horizontalAlignment(),
        static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0)),
        format.propertyOr(kPropTextPlacement, 0) != kPlacementWrap, static_cast<int32_t>(format.propertyOr(kPropIndent, 0)));
    const int64_t excess = int64_t{laid.width()} - rect.width();
    if (excess <= 0) return;
    // Half the excess on each side, a half pixel rounded up.
    const auto half = core::narrow<int32_t>((excess + 1) / 2);
    extendOverflowLeft(row, column, half);
    const int32_t beyond = extendOverflowRight(row, column, half);
    overflows_[{row, column}] = {half, beyond};
}

void SheetGrid::extendOverflowLeft(int32_t row, int32_t column, int32_t half)
{
    ITabraLayouter& layouter = source_.cellLayouter;
    const ZoomScale* metrics = layouter.getMetrics();
    const Boundaries& xs = columnBoundariesOfRow(row);
    if (!metrics || static_cast<size_t>(column) >= xs.size()) return;
    const int32_t split =
        core::narrow<int32_t>(xs[static_cast<size_t>(column)]) - UnitScale::fromDevice(*metrics, half);
    int64_t remaining = half;
    for (int32_t neighbour = column - 1; neighbour >= 0; --neighbour) {
        if (!source_.texts.isFreeForOverflow({neighbour, row})) return;
        remaining -= layouter.columnWidthOfRow(row, neighbour);
        if (remaining == 0) return;  // the overflow ends on a cell edge
        if (remaining > 0) continue;
        columnLines_.insert(split);
        splits_[{row, neighbour}] = {false, split, -1};
        return;
    }
}

int32_t SheetGrid::extendOverflowRight(int32_t row, int32_t column, int32_t half)
{
    ITabraLayouter& layouter = source_.cellLayouter;
    const ZoomScale* metrics = layouter.getMetrics();
    const Boundaries& xs = columnBoundariesOfRow(row);
    if (!metrics || static_cast<size_t>(column) + 1 >= xs.size()) return kNoLine;
    const int32_t split =
        core::narrow<int32_t>(xs[static_cast<size_t>(column) + 1]) + UnitScale::fromDevice(*metrics, half);
    const auto count = core::narrow<int32_t>(xs.size() - 1);
    int64_t remaining = half;
    for (int32_t neighbour = column + 1;; ++neighbour) {
        if (!source_.texts.isFreeForOverflow({neighbour, row})) return kNoLine;
        if (neighbour >= count) {
            // Beyond the row's last column the overflow still needs its line.
            columnLines_.insert(split);
            return split;
        }
        remaining -= layouter.columnWidthOfRow(row, neighbour);
        if (remaining == 0) return kNoLine;
        if (remaining > 0) continue;
        columnLines_.insert(split);
        splits_[{row, neighbour}] = {false, split, -1};
        return kNoLine;
    }
}

// The walks of the layout once more, over the final grid, in the order of the cells: the
// overflow takes every free neighbour it reaches and ends on the line of a neighbour's split,
// whichever centred text set it, so that two texts overflowing into one cell from both sides
// meet on one line.
void SheetGrid::resolveCentredOverflows()
{
    ITabraLayouter& layouter = source_.cellLayouter;
    // The span made last, of the text before this one in the same row or an earlier one.
    const std::pair<const std::pair<int32_t, int32_t>, GridColumnSpan>* previous = nullptr;
    for (const auto& [cell, overflow] : overflows_) {
        const auto [row, column] = cell;
        // A cell whose picture parts it keeps its text beside the picture.
        if (splits_.contains(cell)) continue;
        const Boundaries& xs = columnBoundariesOfRow(row);
        if (static_cast<size_t>(column) + 1 >= xs.size()) continue;
        const auto splitLine = [this, row](int32_t neighbour) -> const GridSplit* {
            const auto found = splits_.find({row, neighbour});
            const bool overflowEnd = found != splits_.end() && !found->second.horizontal && found->second.part == GridSplitPart::Overflow;
            return overflowEnd ? &found->second : nullptr;
        };
        GridColumnSpan span{xs[static_cast<size_t>(column)], xs[static_cast<size_t>(column) + 1] - 1};
        int64_t remaining = overflow.half;
        for (int32_t neighbour = column - 1; neighbour >= 0 && source_.texts.isFreeForOverflow({neighbour, row}); --neighbour) {
            if (const GridSplit* split = splitLine(neighbour)) {
                span.first = static_cast<uint32_t>(split->x);
                break;
            }
            span.first = xs[static_cast<size_t>(neighbour)];
            remaining -= layouter.columnWidthOfRow(row, neighbour);
            if (remaining <= 0) break;
        }
        const auto count = core::narrow<int32_t>(xs.size() - 1);
        remaining = overflow.half;
        for (int32_t neighbour = column + 1; source_.texts.isFreeForOverflow({neighbour, row}); ++neighbour) {
            if (neighbour >= count) {
                if (overflow.beyondLine != kNoLine)
                    span.last = std::max(span.last, columnLineIndex(overflow.beyondLine) - 1);
                break;
            }
            if (const GridSplit* split = splitLine(neighbour)) {
                span.last = static_cast<uint32_t>(split->x) - 1;
                break;
            }
            span.last = xs[static_cast<size_t>(neighbour) + 1] - 1;
            remaining -= layouter.columnWidthOfRow(row, neighbour);
            if (remaining <= 0) break;
        }
        // A neighbour that two texts overflow into whole goes to the first of them: merged areas
        // do not overlap.
        if (previous && previous->first.first == row) span.first = std::max(span.first, previous->second.last + 1);
        previous = &*overflowSpans_.emplace(cell, span).first;
    }
}

}  // namespace tabra
