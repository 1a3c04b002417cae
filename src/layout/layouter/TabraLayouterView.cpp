// The view mapping: scroll positions, the frozen pane, conversions between view and document
// coordinates and hit testing.
#include <algorithm>

#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/measure/IMeasureContext.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// viewModeBits: coordinates refer to the frozen pane, vertically and horizontally.
constexpr int32_t kVerticalFrozenPane = 1;
constexpr int32_t kHorizontalFrozenPane = 2;
constexpr int32_t kBothFrozenPanes = kVerticalFrozenPane | kHorizontalFrozenPane;

}  // namespace

// Scrolls to a pixel offset. The row is worked out from y as well, because getVisibleFrozenSize
// reads the frozen scroll's row even when that scroll was set by a point.
void TabraLayouter::scrollTo(ScrollPoint& scroll, core::Point point)
{
    scroll.x = point.x;
    scroll.y = point.y;
    scroll.byRow = false;
    scroll.row = point.y != 0 ? rowAtY(point.y) : 0;
    // The row tops kept for rowExtentInView are counted from the scroll row, so they no longer
    // hold once the scroll moves.
    clearScrolledRowTops();
}

// Scrolls to a row. The y field keeps its earlier value, so while byRow is set the offset has to
// be asked from scrollYOf and not read from scroll.y.
void TabraLayouter::scrollToRow(ScrollPoint& scroll, int32_t row, int32_t x)
{
    scroll.row = row;
    scroll.x = x;
    scroll.byRow = true;
    clearScrolledRowTops();
}

// For a scroll by row the offset is the top of that row, looked up on each call and not stored.
int32_t TabraLayouter::scrollYOf(const ScrollPoint& scroll)
{
    if (!scroll.byRow) return scroll.y;
    int32_t top = 0;
    rowRangeExtent(scroll.row, scroll.row, &top, nullptr);
    return top;
}

void TabraLayouter::setScrollPosition(core::Point point) { scrollTo(scroll_, point); }
void TabraLayouter::setScrollPositionByRow(int32_t row, int32_t x) { scrollToRow(scroll_, row, x); }
int32_t TabraLayouter::getScrollY() { return scrollYOf(scroll_); }
void TabraLayouter::setFrozenScroll(core::Point point) { scrollTo(frozenScroll_, point); }
void TabraLayouter::setFrozenScrollByRow(int32_t row, int32_t x) { scrollToRow(frozenScroll_, row, x); }
int32_t TabraLayouter::getFrozenScrollY() { return scrollYOf(frozenScroll_); }

int32_t TabraLayouter::getFrozenScrollColumn()
{
    if (scroll_.byRow) return columnAtXInRow(frozenScroll_.row, frozenScroll_.x);
    int32_t row = 0;
    int32_t column = 0;
    return cellFromPoint(getFrozenScroll(), row, column, nullptr);
}

void TabraLayouter::setFrozenArea(core::Size size, int32_t rowCount, int32_t columnCount)
{
    frozen_.width = size.cx;
    frozen_.height = size.cy;
    frozen_.rowCount = rowCount;
    frozen_.columnCount = columnCount;
    frozen_.byIndex = false;
}

// Takes no height: with byIndex set, getFrozenHeight measures it from the row count. columnSetRow
// names the row whose column set recalculate uses when no rows are frozen.
void TabraLayouter::setFrozenAreaByIndex(int32_t rowCount, int32_t columnCount, int32_t width, int32_t columnSetRow)
{
    frozen_.rowCount = rowCount;
    frozen_.columnCount = columnCount;
    frozen_.width = width;
    frozen_.columnSetRow = columnSetRow;
    frozen_.byIndex = true;
}

int32_t TabraLayouter::getFrozenWidth() { return frozenColumnsOff_ ? 0 : frozen_.width; }

