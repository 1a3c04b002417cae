// The paint pass of the content painter: a rectangle of the target painted layer by layer, the
// background, then per row the fills, grid lines and incomplete marks, then per row the borders,
// note marks and cell texts. Cell boxes are cell rectangles with their right and bottom edge moved
// out by one unit, so that neighbours share their edge line.
#include <algorithm>
#include <map>

#include "layout/painter/PainterLimits.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Screen painting looks this far above and below the rectangle for rows, and paints cells until
// one lies this far right of it.
constexpr int32_t kScreenRowSlack = 3;
// Both column walks test this after a cell is painted, so the cell that passes the limit is still
// painted. With the rectangle's right edge at 200, a box ending at 203 lets the walk go on and one
// ending at 204 is the last. Unlike the row slack it also applies in output mode.
constexpr int32_t kColumnSlack = 3;
// The note mark's legs are at most this long.
constexpr int32_t kNoteMarkSize = 5;

// The walks over a row ask for this box once, for their first cell, and then take each box's right
// edge as the next one's left. A cell rectangle from 10 to 49 gives a box from 10 to 50, and the
// next column begins at 50.
core::Rect cellBox(ITabraLayouter& layouter, int32_t row, int32_t column)
{
    core::Rect box;
    layouter.cellRectInView(row, column, box);
    ++box.right;
    ++box.bottom;
    return box;
}

}  // namespace

// The steps depend on each other. findRows sets the row range and sizes the per-row arrays, the
// cell layer fills those arrays and collects the pictures to paint later, and the border step
// reads the arrays again. A layer moved ahead of the cell layer would find no first columns or
// boxes.
void TabraContentPainter::paintPass(const core::Rect& rect, int32_t hint1, int32_t hint2, bool pageCells)
{
    if (!target_ || !document_) return;
    target_->beginPaint(rect, hint1, hint2);
    // beginPaint has already run here, so an empty rectangle still starts the target's paint, but
    // no layer is painted and no hook is called.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    if (rect.width() > kMaxPaintExtent || rect.height() > kMaxPaintExtent)
        throw TabraException(TabraException::kFailure, u"content painter: the rectangle is too large to paint");

    PaintPass pass;
    pass.rect = rect;
    pass.layouter = target_->getLayouter();
    IMeasureContext* measure = target_->getMeasureContext();
    if (!pass.layouter || !measure)
        throw TabraException(TabraException::kFailure, u"content painter: the paint target has no layouter");
    IPaginator* paginator = target_->getPaginator();
    pass.outputMode = measure->isPlainLayout();
    pass.pageCells = pageCells;
    // Decided once for the pass, so the hooks before, between and after the layers go by the same
    // answer.
    const bool pageBreaks = pageBreakHooksApply(paginator, pass.outputMode);

    if (pageBreaks) pageBreakHooks_->beforeCells(rect);
    findRows(pass);
    findBlankRows(pass);
    paintBackground(pass);
    paintCellLayer(pass);
    // Pictures over several cells wait until the fills of all rows are done. Painted with their
    // first cell, they would be covered by the fills of the cells to the right and below.
    paintDeferredPictures(pass);
    if (pageBreaks) pageBreakHooks_->betweenLayers(rect);
    target_->setTextJustification(0, 0);
    for (int32_t row = pass.firstRow; row <= pass.lastRow; ++row) {
        // These are the rows the cell layer left out too. Their entries in firstColumns and
        // firstBoxes still hold the initial zeros, so the two conditions must stay in step with
        // paintCellLayer.
        if (pass.layouter->rowHeightDevice(row) <= 0 || pass.isBlank(row)) continue;
        paintBordersAndNotes(pass, row, row - pass.firstRow);
        if (options_.cellHooksEnabled && cellHooks_) {
            // The host gets beginRow a second time for this row. The two results are dropped here,
            // since overrides are acted on in the cell layer.
            int32_t overrideValue = 0;
            bool skip = false;
            cellHooks_->beginRow(row, overrideValue, skip);
        }
        paintRowTexts(pass, row, row - pass.firstRow);
    }
    if (pageBreaks) pageBreakHooks_->afterCells(rect);
    // Called once per completed pass, also when no row was found; the first row is then greater
    // than the last.
    if (options_.cellHooksEnabled && cellHooks_) cellHooks_->endPass(pass.firstRow, pass.lastRow, rect);
}

