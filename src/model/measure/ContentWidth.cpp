/*
 * Finds the width a column needs for its text. The column function walks the existing rows that
 * share the given row's column set and keeps the largest result of the cell function. The cell
 * function fetches the shown text with its effective format and font, has the measuring context
 * lay it out, and adds one width metric of the font to the laid out width.
 */
#include "model/measure/ContentWidth.h"

#include <algorithm>
#include <string>

#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/UnitScale.h"
#include "model/sheet/LineRuns.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// A cell whose text placement is 3 is measured at most this many width metrics wide.
constexpr uint32_t kLimitedTextPlacement = 3;
constexpr int32_t kLimitedTextWidthMetrics = 80;

}  // namespace

int32_t measureColumnContentWidth(ITabraDocument& document, IDocumentText& text, IMeasureContext& context, int32_t row,
                                  int32_t column)
{
    const RowFilter sameSet(document.getColumnSetMap(), document.getColumnSetOfRow(row).get(),
                            document.getDefaultColumnSet().get());
    // Starting from 0 means the -1 of a cell without text never comes through: a column with no
    // text gives 0.
    int32_t widest = 0;
    // Rows that do not exist have no cells to measure.
    const RowMap& rows = document.getRowMap();
    // Relies on the map being ordered by row. With rows 2, 5 and 9 and a used row count of 9, rows
    // 2 and 5 are looked at and the walk stops at 9.
    for (auto it = rows.lower_bound(0); it != rows.end() && it->first < document.getUsedRowCount(); ++it)
        if (sameSet.counts(it->first))
            widest = std::max(widest, measureCellContentWidth(document, text, context, it->first, column));
    return widest;
}

int32_t measureCellContentWidth(ITabraDocument& document, IDocumentText& text, IMeasureContext& context, int32_t row,
                                int32_t column)
{
    FormatPairView cell;
    if (!document.findCell(row, column, cell) || !cell.first()->hasProperty(ContentRecord::kText)) return -1;
    std::u16string shown;
    if (text.getText(shown, *cell.first()).empty()) return -1;

    CellFormat format;
    document.getEffectiveCellFormat(row, column, format, false, false);
    core::Font font;
    document.getEffectiveCellFont(row, column, font);
    uint32_t angle = 0;
    cell.second()->getProperty(kPropTextOrientation, angle);
    const int32_t widthMetric = context.getFontWidthMetric(font);

    // Without wrapping lines break at line feeds only; a text turned steeply up or down (within
    // half a turn) wraps within the row.
    core::Rect box{0, 0, 0, 0};
    // With noWrap the empty box does not limit the lines. The alignment passed below is left
    // whatever the cell's own is, as LineBreaker wraps justified text even when noWrap is set.
    bool noWrap = true;
    const int32_t height = document.getRowHeight(row);
    if (isNearVerticalWithinHalfTurn(static_cast<int32_t>(angle)) && height > 0) {
        // The bottom is the row's height in device units less one: a row 20 units high gives 19.
        box.bottom = UnitScale::mulDiv28800(context.getZoomScale(), height) - 1;
        noWrap = false;
    }
    const core::Rect laid = context.layoutText(shown, box, font, kAlignLeft, static_cast<int32_t>(angle), noWrap,
                                               static_cast<int32_t>(document.getEffectiveIndent(format, row)));
    const int32_t width = laid.right - laid.left;
    if (width <= 0) return 0;
    // With a metric of 7, a text laid out 50 wide gives 57. The limit below applies to this sum,
    // so at placement 3 a sum of 607 is cut to 80 * 7 = 560.
    int32_t result = std::max(0, width + widthMetric);
    uint32_t placement = 0;
    if (cell.second()->getProperty(kPropTextPlacement, placement) && placement == kLimitedTextPlacement)
        result = std::min(result, kLimitedTextWidthMetrics * widthMetric);
    return result;
}

}  // namespace tabra
