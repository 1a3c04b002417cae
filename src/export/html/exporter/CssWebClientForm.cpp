// The web-client form of the CSS writer: the view's column count, its headers and named-area
// frames, the page size with its limit, the HTML element, and the furniture after the rows.
#include <algorithm>

#include "core/Environment.h"
#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/page/GroupingControls.h"
#include "export/html/page/HeaderCells.h"
#include "export/html/page/NamedAreaIndicators.h"
#include "export/html/css/FormatColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentOperations.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/GroupNode.h"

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

    // Grouping controls beside the rows and above the columns.
    html::GroupingLook look;
    look.buttonSize = groupButtonSize();
    look.enlargedVariant = page.interfaceVariantEnlarged;
    look.noFontScaling = noFontScaling_;
    look.totalsBelow = document_->getTotalsBelow();
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document_.get());
    look.fixedLeft = operations && operations->getFixedLeft() != 0;
    look.rightToLeft = rightToLeft_;
    look.platformVersion = page.context.platformVersion;
    int32_t columnGroupBand = 0;
    std::vector<const GroupNode*> columnGroups;
    int32_t columnLevels = 0;
    if (view.columnGroups) {
        const core::ComPtr<ColumnSet> headerSet = document_->getColumnSetOfRow(std::max(view.headerRow, 0));
        for (const RefPtr<GroupNode>& node : document_->getColumnGroups().nodes())
            if (node->columnSet.get() == headerSet.get() || (!node->columnSet && headerSet == document_->getDefaultColumnSet())) {
                columnGroups.push_back(node.get());
                columnLevels = std::max(columnLevels, node->level + 1);
            }
        columnGroupBand = look.buttonSize * (columnLevels + (columnLevels > 0 ? 1 : 0));
    }
    int32_t rowGroupBand = 0;
    if (view.rowGroups && hasHeight) {
        html::RowStripGeometry geometry;
        geometry.rowExtent = [this](int32_t row) {
            int32_t top = 0, bottom = 0;
            layouter_->rowRangeExtentInView(row, row, &top, &bottom);
            return std::pair<int32_t, int32_t>{top, bottom};
        };
        geometry.rowHidden = [this](int32_t row) { return document_->isRowHidden(row); };
        geometry.usedRowCount = document_->getUsedRowCount();
        html::RowGroupStrip strip = html::rowGroupStrip(look, document_->getRowGroups(), area.top, area.bottom - 1,
                                                        columnGroupBand - rowsTop, !view.columnGroups, geometry,
                                                        page.groupIcons);
        rowGroupBand = look.buttonSize * strip.levels;
        page.rowGroupTexts = std::move(strip.rowTexts);
    }
    if (view.columnGroups && hasWidth && columnLevels > 0) {
        const core::ComPtr<ColumnSet> headerSet = document_->getColumnSetOfRow(std::max(view.headerRow, 0));
        const int32_t last = openRight ? page.columnCount - 1 : area.right - 1;
        const std::vector<std::u16string> lines = html::columnGroupLines(
            look, columnGroups, columnLevels, std::max(area.left, 0), last, rowGroupBand,
            [this, &headerSet](int32_t column) { return layouter_->columnWidthDevice(column, headerSet.get()); },
            !view.rowGroups, hasHeight, page.groupIcons);
        page.columnGroupStrip = html::columnStripHtml(look, lines, hasHeight);
    }

    // Headers: the column header height and the row header width come from the layouter.
    const core::Point origin = layouter_->getDataAreaOrigin();
    const core::Size rowGroups = layouter_->getRowGroupAreaSize();
    const core::Size columnGroupArea = layouter_->getColumnGroupAreaSize();
    const int32_t columnHeaderHeight = view.headers && view.columnHeaders ? origin.y - columnGroupArea.cy - rowGroups.cy - 1 : 0;
    const int32_t rowHeaderWidth = view.headers && view.rowHeaders ? origin.x - rowGroups.cx - columnGroupArea.cx : 0;
    std::vector<std::u16string> headers;
    if (columnHeaderHeight > 0 && hasWidth) {
        headers.push_back(html::columnHeaderHtml(
            page.context, {-1, {rowGroupBand, columnGroupBand, rowGroupBand + rowHeaderWidth + 3, columnGroupBand + columnHeaderHeight + 1}}));
        const int32_t last = openRight ? page.columnCount - 1 : area.right - 1;
        bool first = true;
        for (int32_t column = std::max(area.left, 0); column <= last; ++column) {
            if (document_->isColumnHidden(column, viewSet.get())) continue;
            int32_t left = 0, right = 0;
            layouter_->columnRangeExtentInView(viewSet.get(), column, column, &left, &right);
            const int32_t x = rowGroupBand + rowHeaderWidth - columnsLeft;
            core::Rect r{x + left, columnGroupBand, x + right, columnGroupBand + columnHeaderHeight + 1};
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
            const int32_t y = columnGroupBand + columnHeaderHeight - rowsTop;
            core::Rect r{rowGroupBand, y + top, rowGroupBand + rowHeaderWidth, y + bottom};
            if (!first) {
                r.top -= 1;
                r.bottom += 1;
            }
            headers.push_back(html::rowHeaderHtml(page.context, {row, r, first}));
            first = false;
        }
    }
    page.headers = std::move(headers);
    // Named areas: labelled bands beside the rows and above the columns, frames over rectangles.
    int32_t nameIndicatorWidth = 0;
    int32_t nameIndicatorHeight = 0;
    if (view.nameIndicators) {
        const core::Size indent = layouter_->getColumnGroupButtonSize();
        const int32_t lastColumn = openRight ? page.columnCount - 1 : area.right - 1;
        if (view.rowNameIndicators && hasHeight) {
            html::NameBandGeometry band{area.top, area.bottom - 1, rowGroups.cx, indent.cx, columnGroupArea.cx, rowsTop,
                                        rowGroupBand, columnGroupBand + columnHeaderHeight,
                                        rowHeaderWidth + (rightEnd - columnsLeft)};
            const std::vector<std::u16string> labels =
                html::rowAreaIndicators(page.context, *document_, *layouter_, band, page.horizontalSegments);
            page.nameIndicators.insert(page.nameIndicators.end(), labels.begin(), labels.end());
            nameIndicatorWidth = columnGroupArea.cx;
        }
        if (view.columnNameIndicators && hasWidth) {
            const core::ComPtr<ColumnSet> headerSet = document_->getColumnSetOfRow(std::max(view.headerRow, 0));
            html::NameBandGeometry band{std::max(area.left, 0), lastColumn, rowGroups.cy, indent.cy, columnGroupArea.cy,
                                        columnsLeft, rowGroupBand + rowHeaderWidth + nameIndicatorWidth, columnGroupBand,
                                        columnHeaderHeight + (rowsBottom - rowsTop)};
            const std::vector<std::u16string> labels = html::columnAreaIndicators(
                page.context, *document_, *layouter_, headerSet.get(), band, page.verticalSegments);
            page.nameIndicators.insert(page.nameIndicators.end(), labels.begin(), labels.end());
            nameIndicatorHeight = columnGroupArea.cy;
        }
        if (view.areaNameIndicators && hasWidth && hasHeight) {
            const std::vector<std::u16string> frames = html::cellAreaIndicators(
                page.context, *document_, *layouter_, {columnsLeft - rowHeaderWidth, rowsTop - columnHeaderHeight});
            page.nameIndicators.insert(page.nameIndicators.end(), frames.begin(), frames.end());
        }
    }

    page.horizontalOffset = rowHeaderWidth + rowGroupBand + nameIndicatorWidth;
    page.verticalOffset = columnHeaderHeight + columnGroupBand + nameIndicatorHeight;
    page.webOrigin = {columnsLeft, rowsTop};
    const int32_t width = rowGroupBand + 2 + (rightEnd - columnsLeft) + rowHeaderWidth + nameIndicatorWidth;
    const int32_t height = (rowsBottom - rowsTop) + 1 + columnHeaderHeight + columnGroupBand + nameIndicatorHeight;
    state_.pageWidth = width;
    state_.pageHeight = height;
    // The limit is for the sheet itself, without the grouping bands.
    if ((state_.maxPageWidth != -1 && width - rowGroupBand > state_.maxPageWidth) ||
        (state_.maxPageHeight != -1 && height - columnGroupBand > state_.maxPageHeight))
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
    const core::Rect cells{std::max(outputArea_.left, 0), outputArea_.top,
                           outputArea_.right == -1 ? page.columnCount : outputArea_.right, outputArea_.bottom};
    writeDrawingLayers(page, cells, page.webOrigin, {page.horizontalOffset, page.verticalOffset}, false, 0);
    writeCommentLayers(page, cells, page.webOrigin, page.horizontalOffset);
    for (const std::u16string& text : page.groupIcons) writeText(text);
    for (const std::u16string& text : page.nameIndicators) writeText(text);
    if (wrapper) {
        writeSheetEnd();
        writeText(u"</DIV>");
    }
}

}  // namespace tabra