// Page break hooks are for screen painting with a paginator that already has both row and column
// pages. If either list is empty they are not called.
bool TabraContentPainter::pageBreakHooksApply(IPaginator* paginator, bool outputMode)
{
    return options_.pageBreakMarks && pageBreakHooks_ && !outputMode && paginator &&
           !paginator->getPageFirstRows().empty() && !paginator->getPageFirstColumns().empty();
}

void TabraContentPainter::findRows(PaintPass& pass)
{
    // Output gets no slack, because rows outside the rectangle would end up on the paper.
    const int32_t slack = pass.outputMode ? 0 : kScreenRowSlack;
    int32_t column = 0;
    if (pass.pageCells) {
        // The rows whose top edge lies on the page: not the one that ends at its top edge.
        core::Rect first;
        pass.layouter->cellFromViewPoint({pass.rect.left, pass.rect.top}, pass.firstRow, column, &first);
        // For a page from 100 to 200, a row hit at 100 that starts at 95 is left to the page
        // before, and one starting at exactly 100 is kept. The lower probe is at 199, so a row
        // starting at 200 goes to the next page.
        if (first.top < pass.rect.top) ++pass.firstRow;
        pass.layouter->cellFromViewPoint({pass.rect.left, pass.rect.bottom - 1}, pass.lastRow, column, nullptr);
    } else {
        pass.layouter->cellFromViewPoint({pass.rect.left, pass.rect.top - slack}, pass.firstRow, column, nullptr);
        pass.layouter->cellFromViewPoint({pass.rect.right, pass.rect.bottom + slack}, pass.lastRow, column, nullptr);
    }
    // On screen, rows with a negative index are cut off; output mode keeps them if the probe
    // returns them.
    if (!pass.outputMode) pass.firstRow = std::max(pass.firstRow, 0);
    while (pass.firstRow <= pass.lastRow && pass.layouter->rowHeightDevice(pass.firstRow) <= 0) ++pass.firstRow;
    // Asked after the hidden rows at the start are skipped, because paintCellLayer adds up row
    // heights from this top edge.
    pass.layouter->rowRangeExtentInView(pass.firstRow, pass.lastRow, &pass.firstRowTop, nullptr);
    // An empty range gives 0 instead of wrapping around to a huge unsigned number; rows 5 to 9
    // give 5. The limit below is checked before the arrays are allocated.
    const size_t rows = pass.firstRow <= pass.lastRow ? static_cast<size_t>(pass.lastRow - pass.firstRow) + 1 : 0;
    if (rows > kMaxPaintedRows)
        throw TabraException(TabraException::kFailure, u"content painter: the rectangle covers too many rows");
    pass.firstColumns.assign(rows, 0);
    pass.firstBoxes.assign(rows, core::Rect{});
}

// A row counts as blank if it has no row record and no cells, the column formats of its column set
// paint nothing, and no merged area touches it. The later row loops skip such rows but still count
// their height.
void TabraContentPainter::findBlankRows(PaintPass& pass)
{
    // Only printed pages without the host's hooks skip rows: a sheet whose used part reaches far
    // prints pages of blank rows, which must cost no look-up per cell.
    if (!pass.pageCells || !pass.outputMode || (options_.cellHooksEnabled && cellHooks_) || pass.firstRow > pass.lastRow)
        return;
    pass.blankRows.assign(static_cast<size_t>(pass.lastRow - pass.firstRow) + 1, false);
    // Many rows can share one column set, so the check of its columns is done once per set and
    // remembered by pointer.
    std::map<ColumnSet*, bool> setsPaintNothing;
    for (int32_t row = pass.firstRow; row <= pass.lastRow; ++row) {
        int64_t* format = nullptr;
        CellVector* cells = nullptr;
        if (document_->findRow(row, format) || (document_->getRowCells(row, cells) && cells && !cells->empty())) continue;
        core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
        auto known = setsPaintNothing.find(set.get());
        if (known == setsPaintNothing.end()) known = setsPaintNothing.emplace(set.get(), bareCellsPaintNothing(pass, set.get())).first;
        pass.blankRows[static_cast<size_t>(row - pass.firstRow)] = known->second;
    }
    // A row without cells can still lie inside a merged area whose first cell has a fill or text,
    // so such rows are painted after all. With rows 40 to 80 painted, a merge over rows 75 to 90
    // clears the flag for 75 to 80. A merge marked kAllLines clears it for the whole range.
    MergeList merges;
    document_->getMergedAreasInArea(merges, AreaRef(pass.firstRow, pass.lastRow, nullptr), false, true);
    for (const MergeEntry& merge : merges) {
        const int32_t top = merge.rect.top == MergeEntry::kAllLines ? pass.firstRow : std::max(merge.rect.top, pass.firstRow);
        const int32_t bottom = merge.rect.top == MergeEntry::kAllLines ? pass.lastRow : std::min(merge.rect.bottom, pass.lastRow);
        for (int32_t row = top; row <= bottom; ++row) pass.blankRows[static_cast<size_t>(row - pass.firstRow)] = false;
    }
}

