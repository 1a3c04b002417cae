// The cell texts of one row: a text of a single cell overflows into empty neighbours up to the
// next occupied cell, a text of a merged area or run is painted over the whole span, each clipped
// to the paint rectangle.
#include <algorithm>

#include "core/Narrow.h"
#include "layout/painter/PainterLimits.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Text placements that keep a text inside its own cell.
constexpr uint32_t kPlacementCut = 1;
constexpr uint32_t kPlacementBlock = 2;

// The first rectangle is taken by value, so the caller's cell or span rectangle stays whole while
// its copy is cut down.
core::Rect intersected(core::Rect a, const core::Rect& b)
{
    a.intersect(b);
    return a;
}

}  // namespace

// Tells whether a cell stops a neighbour's overflowing text and has something to paint itself. A
// cell without text still counts when its fill type is kFillParameter.
bool TabraContentPainter::isOccupied(int32_t row, int32_t column)
{
    FormatPairView cell;
    if (!document_->findCell(row, column, cell)) return false;
    const CellFormat* own = cell.second();
    // A stored zero does not count here; such a cell can still be occupied through one of the
    // tests below.
    if (own && own->hasProperty(kPropContainsValue) && own->storedValue(kPropContainsValue) != 0) return true;
    if (own && own->hasProperty(kPropPicIndex) && options_.cellHooksEnabled) return true;
    if (cell.first() && cell.first()->hasProperty(ContentRecord::kText)) return true;
    return own && own->hasProperty(kPropFillType) && own->storedValue(kPropFillType) == kFillParameter;
}

bool TabraContentPainter::isColumnHidden(int32_t row, int32_t column)
{
    const CellFormat* format = nullptr;
    return document_->findColumnFormatOfRow(row, column, format) && format && format->isHidden();
}

void TabraContentPainter::paintRowTexts(PaintPass& pass, int32_t row, int32_t rowIndex)
{
    ITabraLayouter& layouter = *pass.layouter;
    const int32_t firstColumn = pass.firstColumns[static_cast<size_t>(rowIndex)];
    CellVector* cells = nullptr;
    const bool hasCells = document_->getRowCells(row, cells) && cells && !cells->empty();
    // With -1 for a row without cells, the walk below ends at the first cell that starts right of
    // the rectangle.
    const int32_t lastRecordColumn = hasCells ? cells->records().back().column : -1;

    // Start far enough left for a text that overflows into the rectangle from the left; a printed
    // page shows no text of a cell left of it, but that of a merged area reaching into it.
    int32_t start = firstColumn;
    core::Rect merged;
    if (document_->findMergedAreaAtCell(row, firstColumn, merged)) start = merged.left;
    // The records are searched from the back, which relies on their ascending column order: with
    // start 5 and occupied cells in columns 2 and 4, the walk starts at 4.
    if (hasCells && !pass.pageCells) {
        const auto& records = cells->records();
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->column > start || !isOccupied(row, it->column)) continue;
            start = it->column;
            break;
        }
    }

    // The leftmost x the next overflowing text may use. It moves past a cell once its text is
    // painted, so a later text cannot run back over that cell.
    int32_t left = pass.rect.left;
    int32_t column = start;
    for (int32_t walked = 0; walked < kMaxColumnsWalked; ++walked) {
        const core::Rect cellRect = layouter.getCellRectInView(row, column);
        // Cells right of the rectangle are still visited up to the last record, because the
        // overflow clip of such a cell can reach back into the rectangle.
        if (pass.pastPage(cellRect) || (cellRect.left > pass.rect.right && column > lastRecordColumn)) break;
        core::Rect span;
        document_->getCellSpanArea(span, row, column);
        const bool single = span.left == span.right && span.top == span.bottom;
        // The edited cell is compared with the top left of the span, so a merged area under edit
        // is skipped as a whole.
        const bool edited = options_.hasEditedCell && options_.editedColumn == span.left && options_.editedRow == span.top;
        if (single) {
            if (isOccupied(row, column) && !edited && !isColumnHidden(row, column)) {
                CellFormat format;
                document_->getEffectiveCellFormat(row, column, format, false, false);
                const core::Rect clip = (format.storedValue(kPropTextPlacement) == kPlacementCut ||
                                         format.storedValue(kPropTextPlacement) == kPlacementBlock)
                                            ? intersected(cellRect, pass.rect)
                                            : overflowClip(pass, row, column, cellRect, left);
                if (paintTextOfCell(row, column, cellRect, clip)) left = cellRect.right + 1;
            }
            ++column;
            continue;
        }
        // Paints a span once per pass, although each of its rows walks over it. An area of rows 2
        // to 5 in a pass that starts at row 4 is painted in row 4, with the text of its top left
        // cell in row 2, and not again in row 5.
        const bool anchorHere = (row == span.top || row == pass.firstRow) && (column == span.left || column == firstColumn);
        if (anchorHere && !edited && isOccupied(span.top, span.left)) {
            const core::Rect topLeft = layouter.getCellRectInView(span.top, span.left);
            const core::Rect bottomRight = layouter.getCellRectInView(span.bottom, span.right);
            const core::Rect spanRect{topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
            const core::Rect clip = intersected(spanRect, pass.rect);
            if (clip.width() > 0 && clip.height() > 0 && paintTextOfCell(span.top, span.left, spanRect, clip))
                left = spanRect.right + 1;
        }
        // Goes on behind the span; the max makes the column grow in each round even if the span
        // ends left of it.
        column = std::max(span.right, column) + 1;
    }
}