// By index the height is the top of the first row below the frozen ones, so three frozen rows give
// the top of row 3. With the rows switched off it is the top of row 0.
int32_t TabraLayouter::getFrozenHeight()
{
    if (!frozenRowsOff_ && !frozen_.byIndex) return frozen_.height;
    int32_t top = 0;
    const int32_t row = frozenRowsOff_ ? 0 : frozen_.rowCount;
    rowRangeExtent(row, row, &top, nullptr);
    return top;
}

int32_t TabraLayouter::getFrozenRowCount() { return frozenRowsOff_ ? 0 : frozen_.rowCount; }
int32_t TabraLayouter::getFrozenColumnCount() { return frozenColumnsOff_ ? 0 : frozen_.columnCount; }
bool TabraLayouter::hasFrozenColumns() { return getFrozenWidth() != 0; }

bool TabraLayouter::hasFrozenRows()
{
    if (frozenRowsOff_) return false;
    return frozen_.byIndex ? frozen_.rowCount != 0 : frozen_.height != 0;
}

bool TabraLayouter::isFrozenByIndex() { return frozenRowsOff_ || frozen_.byIndex; }
// The frozen scroll is compared with the far edge of the pane: at exactly that offset nothing of
// the pane is left to show and the answer is false, while offset 0 of a pane that has a width
// gives true.
bool TabraLayouter::isFrozenPaneScrolledX() { return frozenScroll_.x != getFrozenWidth(); }

// As for columns, true while the frozen scroll is not exactly at the end of the frozen rows. By
// index and scrolled by row, only row numbers are compared and no height is measured: 3 frozen
// rows scrolled to row 1 give true, to row 3 false.
bool TabraLayouter::isFrozenPaneScrolledY()
{
    if (frozenScroll_.byRow) {
        if (frozenRowsOff_) return false;
        if (frozen_.byIndex) return frozen_.rowCount > frozenScroll_.row;
        const int32_t height = getFrozenHeight();
        return height != 0 && getFrozenScrollY() != height;
    }
    if (frozenRowsOff_ || (frozen_.byIndex && frozen_.rowCount == 0)) return false;
    return frozenScroll_.y != getFrozenHeight();
}

// The height of the frozen rows still in view, which pushes the body down in rowAtViewY and
// rowExtentInView. A stored height of 60 with the frozen scroll at 20 gives 40; by index and
// scrolled by row, the heights from the scrolled row to the last frozen one are added up.
int32_t TabraLayouter::visibleFrozenHeight()
{
    if (!isFrozenPaneScrolledY()) return 0;
    if (!frozenRowsOff_ && !frozen_.byIndex) return getFrozenHeight() - getFrozenScrollY();
    if (!frozenScroll_.byRow && frozenScroll_.y == 0) return getFrozenHeight();
    const int32_t last = frozenRowsOff_ ? 0 : frozen_.rowCount - 1;
    checkLaidOutLine(last, u"row");
    int64_t sum = 0;
    for (int32_t row = frozenScroll_.byRow ? frozenScroll_.row : 0; row <= last; ++row) sum += rowHeightDevice(row);
    return heldInt32(sum);
}

// With keepSwitches true the off switches are lifted during the measuring, so a pane that is
// switched off still reports its size. The switches and the view mode bits are changed on the
// object itself, so they are put back on both the normal and the throwing path.
core::Size TabraLayouter::getVisibleFrozenSize(bool keepSwitches)
{
    const bool columnsOff = frozenColumnsOff_;
    const bool rowsOff = frozenRowsOff_;
    const int32_t bits = viewModeBits_;
    if (keepSwitches) frozenColumnsOff_ = frozenRowsOff_ = false;
    viewModeBits_ = kBothFrozenPanes;
    core::Size size;
    try {
        size.cx = std::max(0, getFrozenWidth() - frozenScroll_.x);
        if (frozenRowsOff_) {
            size.cy = 0;
        } else if (frozen_.byIndex) {
            checkLaidOutLine(int64_t{frozen_.rowCount} - 1, u"row");
            int64_t sum = 0;
            for (int32_t row = std::max(frozenScroll_.row, 0); row < frozen_.rowCount; ++row) sum += rowHeightDevice(row);
            size.cy = heldInt32(sum);
        } else {
            size.cy = frozen_.height - getFrozenScrollY();
        }
    } catch (...) {
        frozenColumnsOff_ = columnsOff;
        frozenRowsOff_ = rowsOff;
        viewModeBits_ = bits;
        throw;
    }
    frozenColumnsOff_ = columnsOff;
    frozenRowsOff_ = rowsOff;
    viewModeBits_ = bits;
    return size;
}