bool TabraContentPainter::bareCellsPaintNothing(PaintPass& pass, ColumnSet* set)
{
    // Asks whether a property is present, not for its value. A border property that draws nothing
    // therefore still counts as painting, which costs time but never loses a cell.
    const auto paints = [](const CellFormat& format) {
        for (const int property : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder, kPropBackColor,
                                   kPropPattern, kPropPicIndex})
            if (format.hasProperty(property)) return true;
        return false;
    };
    if (paints(document_->getDefaultFormatRecord())) return false;
    const int32_t first = pass.layouter->columnAtViewX(set, pass.rect.left);
    const int32_t last = pass.layouter->columnAtViewX(set, pass.rect.right - 1);
    // The columns are those between the two edges of the rectangle, the right one probed one unit
    // inside. Negative columns are left out, and one painting format is enough to give up.
    for (int32_t column = std::max(first, 0); column <= last; ++column) {
        const CellFormat* format = nullptr;
        if (document_->findColumnFormat(set, column, format) && format && paints(*format)) return false;
    }
    return true;
}

void TabraContentPainter::paintBackground(PaintPass& pass)
{
    // The colour goes down first, so it shows wherever the picture does not cover it, or
    // everywhere if the picture cannot be used.
    target_->fillRect(pass.rect, options_.backgroundColor, options_.backgroundColor, 0);
    if (options_.backgroundPicture) {
        paintBackgroundPicture(pass);
        if (backgroundHooks_) backgroundHooks_->afterBackgroundPicture(options_.hostContext, pass.rect);
    } else if (backgroundHooks_) {
        backgroundHooks_->paintBackground(options_.hostContext, pass.rect);
    }
}

void TabraContentPainter::paintCellLayer(PaintPass& pass)
{
    int32_t rowTop = pass.firstRowTop;
    for (int32_t row = pass.firstRow; row <= pass.lastRow; ++row) {
        const int32_t height = pass.layouter->rowHeightDevice(row);
        if (height <= 0) continue;
        if (!pass.isBlank(row)) paintCellLayerOfRow(pass, row, rowTop);
        // Blank rows add their height as well, or the rows below would be probed too high. With
        // the first top at 100 and heights of 20, 0 and 30, the rows start at 100 and 120, and the
        // hidden one is passed over.
        rowTop += height;
    }
}

