/*
 * Groups cells that Word must show as one and registers each group, with inclusive bounds and an
 * owner cell, in the CellSpanMap. Rows go top to bottom and cells left to right; at each cell a
 * merged area is tried before a text overflow. The map is both result and working state: a cell
 * already in it is skipped, so the scan order decides which span gets a cell.
 */
#include "export/docx/DocxCellSpans.h"

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

constexpr uint32_t kParameterFill = 1;
// A text overflows only across cells that agree with it in these.
constexpr uint64_t kOverflowKeeps =
    propertyBit(kPropTopBorder) | propertyBit(kPropBottomBorder) | propertyBit(kPropBackColor);

class SpanMarker {
public:
    SpanMarker(ITabraDocument& document, CellSpanMap& spans) : document_(document), spans_(spans) {}

    void markRow(int32_t row)
    {
        const core::ComPtr<ColumnSet> set = document_.getColumnSetOfRow(row);
        const int32_t columns = set ? set->getColumnCount() : core::narrow<int32_t>(document_.getColumnCountOfRow(row));
        CellVector* cells = nullptr;
        const bool hasCells = document_.getRowCells(row, cells) && cells && !cells->empty();
        for (int32_t column = 0; column < columns; ++column) {
            // An area begun in a row above or an overflow begun further left may have taken this
            // cell already.
            if (spans_.lookup(row, column) != CellSpanMap::kNoSpan) continue;
            core::Rect area;
            document_.getCellSpanArea(area, row, column);
            // Bounds are inclusive, so a lone cell has equal ones. An area over columns 2 to 4
            // passes with 4 > 2 and is registered whole.
            if (area.right > area.left || area.bottom > area.top) {
                spans_.registerAreaCells({area.left, area.top, area.right, area.bottom, area.left, area.top});
                continue;
            }
            if (!hasCells) continue;
            markOverflow(row, column, columns);
        }
    }

private:
    CellFormat effective(int32_t row, int32_t column)
    {
        CellFormat format;
        document_.getEffectiveCellFormat(row, column, format, true, true);
        return format;
    }

    bool hasContent(int32_t row, int32_t column, const CellFormat& format)
    {
        if (format.propertyOr(kPropContainsValue, 0) != 0) return true;
        if (format.findProperty(kPropFillType) == kParameterFill) return true;
        FormatPairView view;
        return document_.findCell(row, column, view) && view.first() && view.first()->hasProperty(ContentRecord::kText);
    }

    // The border property is an index into the document's lines, and a line of type 0 counts as
    // none.
    bool visibleLine(const CellFormat& format, int property)
    {
        uint32_t index = 0;
        return format.getProperty(property, index) && document_.getLine(static_cast<int32_t>(index)).type != 0;
    }

    // Asks the document as well as the map, because a merged area further right is not registered
    // yet.
    bool coveredOrSpanned(int32_t row, int32_t column)
    {
        if (spans_.lookup(row, column) != CellSpanMap::kNoSpan) return true;
        core::Rect area;
        document_.getCellSpanArea(area, row, column);
        return area.right > area.left || area.bottom > area.top;
    }

    bool agrees(const CellFormat& a, const CellFormat& b) { return (document_.compareCellFormat(a, b) & kOverflowKeeps) == kOverflowKeeps; }

    static bool flows(const CellFormat& format) { return format.propertyOr(kPropTextPlacement, 0) == 0; }

    // The last column a text of the owner's format runs into rightwards from column.
    int32_t extendRight(int32_t row, int32_t column, int32_t columns, const CellFormat& owner)
    {
        // With the owner in column 1, columns 2 and 3 empty and text in column 4, last goes to 2
        // and 3 and the loop stops at 4. The owner's right border is not tested here; callers do
        // that first.
        int32_t last = column;
        for (int32_t k = column + 1; k < columns; ++k) {
            if (coveredOrSpanned(row, k)) break;
            const CellFormat format = effective(row, k);
            if (visibleLine(format, kPropLeftBorder) || !agrees(format, owner) || hasContent(row, k, format)) break;
            last = k;
            // A cell with a right border still joins the run, but the text cannot cross that line.
            if (visibleLine(format, kPropRightBorder)) break;
        }
        return last;
    }

    void markOverflow(int32_t row, int32_t column, int32_t columns)
    {
        const CellFormat format = effective(row, column);
        if (hasContent(row, column, format)) {
            const auto alignment = format.findProperty(kPropHorizontalAlignment);
            // Right-aligned text grows leftwards, so its span is registered from an empty cell on
            // its left, which the scan reaches earlier. Centred text gets here only if no such
            // cell claimed it.
            if (!flows(format) || !alignment || (*alignment != kAlignLeft && *alignment != kAlignCenter) ||
                visibleLine(format, kPropRightBorder))
                return;
            const int32_t end = extendRight(row, column, columns, format);
            if (end != column) spans_.registerAreaCells({column, row, end, row, column, row});
            return;
        }
        if (visibleLine(format, kPropRightBorder)) return;
        // An empty cell: the text of a right-aligned or centred neighbour may flow back into it.
        for (int32_t k = column + 1; k < columns; ++k) {
            if (coveredOrSpanned(row, k)) return;
            const CellFormat next = effective(row, k);
            if (visibleLine(next, kPropLeftBorder) || !agrees(next, format)) return;
            if (hasContent(row, k, next)) {
                const auto alignment = next.findProperty(kPropHorizontalAlignment);
                if (!flows(next) || !alignment || (*alignment != kAlignRight && *alignment != kAlignCenter)) return;
                // With columns 0 and 1 empty, centred text in 2, column 3 empty and 4 filled, end
                // is 3 and the span covers 0 to 3 with owner 2. Right-aligned text would end it at
                // 2.
                const int32_t end = *alignment == kAlignCenter && !visibleLine(next, kPropRightBorder)
                                        ? extendRight(row, k, columns, next)
                                        : k;
                spans_.registerAreaCells({column, row, end, row, k, row});
                return;
            }
            if (visibleLine(next, kPropRightBorder)) return;
        }
    }

    ITabraDocument& document_;
    CellSpanMap& spans_;
};

}  // namespace

void markCellSpans(ITabraDocument& document, CellSpanMap& spans)
{
    SpanMarker marker(document, spans);
    const int32_t rows = document.getUsedRowCount();
    for (int32_t row = 0; row < rows; ++row) marker.markRow(row);
}

}  // namespace tabra
