// Drawing anchors (a cell and an offset in document units) to view points and back.
#include <algorithm>
#include <cstdlib>

#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ZoomScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Translates between drawing anchors, which name a cell and an offset inside it, and points in the
// view or, while unscaled_ is set, in the document. Going out, a cell rectangle comes from the
// layouter's row and column geometry and the offset is added to its top left corner. Coming back,
// the cell under the point is looked up and the distance from its corner becomes the offset. Cell
// rectangles include their right and bottom pixel, hence the "+ 1" wherever an edge is needed.
constexpr int32_t kWidthUnitsPerCharacter = 8;

}  // namespace

core::Point TabraLayouter::anchorToViewPoint(const CellAnchor& anchor, bool clamp)
{
    core::Rect cell;
    if (unscaled_)
        cellRectInDocument(anchor.row, anchor.column, cell);
    else
        cell = getCellRectInView(anchor.row, anchor.column);
    int32_t dx = unscaled_ ? anchor.dx : horizontalDevice(anchor.dx);
    int32_t dy = unscaled_ ? anchor.dy : verticalDevice(anchor.dy);
    // Limits the offsets to the size of the cell, in document units when unscaled_ is set and in
    // device units otherwise, so that they match dx and dy.
    if (clamp) {
        core::ComPtr<ColumnSet> holder;
        const int32_t width = unscaled_ ? core::MulDiv(stretchedWidth(std::max(anchor.column, 0), columnSetOfRow(anchor.row, holder)),
                                                       metrics().fixedCharWidth, kWidthUnitsPerCharacter)
                                        : columnWidthOfRow(anchor.row, anchor.column);
        dx = std::min(dx, width);
        dy = std::min(dy, unscaled_ ? rowHeight(anchor.row) : rowHeightDevice(anchor.row));
    }
    // Even without clamp the point goes no further than one past the cell: with left 100, right
    // 163 and dx 80 it lands on 164, not 180. The sums are 64 bit so that they cannot overflow
    // before heldInt32.
    return {heldInt32(std::min(int64_t{cell.left} + dx, int64_t{cell.right} + 1)),
            heldInt32(std::min(int64_t{cell.top} + dy, int64_t{cell.bottom} + 1))};
}

core::Rect TabraLayouter::anchorRectToViewRect(const CellAnchorPair& anchors, bool clamp)
{
    const auto offsetX = [&](const CellAnchor& a) {
        core::ComPtr<ColumnSet> holder;
        // A hidden column has no width to hold an offset, so the anchor falls on its left edge;
        // offsetY does the same for hidden rows.
        if (document().isColumnHidden(std::max(a.column, 0), columnSetOfRow(a.row, holder))) return 0;
        const int32_t dx = horizontalDevice(a.dx);
        return clamp ? std::min(dx, columnWidthOfRow(a.row, a.column)) : dx;
    };
    const auto offsetY = [&](const CellAnchor& a, bool limit) {
        if (document().isRowHidden(std::max(a.row, 0))) return 0;
        const int32_t dy = verticalDevice(a.dy);
        return limit ? std::min(dy, rowHeightDevice(a.row)) : dy;
    };
    const CellAnchor& first = anchors.first;
    const core::Rect firstCell = getCellRectInView(first.row, first.column);
    core::Rect out;
    out.left = heldInt32(std::min(int64_t{firstCell.left} + offsetX(first), int64_t{firstCell.right} + 1));
    out.top = heldInt32(std::min(int64_t{firstCell.top} + offsetY(first, clamp), int64_t{firstCell.bottom} + 1));
    const CellAnchor& second = anchors.second;
    // A second anchor with a vertical offset ends inside its own cell. Its bottom is not limited
    // to the row height even with clamp, while its x offset is.
    if (second.dy != 0) {
        const core::Rect cell = getCellRectInView(second.row, second.column);
        out.right = heldInt32(int64_t{cell.left} + offsetX(second));
        out.bottom = heldInt32(int64_t{cell.top} + offsetY(second, false));
        return out;
    }
    // With dy 0 the rectangle ends on the border above second.row, so the corner is taken from the
    // cell diagonally before it. For row 5, column 3 that is row 4, column 2: bottom is row 4's
    // bottom + 1, and right is column 2's right + 1 plus the offset. In row 0 or column 0 the
    // cell's own top or left serves instead.
    const core::Rect before = getCellRectInView(second.row != 0 ? second.row - 1 : 0, second.column != 0 ? second.column - 1 : 0);
    const int64_t x = second.column != 0 ? int64_t{before.right} + 1 : before.left;
    out.right = heldInt32(x + offsetX(second));
    out.bottom = second.row != 0 ? heldInt32(int64_t{before.bottom} + 1) : before.top;
    return out;
}