void TabraContentPainter::paintCellLayerOfRow(PaintPass& pass, int32_t row, int32_t rowTop)
{
    ITabraLayouter& layouter = *pass.layouter;
    int32_t hitRow = 0;
    int32_t column = 0;
    layouter.cellFromViewPoint({pass.rect.left, rowTop}, hitRow, column, nullptr);
    // On screen the walk starts one column further left, but never below 0: a hit on column 4
    // starts at 3, a hit on column 0 stays at 0.
    if (!pass.outputMode) column = std::max(column - 1, 0);
    core::Rect box = cellBox(layouter, row, column);
    if (pass.pageCells && box.left < pass.rect.left) {
        // The column that ends at the page's left edge belongs to the page before.
        box.left = box.right;
        // The increment moves the whole walk to the next column, not just this width, so that the
        // recorded column and box belong together.
        box.right += layouter.columnWidthOfRow(row, ++column);
    }
    // paintBordersAndNotes starts its own walk from these two entries and so visits the same cells
    // without probing again.
    const size_t index = static_cast<size_t>(row - pass.firstRow);
    pass.firstColumns[index] = column;
    pass.firstBoxes[index] = box;

    const bool hooks = options_.cellHooksEnabled && cellHooks_;
    int32_t rowOverride = 0;
    bool skipCellOverride = false;
    if (hooks) cellHooks_->beginRow(row, rowOverride, skipCellOverride);

    // The count ends the walk even if columns of width 0 keep the box from ever moving to the
    // right.
    for (int32_t walked = 0; walked < kMaxColumnsWalked && !pass.pastPage(box); ++walked, ++column) {
        core::Rect area;
        document_->getCellArea(area, row, column);
        // Each cell starts from the row's override. If the host set the skip flag in beginRow,
        // that value holds for the whole row; otherwise cellOverride may change it per cell. Any
        // value but 0 hands the cell to the host, and fill, grid lines, mark and picture are left
        // out.
        int32_t overrideValue = rowOverride;
        if (hooks && !skipCellOverride) cellHooks_->cellOverride(column, row, overrideValue);
        const bool hostTakesCell = hooks && overrideValue != 0;
        if (hostTakesCell) {
            cellHooks_->paintCell(overrideValue, box, area, column, row);
        } else {
            CellFormat format;
            document_->getEffectiveCellFormat(row, column, format, false, false);
            const bool filled = format.hasProperty(kPropBackColor) || format.hasProperty(kPropPattern);
            if (!pass.outputMode && !filled && options_.showGrid) paintGridLines(pass, row, column, box, area);

            // The fill comes from the top left cell of the area, so that a merged area has one
            // look, while the grid line test above uses the cell's own format.
            CellFormat anchorFormat;
            document_->getEffectiveCellFormat(area.top, area.left, anchorFormat, false, false);
            const bool mark = !pass.outputMode && row == area.bottom && incompleteMarkShown(anchorFormat, area);
            // The fill begins one unit left of and above the box, on the line where paintGridLines
            // draws. A box from 10 to 50 is filled from 9 to 50.
            const core::Rect fill{box.left - 1, box.top - 1, box.right, box.bottom};
            target_->fillCellBackground(anchorFormat, fill, false);
            if (hooks) {
                cellHooks_->formatPainted(options_.hostContext, anchorFormat, fill);
                cellHooks_->cellRectPainted(row, column, fill);
            }
            // Drawn after the fill, which would otherwise cover it. In a merged area each column
            // of the bottom row adds its own piece; a box from 10 to 50 gets a line of length 38
            // starting at 11.
            if (mark) target_->drawMarkLine(box.left + 1, box.bottom - 3, box.width() - 2, options_.markColor, false);
            if (anchorFormat.hasProperty(kPropPicIndex) || format.hasProperty(kPropPicIndex))
                paintOrDeferCellPicture(pass, row, column, area);
        }
        if (box.right > pass.rect.right + kColumnSlack) break;
        box.left = box.right;
        box.right += layouter.columnWidthOfRow(row, column + 1);
    }
}

// A cell draws just its top and left lines; the right and bottom ones come from its neighbours.
// Inside a merged area no lines appear, since the top line needs the area's first row and the left
// line its first column.
void TabraContentPainter::paintGridLines(PaintPass&, int32_t row, int32_t column, const core::Rect& box,
                                         const core::Rect& area)
{
    if (row == area.top) target_->drawGridLine(box.left - 1, box.top - 1, box.width() + 1, 1);
    if (column != area.left) return;
    // Cells of one run of the by-selected-columns property with one value share no vertical line.
    FormatPairView cell;
    const bool oneLine = area.top == area.bottom || area.left == area.right;
    // The line is dropped only for a stored cell without text whose left neighbour has the same
    // property value. The test for column 0 protects the look-up of column - 1.
    if (column > 0 && oneLine && document_->findCell(row, column, cell) && cell.first() &&
        !cell.first()->hasProperty(ContentRecord::kText)) {
        CellFormat own;
        CellFormat left;
        document_->getEffectiveCellFormat(row, column, own, false, false);
        document_->getEffectiveCellFormat(row, column - 1, left, false, false);
        if (own.hasProperty(kPropBySelectedColumns) && left.hasProperty(kPropBySelectedColumns) &&
            own.storedValue(kPropBySelectedColumns) == left.storedValue(kPropBySelectedColumns))
            return;
    }
    target_->drawGridLine(box.left - 1, box.top - 1, 1, box.height() + 1);
}

// The area is taken by value because it may be widened here to a run of cells. If it is still a
// single cell afterwards the picture is painted at once, otherwise it is kept for
// paintDeferredPictures.
void TabraContentPainter::paintOrDeferCellPicture(PaintPass& pass, int32_t row, int32_t column, core::Rect area)
{
    CellAccessor cell;
    document_->getEffectiveCell(area.top, area.left, cell, false, false, false);
    if (!cell.format.hasProperty(kPropPicIndex)) return;
    // A run of cells with one by-selected-columns value shows its picture over the whole run.
    if (area.left == area.right && area.top == area.bottom && cell.format.hasProperty(kPropBySelectedColumns))
        document_->getCellSpanArea(area, row, column);
    if (area.left == area.right && area.top == area.bottom) {
        paintCellPicture(pass.layouter->getCellRectInView(row, column), cellFont(cell.format), cell.format, cell.content,
                         document_->getRowHeight(row) == 0);
        return;
    }
    // The order is top, left, bottom, right, as paintDeferredPictures unpacks it, and differs from
    // the order of a core::Rect.
    pass.deferredAreas.insert({area.top, area.left, area.bottom, area.right});
}