// Measures the frozen columns and rows again and moves a pixel scroll by the same difference, so
// the body keeps its place behind the pane: a pane growing from 100 to 130 moves scroll x from 250
// to 280. The scroll is not left before the end of the measured pane.
void TabraLayouter::recalculate()
{
    if (!frozenColumnsOff_ && frozen_.columnCount != 0) {
        core::ComPtr<ColumnSet> holder;
        ColumnSet* set = columnSetOfRow(frozen_.rowCount != 0 ? frozen_.rowCount : frozen_.columnSetRow, holder);
        int32_t width = 0;
        columnRangeExtent(set, frozen_.columnCount, frozen_.columnCount, &width, nullptr);
        const int32_t old = frozen_.width;
        frozen_.width = width;
        scroll_.x = std::max(heldInt32(int64_t{scroll_.x} - old + width), width);
    }
    if (!frozenRowsOff_ && frozen_.rowCount != 0) {
        int32_t top = 0;
        rowRangeExtent(frozen_.rowCount, frozen_.rowCount, &top, nullptr);
        if (!frozen_.byIndex) {
            const int32_t old = frozen_.height;
            frozen_.height = top;
            if (!scroll_.byRow) scroll_.y = std::max(heldInt32(int64_t{scroll_.y} - old + top), top);
        } else if (!scroll_.byRow) {
            scroll_.y = std::max(scroll_.y, top);
        }
    }
}

// Outside the pane, the body starts where the visible part of the pane ends. With origin 10, a
// pane of 100, frozen scroll 0 and scroll 100, view x 110 gives 110 - 10 - 100 + 0 + 100 = 100,
// the first unit after the frozen columns. The sum is made in 64 bits and held at the 32-bit
// limits.
int32_t TabraLayouter::viewToDocumentX(int32_t x)
{
    const int64_t origin = getDataAreaOrigin().x;
    if (viewModeBits_ & kHorizontalFrozenPane) return heldInt32(int64_t{frozenScroll_.x} + x - origin);
    return heldInt32(int64_t{x} - origin - getFrozenWidth() + frozenScroll_.x + scroll_.x);
}

int32_t TabraLayouter::documentToViewX(int32_t x)
{
    const int64_t origin = getDataAreaOrigin().x;
    if (viewModeBits_ & kHorizontalFrozenPane) return heldInt32(int64_t{x} + origin - frozenScroll_.x);
    return heldInt32(int64_t{x} + origin - scroll_.x - frozenScroll_.x + getFrozenWidth());
}

int32_t TabraLayouter::viewToDocumentY(int32_t y)
{
    const int64_t origin = getDataAreaOrigin().y;
    if (viewModeBits_ & kVerticalFrozenPane) return heldInt32(int64_t{getFrozenScrollY()} + y - origin);
    return heldInt32(int64_t{y} - origin - getFrozenHeight() + getFrozenScrollY() + getScrollY());
}

// The amount that turns a document y into a view y. rowExtentInView works it out once for both
// edges; it stays in 64 bits until the sum with y is held.
int64_t TabraLayouter::documentToViewShiftY()
{
    const int64_t origin = getDataAreaOrigin().y;
    if (viewModeBits_ & kVerticalFrozenPane) return origin - getFrozenScrollY();
    return origin - getScrollY() - getFrozenScrollY() + getFrozenHeight();
}

