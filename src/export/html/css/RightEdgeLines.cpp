/*
 * Settles what a cell shows at its right edge beyond its own border. One function looks up the
 * span and the stored cell of the right neighbour to tell whether a grid line may stand there. The
 * other takes the right border from the last column of an area for a cell that ends before it.
 */
#include "export/html/css/RightEdgeLines.h"

#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::html {

namespace {

// A cell without a recorded span gets a span of itself alone, so the callers need no case for a
// missing one.
CellSpan spanAt(const CellSpanMap& map, int32_t row, int32_t column)
{
    const int32_t number = map.lookup(row, column);
    if (number == CellSpanMap::kNoSpan || static_cast<size_t>(number) >= map.spans().size())
        return CellSpan{column, row, column, row, column, row};
    return map.spans()[static_cast<size_t>(number)];
}

}  // namespace

bool rightGridLineAllowed(ITabraDocument& document, const CellSpanMap& map, CellSpans& spans, int32_t row,
                          int32_t column, const core::Rect& area)
{
    const int32_t neighbour = column + 1;
    const CellSpan span = spanAt(map, row, neighbour);
    const auto ownerDrawsNoLeftBorder = [&] {
        CellFormat owner;
        document.getEffectiveCellFormat(span.ownerRow, span.ownerColumn, owner, true, false);
        return !spans.hasVisibleLeftBorder(owner);
    };
    FormatPairView view;
    if (document.findCell(row, neighbour, view)) {
        if (span.isSingleCell()) return true;
        // The span starts in this row and is as tall as the area: rows 3 to 4 beside rows 3 to 4
        // give 1 == 1.
        if (span.top == row && span.bottom - span.top == area.bottom - area.top) return true;
        return ownerDrawsNoLeftBorder();
    }
    // With no stored neighbour the heights are not compared; the start row decides whether the
    // owner's border is asked for.
    if (span.isSingleCell()) return true;
    if (span.top == row) return ownerDrawsNoLeftBorder();
    return false;
}

std::optional<EdgeBorder> rightEdgeBorder(ITabraDocument& document, const FormatColors& colors, int32_t row,
                                          const core::Rect& area, int32_t column, const CellFormat& format)
{
    if (format.hasProperty(kPropRightBorder) || area.right == column) return std::nullopt;
    CellFormat last;
    document.getEffectiveCellFormat(row, area.right, last, true, false);
    uint32_t index = 0;
    if (!last.getProperty(kPropRightBorder, index)) return std::nullopt;
    EdgeBorder border;
    border.line = document.getLine(static_cast<int32_t>(index));
    // Without a border colour the line takes the background colour of the last column's format.
    border.color = last.hasProperty(kPropBorderColor) ? colors.borderColor(&last, core::kStyleColorText)
                                                      : colors.backColor(&last, core::kStyleColorBack);
    return border;
}

}  // namespace tabra::html