core::Size TabraLayouter::anchorRectSize(const CellAnchorPair& anchors)
{
    const CellAnchor& a = anchors.first;
    const CellAnchor& b = anchors.second;
    const auto leftOf = [&](const CellAnchor& anchor) {
        core::ComPtr<ColumnSet> holder;
        int32_t left = 0;
        columnRangeExtentInView(columnSetOfRow(anchor.row, holder), anchor.column, anchor.column, &left, nullptr);
        return int64_t{left} + (unscaled_ ? anchor.dx : horizontalDevice(anchor.dx));
    };
    // The width is a plain distance, whichever anchor lies further right; the height below keeps
    // its sign and is negative when b lies above a.
    const int32_t width = heldInt32(std::llabs(leftOf(b) - leftOf(a)));
    // The distance from the point in the upper row to the point in the lower one.
    checkLaidOutLine(std::max(a.row, b.row), u"row");
    // Sums the rows from upper to lower, then takes off the part above the first point and the
    // part below the second. Rows of 20, 30 and 25 with offsets 5 and 10 give 75 - 5 - 15 = 55. An
    // offset larger than its row counts as the whole row.
    const auto downward = [&](const CellAnchor& upper, const CellAnchor& lower) {
        const int32_t upperHeight = rowHeightDevice(upper.row);
        const int32_t lowerHeight = rowHeightDevice(lower.row);
        int64_t sum = 0;
        for (int32_t row = std::max(upper.row, 0); row <= std::max(lower.row, 0); ++row) sum += rowHeightDevice(row);
        const int32_t above = std::min(unscaled_ ? upper.dy : verticalDevice(upper.dy), upperHeight);
        const int32_t below = lowerHeight - std::min(unscaled_ ? lower.dy : verticalDevice(lower.dy), lowerHeight);
        return sum - above - below;
    };
    const int64_t height = a.row <= b.row ? downward(a, b) : -downward(b, a);
    return {width, heldInt32(height)};
}

CellAnchor TabraLayouter::viewPointToAnchor(core::Point point)
{
    int32_t row = 0;
    int32_t column = 0;
    core::Rect cell;
    if (unscaled_)
        cellFromPoint(point, row, column, &cell);
    else
        cellFromViewPoint(point, row, column, &cell);
    // A point before the first row or column is moved to row or column 0 and pulled to that cell's
    // edge, so its offset there does not become negative.
    if (row < 0 || column < 0) {
        row = std::max(row, 0);
        column = std::max(column, 0);
        if (unscaled_)
            cellRectInDocument(row, column, cell);
        else
            cell = getCellRectInView(row, column);
        point.x = std::max(point.x, cell.left);
        point.y = std::max(point.y, cell.top);
    }
    const int32_t dx = heldInt32(int64_t{point.x} - cell.left);
    const int32_t dy = heldInt32(int64_t{point.y} - cell.top);
    if (unscaled_) return {column, row, dx, dy};
    return {column, row, horizontalDocument(dx), verticalDocument(dy)};
}

CellAnchorPair TabraLayouter::viewRectToAnchorRect(const core::Rect& rect)
{
    CellAnchorPair anchors{viewPointToAnchor({rect.left, rect.top}), viewPointToAnchor({rect.right, rect.bottom})};
    // A bottom edge on a row border already belongs to the next row, which may have another column
    // set. The column and dx are therefore read one pixel higher, in the row the rectangle really
    // ends in; a rectangle without height has no such pixel.
    if (rect.bottom > rect.top) {
        const CellAnchor above = viewPointToAnchor({rect.right, rect.bottom - 1});
        anchors.second.column = above.column;
        anchors.second.dx = above.dx;
    }
    return anchors;
}

}  // namespace tabra
