// The grid of pages: the print area in document space, then a horizontal pass that ends page
// columns and a vertical pass that ends page rows, each break honouring manual breaks, lines that
// do not fit and lines that stay with the next one.
#include <algorithm>

#include "layout/paginator/Paginator.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/PageFlags.h"

namespace tabra {

namespace {

// The break of one page and the first line of the next.
struct PageEnd {
    int32_t position = 0;
    PageBreak next;
};

}  // namespace

// Sets up the page size, the area and the first entries of the lists, then runs the passes. A
// break list starts with the beginning of the area and not with a page end, so one page leaves two
// breaks.
bool Paginator::computeGrid(bool wholePages, bool append)
{
    const PageContentSize page = pageContentSize();
    layouter_->setVisibleExtent(page.width);
    layouter_->setScrollPosition({0, 0});
    core::ComPtr<ColumnSet> mainSet = mainColumnSet();
    PrintRect area = printRect(mainSet.get(), wholePages);

    layouter_->resetAndRebuild();
    // Continuing needs page columns that already reach the area's right edge. They are kept, and
    // the last page row is taken back, since it may have ended at the former bottom of the area
    // and can now take further rows.
    const bool continueRows = append && !columnBreaks_.empty() && !rowBreaks_.empty() &&
                              columnBreaks_.back() >= area.bounds.right;
    if (continueRows) {
        rowBreaks_.pop_back();
        if (!pageFirstRows_.empty()) pageFirstRows_.pop_back();
        if (rowBreaks_.empty()) {
            rowBreaks_.push_back(area.bounds.top);
            pageFirstRows_.push_back({params_.printArea.top, document_->getDefaultColumnSet()});
        }
    } else {
        clearPages();
        columnBreaks_.push_back(area.bounds.left);
        rowBreaks_.push_back(area.bounds.top);
        pageFirstColumns_.push_back({params_.printArea.left, document_->getColumnSetOfRow(params_.printArea.top)});
        pageFirstRows_.push_back({params_.printArea.top, document_->getDefaultColumnSet()});
    }

    std::map<ColumnSet*, int32_t> otherSets;
    // A print area open at the bottom has bottom 0 and so leaves otherSets empty. Otherwise each
    // further set found in the area's rows starts with its column at the area's left edge.
    if (paginateColumnSets_ && params_.printArea.bottom - params_.printArea.top > 1) {
        for (int32_t row = params_.printArea.top; row < params_.printArea.bottom; ++row) {
            core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
            if (set && set.get() != mainSet.get() && !otherSets.count(set.get()))
                otherSets.emplace(set.get(), layouter_->columnAtX(set.get(), area.bounds.left));
        }
    }

    int32_t lastX = 0;
    const bool madeColumns =
        !continueRows && horizontalPass(page, area, mainSet.get(), wholePages, otherSets, lastX);
    int32_t lastY = 0;
    const bool madeRows = verticalPass(page, area, wholePages, lastY);
    if (wholePages) {
        // The last page is a whole page: its end is the last candidate, not clamped to the area.
        if (madeColumns && columnBreaks_.size() > 1) columnBreaks_.back() = lastX;
        if (madeRows && rowBreaks_.size() > 1) rowBreaks_.back() = lastY;
    }
    return true;
}

// Turns the print area's cells into document units. The cells' right and bottom are exclusive, and
// 0 leaves that side open: it then reaches to the end of the main column set or of the used rows.
// The other column edges are taken with the column set of the area's top row.
Paginator::PrintRect Paginator::printRect(ColumnSet* mainSet, bool wholePages)
{
    const core::Rect& cells = params_.printArea;
    core::ComPtr<ColumnSet> topSet = document_->getColumnSetOfRow(cells.top);
    int32_t left = 0;
    int32_t right = 0;
    layouter_->columnRangeExtent(topSet.get(), cells.left, cells.left, &left, nullptr);
    if (cells.right > 0) layouter_->columnRangeExtent(topSet.get(), cells.right - 1, cells.right - 1, nullptr, &right);
    int32_t top = 0;
    int32_t bottom = 0;
    layouter_->rowRangeExtent(cells.top, cells.top, &top, nullptr);
    if (cells.bottom > 0) layouter_->rowRangeExtent(cells.bottom - 1, cells.bottom - 1, nullptr, &bottom);

    const int32_t used = document_->getUsedRowCount();
    int32_t tableBottom = 0;
    int32_t bottomRow = used - 1;
    if (wholePages) {
        PageBreakList breaks;
        document_->getPageBreakPositions(false, breaks);
        const PageBreakList& explicitBreaks = document_->getVerticalPageBreaks();
        breaks.insert(breaks.end(), explicitBreaks.begin(), explicitBreaks.end());
        // A break set right behind the last used row draws that next row into an area open at the
        // bottom.
        if (std::any_of(breaks.begin(), breaks.end(), [&](const PageBreak& b) { return b.position == used; }))
            bottomRow = used;
    }
    if (bottomRow >= 0) layouter_->rowRangeExtent(bottomRow, bottomRow, nullptr, &tableBottom);

    PrintRect area;
    area.lastColumn = cells.right - 1;
    area.lastRow = cells.bottom - 1;
    if (cells.right == 0) {
        right = lastColumnRight(mainSet);
        area.lastColumn = (mainSet ? mainSet->getColumnCount() : 0) - 1;
    }
    if (cells.bottom == 0) {
        bottom = tableBottom;
        area.lastRow = used;
    }
    area.bounds = core::Rect{std::max(left, 0), std::max(top, 0), right, bottom};
    return area;
}

Paginator::RepeatedBand Paginator::repeatedRows(const PageContentSize& page)
{
    const int32_t first = document_->getRepeatRowsBegin();
    const int32_t last = document_->getRepeatRowsEnd();
    if (first == last) return {};
    int32_t top = 0;
    int32_t bottom = 0;
    layouter_->rowRangeExtent(first, last - 1, &top, &bottom);
    // Extents include their last unit, hence the 1: a top of 0 and a bottom of 39 are 40 units. A
    // band as high as the page counts as 0, or the vertical pass would have no height left for the
    // page's own rows.
    const int32_t height = bottom - top + 1;
    return {bottom, height >= page.height ? 0 : height};
}

Paginator::RepeatedBand Paginator::repeatedColumns(const PageContentSize& page)
{
    const int32_t first = document_->getRepeatColumnsBegin();
    const int32_t last = document_->getRepeatColumnsEnd();
    if (first == last) return {};
    core::ComPtr<ColumnSet> set = document_->getRepeatColumnsColumnSet();
    int32_t left = 0;
    int32_t right = 0;
    layouter_->columnRangeExtent(set.get(), first, last - 1, &left, &right);
    const int32_t width = right - left + 1;
    return {right, width >= page.width ? 0 : width};
}

bool Paginator::columnStaysWithNext(ColumnSet* set, int32_t column)
{
    const CellFormat* format = nullptr;
    return document_->findColumnFormat(set, column, format) && format && (pageFlagsOf(*format, true) & kStayWithNext);
}

// findRow gives the place of the row's format index, which is then looked up in the document. A
// row without an entry or without a format does not hold on to the next one.
bool Paginator::rowStaysWithNext(int32_t row)
{
    int64_t* index = nullptr;
    if (!document_->findRow(row, index) || !index) return false;
    const CellFormat* format = document_->getFormat(static_cast<uint64_t>(*index));
    return format && (pageFlagsOf(*format, false) & kStayWithNext);
}

// Ends one page column per turn, starting from the last break, until the area's right edge is
// reached. The area is copied because fitOtherColumnSets may widen it for this pass alone; the
// vertical pass uses the caller's.
bool Paginator::horizontalPass(const PageContentSize& page, const PrintRect& printArea, ColumnSet* mainSet,
                               bool wholePages, std::map<ColumnSet*, int32_t>& otherSets, int32_t& lastCandidate)
{
    PrintRect area = printArea;
    const RepeatedBand repeated = repeatedColumns(page);
    core::ComPtr<ColumnSet> defaultSet = document_->getDefaultColumnSet();
    core::ComPtr<ColumnSet> firstRowSet = document_->getColumnSetOfRow(0);
    const ManualBreakMap& manual = layouter_->getManualColumnBreaks();
    const auto rightOf = [&](ColumnSet* set, int32_t column) {
        int32_t right = 0;
        layouter_->columnRangeExtent(set, column, column, nullptr, &right);
        return right;
    };
    bool made = false;
    while (columnBreaks_.back() < area.bounds.right) {
        const int32_t x0 = columnBreaks_.back();
        int32_t width = page.width;
        // Repeated columns take room only on pages that begin at or after their end; an earlier
        // page still shows them in their own place.
        if (!params_.fitToPage && repeated.size > 0 && repeated.end <= x0) width -= repeated.size;
        layouter_->setScrollPosition({x0, 0});
        // Scrolled to x0, the page's far edge maps to a document x: with the origin and the frozen
        // pane at 0, x0 300 and width 500 give 800.
        int32_t cx = layouter_->viewToDocumentPoint({width, 0}).x;
        lastCandidate = cx;
        if (!wholePages) cx = std::min(cx, area.bounds.right);
        const int32_t c = layouter_->columnAtX(mainSet, cx);
        int32_t cl = 0;
        int32_t cr = 0;
        layouter_->columnRangeExtent(mainSet, c, c, &cl, &cr);

        PageEnd end;
        if (params_.fitToPage) {
            end = {area.bounds.right, {c + 1, mainSet}};
        } else {
            // upper_bound skips a manual break at x0 itself, which is where this page began and
            // would end it with no columns.
            auto breakAfter = manual.upper_bound(x0);
            if (breakAfter != manual.end() && breakAfter->first < cx) {
                end.position = std::min(breakAfter->first, area.bounds.right);
                end.next = breakAfter->first < area.bounds.right ? breakAfter->second : PageBreak{area.lastColumn, mainSet};
            } else if (!wholePages && cr > area.bounds.right) {
                end = {area.bounds.right, {area.lastColumn, mainSet}};
            } else {
                end = {cr, {c + 1, mainSet}};
                // A column cut by the page's edge goes to the next page: with columns 200 wide and
                // a page of 500 from 0, column 2 spans 400 to 599 and the page ends at 399. Column
                // 0, or a page's first column that is at least as wide as the page, stays and is
                // taken whole.
                const bool cutsColumn = cx < cr;
                const bool narrowerThanPage = cr - cl + 1 < page.width;
                if (cutsColumn && (narrowerThanPage || c != pageFirstColumns_.back().position) && c > 0)
                    end = {rightOf(mainSet, c - 1), {c, mainSet}};
            }
            // A column that stays with the next one moves to the next page with it.
            int32_t b = end.position;
            int32_t mover = -1;
            // Walks back over the columns that stay with their next one; mover ends as the first
            // of them. If the walk would empty the page, b reaches x0 and the break found before
            // is kept.
            while (b > x0) {
                const int32_t c2 = layouter_->columnAtX(defaultSet.get(), b);
                if (c2 == 0 || !columnStaysWithNext(defaultSet.get(), c2)) break;
                b = rightOf(firstRowSet.get(), c2 - 1);
                mover = c2;
            }
            if (mover >= 0 && b > x0) end = {b, {mover, mainSet}};
        }
        // Every page advances: a break that would not move on takes the whole column.
        if (end.position <= x0) end = {std::max(cr, x0 + 1), {c + 1, mainSet}};
        columnBreaks_.push_back(end.position);
        pageFirstColumns_.push_back(std::move(end.next));
        made = true;
        if (!otherSets.empty()) fitOtherColumnSets(otherSets, mainSet, area);
    }
    return made;
}

// Places columns of the other sets on the page just ended and drops the sets that are used up. The
// widest gap left by a set that still has columns to place is added to the area's right edge,
// which gives the horizontal pass more width to cover.
void Paginator::fitOtherColumnSets(std::map<ColumnSet*, int32_t>& otherSets, ColumnSet* mainSet, PrintRect& area)
{
    const int32_t pageWidth = columnBreaks_.back() - columnBreaks_[columnBreaks_.size() - 2];
    int32_t mainRightAtR = 0;
    layouter_->columnRangeExtent(mainSet, layouter_->columnAtX(mainSet, area.bounds.right),
                                 layouter_->columnAtX(mainSet, area.bounds.right), nullptr, &mainRightAtR);
    int32_t largestWaste = 0;
    for (auto it = otherSets.begin(); it != otherSets.end();) {
        ColumnSet* set = it->first;
        const int32_t start = it->second;
        const int32_t count = set->getColumnCount();
        int64_t sum = 0;
        int32_t fitted = 0;
        for (int32_t column = start; column < count; ++column) {
            const int64_t next = sum + layouter_->columnWidthDevice(column, set);
            // A column of n units ends n - 1 after its start, hence the 1. On a page 500 wide,
            // columns of 200 fit twice, since 600 - 1 is too much; the set goes on with its third
            // column and wastes 500 - 399 = 101.
            if (next - 1 > pageWidth) break;
            sum = next;
            ++fitted;
            if (sum - 1 == pageWidth) break;
        }
        // Nothing fitted, so the set keeps its start column for a later page. It is dropped once
        // the main set's column of the same number ends at or past the main column at the area's
        // right edge.
        if (fitted == 0) {
            int32_t startRight = 0;
            layouter_->columnRangeExtent(mainSet, start, start, nullptr, &startRight);
            if (startRight >= mainRightAtR) {
                it = otherSets.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        if (start + fitted >= count) {
            it = otherSets.erase(it);
            continue;
        }
        it->second = start + fitted;
        // Between 0 and the page width: the fitted columns end at most at the page's edge.
        largestWaste = std::max<int32_t>(largestWaste, static_cast<int32_t>(pageWidth - (sum - 1)));
        ++it;
    }
    if (largestWaste == 0) return;
    area.bounds.right += largestWaste;
    const int32_t c3 = layouter_->columnAtX(mainSet, area.bounds.right);
    area.lastColumn = c3;
    int32_t c3Right = 0;
    layouter_->columnRangeExtent(mainSet, c3, c3, nullptr, &c3Right);
    // The edge moves out to the end of the main column it falls in, so the widened area does not
    // stop inside that column.
    if (area.bounds.right < c3Right) {
        area.bounds.right = c3Right;
        area.lastColumn = c3 + 1;
    }
}

// The row counterpart of horizontalPass. The layouter is scrolled to the start of each page, so
// that positions in the view can be compared with the page's height.
bool Paginator::verticalPass(const PageContentSize& page, const PrintRect& area, bool wholePages, int32_t& lastCandidate)
{
    const RepeatedBand repeated = repeatedRows(page);
    core::ComPtr<ColumnSet> defaultSet = document_->getDefaultColumnSet();
    const ManualBreakMap& manual = layouter_->getManualRowBreaks();
    const int32_t lastUsedRow = document_->getUsedRowCount() - 1;
    const auto bottomOf = [&](int32_t row) {
        int32_t bottom = 0;
        layouter_->rowRangeExtent(row, row, nullptr, &bottom);
        return bottom;
    };
    layouter_->setScrollPosition({area.bounds.left, area.bounds.top});
    bool made = false;
    while (rowBreaks_.back() < area.bounds.bottom) {
        const int32_t y0 = rowBreaks_.back();
        int32_t height = page.height;
        if (repeated.size > 0 && repeated.end <= y0) height -= repeated.size;
        layouter_->setScrollPosition({0, y0});
        core::Point candidate = layouter_->viewToDocumentPoint({0, height});
        lastCandidate = candidate.y;
        if (!wholePages) {
            candidate.x = std::min(candidate.x, area.bounds.right);
            candidate.y = std::min(candidate.y, area.bounds.bottom);
        }
        const int32_t cy = candidate.y;
        int32_t r = 0;
        int32_t column = 0;
        core::Rect cell;
        layouter_->cellFromPoint(candidate, r, column, &cell);

        PageEnd end;
        auto breakAfter = manual.upper_bound(y0);
        if (breakAfter != manual.end() && breakAfter->first < cy) {
            end = {breakAfter->first, breakAfter->second};
        } else if (!params_.fitToPage && area.bounds.bottom < cell.bottom) {
            end = {area.bounds.bottom, {area.lastRow, defaultSet}};
        } else {
            end = {cell.bottom, {r + 1, defaultSet}};
            // With the origin and the frozen pane at 0, the view bottom is the row's end within
            // the page: y0 1000, height 500 and a row from 1480 to 1519 give 519, so the page ends
            // at 1479. A page's first row is not moved, however high, since the break would fall
            // back to the page's start.
            const bool doesNotFit = layouter_->documentToViewRect(cell).bottom > height;
            if (doesNotFit && r > pageFirstRows_.back().position) end = {bottomOf(r - 1), {r, defaultSet}};
        }
        // A row that stays with the next one moves to the next page with it; the last used row
        // has no next one.
        int32_t b = end.position;
        int32_t mover = -1;
        // With rows 8 and 9 staying and a break after row 9, b goes back to the end of row 7 and
        // the next page begins with row 8. If that would empty the page, the first break stands.
        while (b > y0) {
            const int32_t r2 = layouter_->rowAtY(b);
            if (r2 == 0 || r2 == lastUsedRow || !rowStaysWithNext(r2)) break;
            b = bottomOf(r2 - 1);
            mover = r2;
        }
        if (mover >= 0 && b > y0) end = {b, {mover, defaultSet}};
        // Every page advances: a break that would not move on takes the whole row.
        if (end.position <= y0) end = {std::max(cell.bottom, y0 + 1), {r + 1, defaultSet}};
        rowBreaks_.push_back(end.position);
        pageFirstRows_.push_back(std::move(end.next));
        made = true;
    }
    return made;
}

}  // namespace tabra