// Finds how far a text may run: from left, the end of the last painted text, to the first cell on
// the right that blocks it, and no further than the paint rectangle.
core::Rect TabraContentPainter::overflowClip(PaintPass& pass, int32_t row, int32_t column, const core::Rect& cellRect,
                                             int32_t left)
{
    int32_t stop = pass.rect.right;
    for (int32_t walked = 0, next = column + 1; walked < kMaxColumnsWalked; ++walked, ++next) {
        const core::Rect nextRect = pass.layouter->getCellRectInView(row, next);
        core::Rect merged;
        // A merged area blocks the text even when it is empty, unless each of its columns has no
        // width. A hidden occupied cell outside a merged area does not block it either.
        if (document_->findMergedAreaAtCell(row, next, merged)) {
            bool allHidden = true;
            for (int32_t c = merged.left; c <= merged.right && allHidden; ++c)
                allHidden = pass.layouter->columnWidthOfRow(row, c) <= 0;
            if (!allHidden) {
                stop = nextRect.left;
                break;
            }
        } else if (isOccupied(row, next) && !isColumnHidden(row, next)) {
            stop = nextRect.left;
            break;
        }
        if (nextRect.right > pass.rect.right) break;
    }
    return intersected({left, cellRect.top, std::min(stop, pass.rect.right), cellRect.bottom}, pass.rect);
}

// Returns true when a text was handed on for painting; paintRowTexts moves its left limit on that
// answer, so an empty text leaves the space free for its neighbours.
bool TabraContentPainter::paintTextOfCell(int32_t row, int32_t column, const core::Rect& cellRect, const core::Rect& clip)
{
    FormatPairView cell;
    if (!document_->findCell(row, column, cell) || !cell.first()) return false;
    CellFormat format;
    document_->getEffectiveCellFormat(row, column, format, false, false);
    format.setProperty(kPropHorizontalAlignment,
                       document_->getEffectiveHorizontalAlignment(FormatPairView(cell.first(), &format),
                                                                  target_->isRightToLeft()));
    const std::u16string text = getCellText(*cell.first(), format);
    core::Rect placed = cellRect;
    core::Rect clipped = clip;
    if (format.hasProperty(kPropPicIndex))
        placeTextBesidePicture(placed, clipped, cellRect, format, *cell.first(), document_->getRowHeight(row) == 0);
    if (text.empty() || placed.width() <= 0 || placed.height() <= 0) return false;
    uint32_t color = resolveTextColor(format);
    // The hook takes the column before the row, the reverse of the order used by the other calls
    // here.
    if (options_.cellHooksEnabled && cellHooks_) color = cellHooks_->textColor(column, row, color);
    paintCellText(text, format, placed, false, &clipped,
                  core::narrow<int32_t>(document_->getEffectiveIndent(format, row)), color);
    return true;
}

}  // namespace tabra