int32_t TabraLayouter::documentToViewY(int32_t y) { return heldInt32(int64_t{y} + documentToViewShiftY()); }

core::Point TabraLayouter::viewToDocumentPoint(core::Point point) { return {viewToDocumentX(point.x), viewToDocumentY(point.y)}; }
core::Point TabraLayouter::documentToViewPoint(core::Point point) { return {documentToViewX(point.x), documentToViewY(point.y)}; }

core::Rect TabraLayouter::viewToDocumentRect(const core::Rect& rect)
{
    return {viewToDocumentX(rect.left), viewToDocumentY(rect.top), viewToDocumentX(rect.right), viewToDocumentY(rect.bottom)};
}

core::Rect TabraLayouter::documentToViewRect(const core::Rect& rect)
{
    return {documentToViewX(rect.left), documentToViewY(rect.top), documentToViewX(rect.right), documentToViewY(rect.bottom)};
}

// Finds the row that lies distance units from the top of start by adding up heights. With rows 20
// high and start 5, distance 19 gives row 5, 20 gives row 6, -20 gives row 4 and -21 gives row 3.
// Past either end it stops at row 0 or at kLastLaidOutLine.
int32_t TabraLayouter::walkRows(int32_t start, int32_t distance)
{
    checkLaidOutLine(start, u"row");
    if (distance < 0) {
        int64_t sum = 0;
        for (int32_t row = start - 1; row >= 0; --row) {
            sum += rowHeightDevice(row);
            // Widened before the sign change, since the lowest 32-bit value has no positive
            // counterpart in 32 bits.
            if (sum >= -int64_t{distance}) return row;
        }
        return 0;
    }
    int32_t row = std::max(start, 0);
    int64_t height = rowHeightDevice(row);
    while (height <= distance && row < kLastLaidOutLine) {
        ++row;
        height += rowHeightDevice(row);
    }
    return row;
}

int32_t TabraLayouter::rowAtViewY(int32_t y)
{
    const int32_t origin = getDataAreaOrigin().y;
    // With a scroll by row, the walk begins at the scrolled row, which lies at the origin in the
    // frozen pane and below the visible frozen rows in the body.
    if ((viewModeBits_ & kVerticalFrozenPane) && frozenScroll_.byRow) return walkRows(frozenScroll_.row, heldInt32(int64_t{y} - origin));
    if (!(viewModeBits_ & kVerticalFrozenPane) && scroll_.byRow)
        return walkRows(scroll_.row, heldInt32(int64_t{y} - origin - visibleFrozenHeight()));
    return rowAtY(viewToDocumentY(y));
}

void TabraLayouter::rowExtentInView(int32_t row, int32_t& top, int32_t& bottom)
{
    row = std::max(row, 0);
    const bool frozenPane = viewModeBits_ & kVerticalFrozenPane;
    const bool byRow = frozenPane ? frozenScroll_.byRow : scroll_.byRow;
    if ((measureContext_ && measureContext_->isPlainLayout()) || !byRow) {
        int64_t t = 0;
        int64_t b = 0;
        rowExtent(row, t, b);
        const int64_t shift = documentToViewShiftY();
        top = heldInt32(heldInt32(t) + shift);
        bottom = heldInt32(heldInt32(b) + shift);
        return;
    }
    const int32_t start = std::max(frozenPane ? frozenScroll_.row : scroll_.row, 0);
    checkLaidOutLine(std::max(start, row), u"row");
    const int64_t origin = int64_t{getDataAreaOrigin().y} + (frozenPane ? 0 : visibleFrozenHeight());
    int64_t t = 0;
    if (row < start) {
        // A row above the scrolled one lies before the origin by the heights between them: origin
        // 30, start 10 and rows 8 and 9 of 20 and 25 units give row 8 a top of -15 and a bottom of
        // 4.
        int64_t above = 0;
        for (int32_t r = row; r < start; ++r) above += rowHeightDevice(r);
        t = origin - above;
    } else {
        t = origin + rowTopIn(frozenPane ? frozenScrollRowTops_ : scrollRowTops_, start, row);
    }
    top = heldInt32(t);
    bottom = heldInt32(t + rowHeightDevice(row) - 1);
}

