/*
 * Measures how high a cell's text is, so that a picture can leave room for it. Simple text costs
 * only a look at the font's height; rotated, justified, wrapped or multi-line text is laid out in
 * the width of the cell's span. Both ways use the font from exportCellFont and convert the device
 * result into vertical document units, which callers working in device units must convert back.
 */
#include "model/export/CellTextHeight.h"

#include <algorithm>
#include <string>

#include "core/Com.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/UnitScale.h"
#include "model/services/ComponentServices.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The text placement that wraps lines, and the fill type that leaves the placement in force.
constexpr uint32_t kPlacementWrap = 3;
constexpr uint32_t kFillTypeText = 0;

}  // namespace

core::Font exportCellFont(ITabraDocument& document, const CellFormat& format)
{
    IComponentServices* services = getTabraEnvironment();
    core::Font font = services ? services->getDefaultFont() : core::Font();
    // The format's font is applied on top of the default, so the default must be set first.
    // Without component services the starting point is a plain core::Font.
    document.resolveCellFont(format, font);
    return font;
}

int32_t getCellTextHeight(CellPosition cell, const CellFormat& format, ITabraDocument& document,
                          ITabraLayouter& layouter)
{
    FormatPairView view;
    if (!document.findCell(cell.row, cell.column, view) || !view.first()) return 0;
    const ZoomScale* metrics = layouter.getMetrics();
    IMeasureContext* measure = layouter.getMeasureContext();
    // With no scale or no measuring there is no height to give, and callers then reserve nothing.
    if (!metrics || !measure) return 0;

    uint32_t alignment = 0;
    const bool justified = format.getProperty(kPropHorizontalAlignment, alignment) && alignment == kAlignJustify;
    // Justified text counts as wrapped whatever its placement. Otherwise the placement must be
    // stored and ask for wrapping, under a text fill type; an absent fill type counts as text.
    const bool wrap = justified || (format.propertyOr(kPropFillType, kFillTypeText) == kFillTypeText &&
                                    format.propertyOr(kPropTextPlacement, 0) == kPlacementWrap &&
                                    format.hasProperty(kPropTextPlacement));
    const auto orientation = static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0));
    const core::Font font = exportCellFont(document, format);
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getText(text, *view.first());
    const uint32_t lines = document.countTextLines(text);

    const int32_t lineHeight = UnitScale::verticalFromDevice(*metrics, measure->getFontHeight(font));
    // One line needs no layout, as its height does not depend on the width. A single line that may
    // wrap still goes on, since a narrow column can break it into several.
    if (orientation == 0 && !justified && !wrap && lines < 2) return lineHeight;

    core::Rect span;
    document.getCellSpanArea(span, cell.row, cell.column);
    // The columns are taken from the set that belongs to the cell's row, so the span's width is
    // that of this row's own columns.
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(cell.row);
    int32_t left = 0;
    int32_t right = 0;
    layouter.columnRangeExtent(set.get(), span.left, span.right, &left, &right);
    const int32_t width = right - left;
    // A span without width gives the text nothing to be laid out in, so one line is assumed.
    if (width <= 0) return lineHeight;
    // Only the width limits the layout; the rectangle's height is 0 because the height is the
    // result sought.
    const core::Rect laid = measure->layoutText(text, {0, 0, width, 0}, font, static_cast<int32_t>(alignment),
                                                orientation, !wrap,
                                                static_cast<int32_t>(document.getEffectiveIndent(format, cell.row)));
    return std::max(0, UnitScale::verticalFromDevice(*metrics, laid.height()));
}

}  // namespace tabra
