// The width of a column's content, for automatic column widths: the widest text among the cells
// of the column in the rows that share the given row's column set, measured as the layouter lays
// it out.
#include <algorithm>

#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

namespace {

// A cell whose text placement is 3 is measured at most this many width metrics wide.
constexpr uint32_t kLimitedTextPlacement = 3;
constexpr int32_t kLimitedTextWidthMetrics = 80;

}  // namespace

int32_t SheetDocument::measureColumnContentWidth(int32_t row, int32_t column)
{
    // Measuring happens at screen resolution.
    core::ComPtr<IMeasureContext> context = createMeasureContextForDocument();
    const RowFilter sameSet(sheetSets_.rowMap(), getColumnSetOfRow(row).get(), sheetSets_.defaultSet().get());
    int32_t widest = 0;
    // Rows that do not exist have no cells to measure.
    const RowMap& rows = rows_.rowMap();
    for (auto it = rows.lower_bound(0); it != rows.end() && it->first < rows_.usedRowCount(); ++it)
        if (sameSet.counts(it->first)) widest = std::max(widest, measureCellContentWidth(it->first, column, *context));
    return widest;
}

int32_t SheetDocument::measureCellContentWidth(int32_t row, int32_t column, IMeasureContext& context)
{
    FormatPairView cell;
    if (!findCell(row, column, cell) || !cell.first()->hasProperty(ContentRecord::kText)) return -1;
    std::u16string text;
    if (getText(text, *cell.first()).empty()) return -1;

    CellFormat format;
    getEffectiveCellFormat(row, column, format, false, false);
    core::Font font;
    getEffectiveCellFont(row, column, font);
    uint32_t angle = 0;
    cell.second()->getProperty(kPropTextOrientation, angle);
    const int32_t widthMetric = context.getFontWidthMetric(font);

    // Without wrapping lines break at line feeds only; a text turned steeply up or down (within
    // half a turn) wraps within the row.
    core::Rect box{0, 0, 0, 0};
    bool noWrap = true;
    const int32_t height = getRowHeight(row);
    if (isNearVerticalWithinHalfTurn(static_cast<int32_t>(angle)) && height > 0) {
        box.bottom = UnitScale::mulDiv28800(context.getZoomScale(), height) - 1;
        noWrap = false;
    }
    const core::Rect laid = context.layoutText(text, box, font, kAlignLeft, static_cast<int32_t>(angle), noWrap,
                                               static_cast<int32_t>(getEffectiveIndent(format, row)));
    const int32_t width = laid.right - laid.left;
    if (width <= 0) return 0;
    int32_t result = std::max(0, width + widthMetric);
    uint32_t placement = 0;
    if (cell.second()->getProperty(kPropTextPlacement, placement) && placement == kLimitedTextPlacement)
        result = std::min(result, kLimitedTextWidthMetrics * widthMetric);
    return result;
}

}  // namespace tabra
