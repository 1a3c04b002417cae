// The web-client form's drawn lines: the grid's right edge beside each run of rows of one column
// set and its bottom under the used rows, and the page-break lines, the layouter's or those the
// caller gave. All are dashed grey segments of one pixel, in view units with the rows' vertical
// offset, drawn with the other line segments at the end of the page.
#include <algorithm>

#include "core/Color.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"

namespace tabra {

namespace {

constexpr uint32_t kLineRgb = 0x333333;
constexpr uint32_t kThickDashed = 5;
// How far the grid's edges run on past the written rows and columns.
constexpr int32_t kOpenLength = 10000;

html::HtmlLineSegment guideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool horizontal)
{
    html::HtmlLineSegment s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.line.type = kThickDashed;
    s.line.width = 1;
    s.color = core::Color::fromRgb(kLineRgb);
    s.horizontal = horizontal;
    return s;
}

}  // namespace

void HtmlCssExporter::noteGridRunRow(CssPage& page, int32_t row, const core::ComPtr<ColumnSet>& set, bool hasColumns)
{
    int32_t top = 0, bottom = 0;
    layouter_->rowRangeExtentInView(row, row, &top, &bottom);
    CssPage::GridRun& run = page.gridRun;
    if (!run.open) {
        run = {true, hasColumns, top, 0, set};
    }
    run.height += bottom - top;
}

void HtmlCssExporter::closeGridRun(CssPage& page, int32_t height)
{
    CssPage::GridRun& run = page.gridRun;
    if (run.open && run.hasColumns && run.set) {
        const int32_t last = run.set->getColumnCount() - 1;
        int32_t left = 0, right = 0;
        layouter_->columnRangeExtentInView(run.set.get(), last, last, &left, &right);
        const int32_t x = right - 1;
        const int32_t y = run.top + page.verticalOffset;
        page.layered.verticalSegments.append(guideLine(x, y, x + 1, y + height, false));
    }
    run = {};
}

void HtmlCssExporter::addRowPageBreakLine(CssPage& page, int32_t row)
{
    if (state_.webView.givenPageBreaks || !page.webHasWidth) return;
    const RowBreakList& breaks = layouter_->getRowBreakList();
    const auto next = std::lower_bound(breaks.begin(), breaks.end(), row + 1,
                                       [](const PageBreak& item, int32_t position) { return item.position < position; });
    if (next == breaks.end() || next->position != row + 1) return;
    int32_t top = 0, bottom = 0;
    layouter_->rowRangeExtentInView(row, row, &top, &bottom);
    const int32_t y = bottom + page.verticalOffset;
    page.layered.horizontalSegments.append(guideLine(0, y, pageBreakLineEnd(page), y + 1, true));
}

int32_t HtmlCssExporter::pageBreakLineEnd(const CssPage& page) const
{
    // Across the written columns, the widest column set and the visible width.
    return std::max({page.webWidestExtent, state_.visibleWidth, page.webColumnsRight});
}

void HtmlCssExporter::finishWebClientBand(CssPage& page, const BandPage& band)
{
    if (state_.webView.gridLines) closeGridEdges(page, band);
    if (band.endRow > band.firstRow && page.webHasWidth) addPageBreakLines(page, band);
}

void HtmlCssExporter::closeGridEdges(CssPage& page, const BandPage& band)
{
    // The right edge runs on below the last run; a line closes the used rows.
    const auto [width, height] = document_->getTableSize();
    const bool hasColumns = page.gridRun.hasColumns;
    if (width != 0 && height != 0) closeGridRun(page, kOpenLength);
    page.gridRun = {};
    const int32_t usedRows = document_->getUsedRowCount();
    if (usedRows == 0 || usedRows > band.endRow || !hasColumns) return;
    int32_t top = 0, bottom = 0;
    layouter_->rowRangeExtentInView(std::min(band.endRow, usedRows), std::min(band.endRow, usedRows), &top, &bottom);
    const int32_t y = top + page.verticalOffset;
    page.layered.horizontalSegments.append(guideLine(page.webOrigin.x, y, page.webOrigin.x + kOpenLength, y + 1, true));
}

void HtmlCssExporter::addPageBreakLines(CssPage& page, const BandPage& band)
{
    int32_t top = 0, bottom = 0, lastTop = 0, lastBottom = 0;
    layouter_->rowRangeExtentInView(band.firstRow, band.firstRow, &top, &bottom);
    layouter_->rowRangeExtentInView(band.endRow - 1, band.endRow - 1, &lastTop, &lastBottom);
    const int32_t y1 = top + page.verticalOffset;
    const int32_t y2 = lastBottom + page.verticalOffset;
    const auto columnLine = [&](ColumnSet* set, int32_t column) {
        int32_t left = 0, right = 0;
        layouter_->columnRangeExtentInView(set, column, column, &left, &right);
        if (left < page.webOrigin.x || left > page.webColumnsRight) return;
        page.pageBreakColumns.append(guideLine(left, y1, left + 1, y2, false));
    };
    if (!state_.webView.givenPageBreaks) {
        // The layouter's column breaks, by their document x, from the first written column on.
        const ManualBreakMap& breaks = layouter_->getManualColumnBreaks();
        for (auto it = breaks.lower_bound(layouter_->viewToDocumentX(page.webOrigin.x)); it != breaks.end(); ++it) {
            int32_t left = 0, right = 0;
            layouter_->columnRangeExtentInView(it->second.columnSet.get(), it->second.position, it->second.position,
                                               &left, &right);
            if (left > page.webColumnsRight) break;
            columnLine(it->second.columnSet.get(), it->second.position);
        }
        return;
    }
    // The breaks the caller gave: columns across the band's rows, rows inside the band.
    for (const PageBreak& item : page.bands.pageColumnBreaks) columnLine(item.columnSet.get(), item.position);
    for (const PageBreak& item : page.bands.pageRowBreaks) {
        if (item.position <= band.firstRow || item.position >= band.endRow) continue;
        int32_t rowTop = 0, rowBottom = 0;
        layouter_->rowRangeExtentInView(item.position, item.position, &rowTop, &rowBottom);
        const int32_t y = rowTop + page.verticalOffset;
        page.pageBreakRows.append(guideLine(0, y, pageBreakLineEnd(page), y + 1, true));
    }
}

}  // namespace tabra