void TabraContentPainter::paintDeferredPictures(PaintPass& pass)
{
    for (const auto& [top, left, bottom, right] : pass.deferredAreas) {
        FormatPairView anchor;
        if (!document_->findCell(top, left, anchor)) continue;
        CellAccessor cell;
        document_->getEffectiveCell(top, left, cell, false, false, false);
        bool autoHeight = false;
        // One row with a stored height of 0 makes the whole area count as automatic in height.
        for (int32_t row = top; row <= bottom && !autoHeight; ++row) autoHeight = document_->getRowHeight(row) == 0;
        const core::Rect topLeft = pass.layouter->getCellRectInView(top, left);
        const core::Rect bottomRight = pass.layouter->getCellRectInView(bottom, right);
        paintCellPicture({topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom}, cellFont(cell.format),
                         cell.format, cell.content, autoHeight);
    }
}

bool TabraContentPainter::hasNote(int32_t row, int32_t column)
{
    FormatPairView cell;
    return document_->findCell(row, column, cell) && cell.first() &&
           cell.first()->hasProperty(ContentRecord::kNote);
}

// The automatic mark is asked first: an area without a stored first cell counts as incomplete, and
// a stored one is judged by its content together with the effective format. The plain mark
// property decides only if the automatic one is absent or 0.
bool TabraContentPainter::incompleteMarkShown(const CellFormat& anchorFormat, const core::Rect& area)
{
    if (anchorFormat.hasProperty(kPropAutoMarkIncomplete) && anchorFormat.storedValue(kPropAutoMarkIncomplete) != 0) {
        FormatPairView anchor;
        if (!document_->findCell(area.top, area.left, anchor)) return true;
        return document_->isCellMarkedIncomplete(FormatPairView(anchor.first(), &anchorFormat));
    }
    return anchorFormat.hasProperty(kPropMarkIncomplete) && anchorFormat.storedValue(kPropMarkIncomplete) != 0;
}

void TabraContentPainter::paintBordersAndNotes(PaintPass& pass, int32_t row, int32_t rowIndex)
{
    ITabraLayouter& layouter = *pass.layouter;
    const int32_t firstColumn = pass.firstColumns[static_cast<size_t>(rowIndex)];
    core::Rect box = pass.firstBoxes[static_cast<size_t>(rowIndex)];
    for (int32_t walked = 0, column = firstColumn; walked < kMaxColumnsWalked && !pass.pastPage(box); ++walked, ++column) {
        core::Rect area;
        document_->getCellArea(area, row, column);
        // Draws an area once, at its top left cell or, if that lies outside the pass, at the first
        // cell visited. For an area over rows 2 to 6 and columns 1 to 3, in a pass starting at row
        // 4 and column 2, that is cell (4, 2); (4, 3) and (5, 2) are passed over.
        if ((row == area.top || row == pass.firstRow) && (column == area.left || column == firstColumn)) {
            // The borders need the format only, the note mark the presence of a note.
            CellFormat format;
            document_->getEffectiveCellFormat(area.top, area.left, format, false, false);
            const core::Rect topLeft = layouter.getCellRectInView(area.top, area.left);
            const core::Rect bottomRight = layouter.getCellRectInView(area.bottom, area.right);
            core::Rect r{topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
            if (r.height() >= 0 && r.width() > 0 && (!pass.outputMode || r.right > 0)) {
                if (!pass.outputMode && r.height() > 0 && hasNote(area.top, area.left)) {
                    // For a cell from 10 to 50 with its top at 0 the points are (49, 0), (49, 5)
                    // and (44, 0). In a cell smaller than the mark the legs shrink to its height
                    // or width.
                    const core::Point points[3] = {{r.right - 1, r.top},
                                                   {r.right - 1, r.top + std::min(kNoteMarkSize, r.height())},
                                                   {r.right - std::min(kNoteMarkSize, r.width()) - 1, r.top}};
                    target_->drawPolyline(points, 3);
                }
                // Widened only now, because the note mark is placed by the cell rectangle and the
                // borders by the shared edge lines.
                ++r.right;
                ++r.bottom;
                target_->drawCellBorders(format, r);
            }
        }
        if (box.right > pass.rect.right + kColumnSlack) break;
        box.left = box.right;
        box.right += layouter.columnWidthOfRow(row, column + 1);
    }
}

}  // namespace tabra