void TabraLayouter::rowRangeExtentInView(int32_t first, int32_t last, int32_t* top, int32_t* bottom)
{
    int32_t t = 0;
    int32_t b = 0;
    if (top) {
        rowExtentInView(first, t, b);
        *top = t;
    }
    if (bottom) {
        // A row's own extent is worked out once.
        if (!top || last != first) rowExtentInView(last, t, b);
        *bottom = b;
    }
}

void TabraLayouter::columnRangeExtentInView(ColumnSet* set, int32_t first, int32_t last, int32_t* left, int32_t* right)
{
    columnRangeExtent(set, first, last, left, right);
    if (left) *left = documentToViewX(*left);
    if (right) *right = documentToViewX(*right);
}

int32_t TabraLayouter::columnAtViewX(ColumnSet* set, int32_t x) { return columnAtX(set, viewToDocumentX(x)); }

int32_t TabraLayouter::columnAtViewXForRow(int32_t row, int32_t x)
{
    core::ComPtr<ColumnSet> holder;
    return columnAtViewX(columnSetOfRow(row, holder), x);
}

void TabraLayouter::cellRectInDocument(int32_t row, int32_t column, core::Rect& out)
{
    row = std::max(row, 0);
    int64_t top = 0;
    int64_t bottom = 0;
    rowExtent(row, top, bottom);
    core::ComPtr<ColumnSet> holder;
    int64_t left = 0;
    int64_t right = 0;
    columnExtent(columnSetOfRow(row, holder), std::max(column, 0), left, right);
    out = {heldInt32(left), heldInt32(top), heldInt32(right), heldInt32(bottom)};
}

void TabraLayouter::cellRectInView(int32_t row, int32_t column, core::Rect& out)
{
    row = std::max(row, 0);
    rowExtentInView(row, out.top, out.bottom);
    core::ComPtr<ColumnSet> holder;
    columnRangeExtentInView(columnSetOfRow(row, holder), std::max(column, 0), std::max(column, 0), &out.left, &out.right);
}

core::Rect TabraLayouter::getCellRectInView(int32_t row, int32_t column)
{
    core::Rect rect;
    cellRectInView(row, column, rect);
    return rect;
}

// The area names cells, with its right and bottom included: the near edges come from the first
// cell and the far edges from the last. Normalizing first lets the corners come in either order.
void TabraLayouter::areaRectInDocument(const core::Rect& area, core::Rect& out)
{
    core::Rect cells = area;
    cells.normalize();
    core::Rect last;
    cellRectInDocument(cells.top, cells.left, out);
    cellRectInDocument(cells.bottom, cells.right, last);
    out.right = last.right;
    out.bottom = last.bottom;
}

void TabraLayouter::areaRectInView(const core::Rect& area, core::Rect& out)
{
    core::Rect cells = area;
    cells.normalize();
    core::Rect last;
    cellRectInView(cells.top, cells.left, out);
    cellRectInView(cells.bottom, cells.right, last);
    out.right = last.right;
    out.bottom = last.bottom;
}

int32_t TabraLayouter::cellFromPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect)
{
    row = rowAtY(point.y);
    column = columnAtXInRow(row, point.x);
    if (rect) cellRectInDocument(std::max(row, 0), std::max(column, 0), *rect);
    return column;
}

int32_t TabraLayouter::cellFromViewPoint(core::Point point, int32_t& row, int32_t& column, core::Rect* rect)
{
    row = rowAtViewY(point.y);
    column = columnAtViewXForRow(std::max(row, 0), point.x);
    if (rect) cellRectInView(std::max(row, 0), std::max(column, 0), *rect);
    return column;
}

}  // namespace tabra
