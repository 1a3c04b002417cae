// The web-client form of the CSS writer: the view's column count, its headers and named-area
// frames, the page size with its limit, the HTML element, and the furniture after the rows.
#include <algorithm>

#include "core/Environment.h"
#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/page/HeaderCells.h"
#include "export/html/page/NamedAreaIndicators.h"
#include "export/html/css/FormatColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr int32_t kStyleBackground = -10;
constexpr char16_t kCurrentCellMarker[] = u"<div class=\"tbrCurr\" style=\"position: absolute;\"></div>";

}  // namespace

bool HtmlCssExporter::prepareWebClientPage(CssPage& page)
{
    const HtmlWebViewParameters& view = state_.webView;
    const core::Rect& area = outputArea_;
    const bool openRight = area.right == -1;
    if (openRight) {
        for (int32_t row = area.top; row <= view.lastRow; ++row)
            page.columnCount = std::max(page.columnCount, layouter_->columnAtViewXForRow(row, state_.visibleX) + 1);
    } else {
        page.columnCount = std::max(page.columnCount, area.right - area.left);
    }
    const bool hasHeight = area.bottom > area.top;
    const bool hasWidth = openRight || area.right > area.left;
    const core::ComPtr<ColumnSet> viewSet =
        view.columnSetRow != -1 ? document_->getColumnSetOfRow(view.columnSetRow)
                                : (openRight ? document_->getWidestColumnSet() : document_->getColumnSetOfRow(area.top));

    int32_t rowsTop = 0, rowsBottom = 0;
    if (hasHeight) layouter_->rowRangeExtentInView(area.top, area.bottom - 1, &rowsTop, &rowsBottom);
    int32_t columnsLeft = 0, columnsRight = 0;
    if (hasWidth) {
        const int32_t last = openRight ? page.columnCount - 1 : area.right - 1;
        layouter_->columnRangeExtentInView(viewSet.get(), std::max(area.left, 0), last, &columnsLeft, &columnsRight);
    }
    int32_t rightEnd = columnsRight;
    if (openRight && page.widestSet) {
        int32_t left = 0, right = 0;
        layouter_->columnRangeExtentInView(page.widestSet.get(), std::max(area.left, 0),
                                           page.widestSet->getColumnCount() - 1, &left, &right);
        rightEnd = right <= state_.visibleWidth ? std::max(right, columnsRight) : right;
    }

    // Headers: the column header height and the row header width come from the layouter.
    const core::Point origin = layouter_->getDataAreaOrigin();
    const core::Size rowGroups = layouter_->getRowGroupAreaSize();
    const core::Size columnGroups = layouter_->getColumnGroupAreaSize();
    const int32_t columnHeaderHeight = view.headers && view.columnHeaders ? origin.y - columnGroups.cy - rowGroups.cy - 1 : 0;
    const int32_t rowHeaderWidth = view.headers && view.rowHeaders ? origin.x - rowGroups.cx - columnGroups.cx : 0;
    std::vector<std::u16string> headers;
    if (columnHeaderHeight > 0 && hasWidth) {
        headers.push_back(html::columnHeaderHtml(page.context, {-1, {0, 0, rowHeaderWidth + 3, columnHeaderHeight + 1}}));
        const int32_t last = openRight ? page.columnCount - 1 : area.right - 1;
        bool first = true;
        for (int32_t column = std::max(area.left, 0); column <= last; ++column) {
            if (document_->isColumnHidden(column, viewSet.get())) continue;
            int32_t left = 0, right = 0;
            layouter_->columnRangeExtentInView(viewSet.get(), column, column, &left, &right);
            core::Rect r{rowHeaderWidth + left - columnsLeft, 0, rowHeaderWidth + right - columnsLeft, columnHeaderHeight + 1};
            if (!first) r.left -= 1;
            r.right += 1;
            headers.push_back(html::columnHeaderHtml(page.context, {column, r}));
            first = false;
        }
    }
    if (rowHeaderWidth > 0 && hasHeight) {
        bool first = true;
        for (int32_t row = area.top; row < area.bottom; ++row) {
            if (document_->isRowHidden(row)) continue;
            int32_t top = 0, bottom = 0;
            layouter_->rowRangeExtentInView(row, row, &top, &bottom);
            core::Rect r{0, columnHeaderHeight + top - rowsTop, rowHeaderWidth, columnHeaderHeight + bottom - rowsTop};
            if (!first) {
                r.top -= 1;
                r.bottom += 1;
            }
            headers.push_back(html::rowHeaderHtml(page.context, {row, r, first}));
            first = false;
        }
    }
    page.headers = std::move(headers);
    if (view.nameIndicators && view.areaNameIndicators && hasWidth && hasHeight) {
        const std::vector<std::u16string> frames = html::cellAreaIndicators(
            page.context, *document_, *layouter_, {columnsLeft - rowHeaderWidth, rowsTop - columnHeaderHeight});
        page.nameIndicators = frames;
    }

    page.horizontalOffset = rowHeaderWidth;
    page.verticalOffset = columnHeaderHeight;
    page.webOrigin = {columnsLeft, rowsTop};
    const int32_t width = 2 + (rightEnd - columnsLeft) + rowHeaderWidth;
    const int32_t height = (rowsBottom - rowsTop) + 1 + columnHeaderHeight;
    state_.pageWidth = width;
    state_.pageHeight = height;
    if ((state_.maxPageWidth != -1 && width > state_.maxPageWidth) ||
        (state_.maxPageHeight != -1 && height > state_.maxPageHeight))
        return false;
    return true;
}

void HtmlCssExporter::writeWebClientHtmlElement(CssPage& page)
{
    writeText(u"<HTML class=\"fullSize");
    if (page.interfaceVariantEnlarged) writeText(u" IWeb");
    if (state_.webView.bodyStaticFix) writeText(u" tabraBodyStaticFix");
    writeText(u"\"");
    if (rightToLeft_) writeText(u" dir=rtl");
    bool fromStyle = false;
    writeText(u" style=\"background: " +
              colorText(colorToRgb(defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle))) + u";\"");
}

void HtmlCssExporter::writeWebClientPageEnd(CssPage& page)
{
    for (const std::u16string& text : page.headers) writeText(text);
    for (int i = 0; i < 4; ++i) writeText(kCurrentCellMarker);
    writeText(u"<div class=\"tbrCurrBody\" style=\"position: absolute;\"></div>");
    const bool wrapper = state_.webView.clientKind == 3 || state_.webView.clientKind == 4 || state_.webView.fullSizeWrapper;
    if (!wrapper) writeSheetEnd();
    html::LineSegmentPlacement placement;
    placement.originX = page.webOrigin.x - page.horizontalOffset;
    placement.originY = page.webOrigin.y;
    placement.styleUnit = core::MulDiv(6, page.context.horizontalResolution * page.context.effectiveZoomPercent, 28800);
    writeText(html::lineSegmentsHtml(page.context, page.horizontalSegments, placement));
    writeText(html::lineSegmentsHtml(page.context, page.verticalSegments, placement));
    for (const std::u16string& text : page.nameIndicators) writeText(text);
    if (wrapper) {
        writeSheetEnd();
        writeText(u"</DIV>");
    }
}

}  // namespace tabra
