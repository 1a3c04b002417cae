/*
 * Turns a layout mode into lists of row and column breaks, then derives the band counts and column
 * widths from them. computeBands picks where the breaks come from: the paginator, the export area
 * through webClientBreaks, or a single break at 0. A band runs from one break to the next, so
 * counts and widths are worked out last, once the lists are filled. The widths are appended to the
 * caller's record, which is expected to come in with that list empty.
 */
#include "export/html/css/OutputBands.h"

#include <algorithm>

#include "core/Narrow.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/settings/PageSize.h"

namespace tabra::html {

namespace {

// Gives the raw pointer the ComPtr type a PageBreak's column set takes, for use inside the braced
// lists.
core::ComPtr<ColumnSet> counted(ColumnSet* set) { return set; }

int32_t countOf(const std::vector<PageBreak>& breaks)
{
    // Breaks are edges, so three of them enclose two bands; a lone break still counts as one band,
    // which is how the default layout gets its one. The size is capped before the cast to stay
    // within int32_t.
    const auto count = static_cast<int32_t>(std::min<size_t>(breaks.size(), INT32_MAX)) - 1;
    return count == 0 ? 1 : count;
}

// The view extent's start of the line range (line, line + 1): columns in the item's column set.
int32_t columnStart(ITabraLayouter& layouter, const PageBreak& item)
{
    int32_t left = 0;
    int32_t right = 0;
    layouter.columnRangeExtentInView(item.columnSet.get(), item.position, item.position + 1, &left, &right);
    return left;
}

int32_t rowStart(ITabraLayouter& layouter, const PageBreak& item)
{
    int32_t top = 0;
    int32_t bottom = 0;
    layouter.rowRangeExtentInView(item.position, item.position + 1, &top, &bottom);
    return top;
}

void webClientBreaks(ITabraDocument& document, ITabraLayouter& layouter, IPaginator* paginator,
                     const BandOptions& options, ColumnSet* startSet, ColumnSet* endSet, int32_t columnCount,
                     HtmlBandRecord& out)
{
    if (options.useGivenPageBreaks || options.showGridLines) {
        if (paginator) out.pagesPerSheet = std::max(paginator->getPagesPerSheet(), 1);
        out.pageRowBreaks = options.pageRowBreaks;
        out.pageColumnBreaks = options.pageColumnBreaks;
        // The rectangle needs breaks on both axes and ends where the last break starts, so a lone
        // break on an axis gives it no extent there. Without both lists webViewRect is left as it
        // came.
        if (!out.pageRowBreaks.empty() && !out.pageColumnBreaks.empty()) {
            out.webViewRect = {columnStart(layouter, out.pageColumnBreaks.front()),
                               rowStart(layouter, out.pageRowBreaks.front()),
                               columnStart(layouter, out.pageColumnBreaks.back()),
                               rowStart(layouter, out.pageRowBreaks.back())};
        }
    }
    const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
    const ExportArea& area = options.area;
    // Two breaks on each axis make exactly one band, whatever page breaks were copied above.
    out.rowBreaks = {{area.firstRow, defaultSet}, {area.endRow + 1, defaultSet}};
    out.columnBreaks = {{area.firstColumn == -1 ? 0 : area.firstColumn, counted(startSet)}};
    if (area.lastColumn == -1)
        out.columnBreaks.push_back({columnCount, counted(startSet)});
    else
        out.columnBreaks.push_back({area.lastColumn, counted(options.columnSetRow == -1 ? startSet : endSet)});
}

// The widths of the column bands: band k from the previous band's end (column 0 for the first) to
// its own position, in its column set.
void columnBandWidths(ITabraLayouter& layouter, int32_t columnLimit, HtmlBandRecord& out)
{
    int32_t running = 0;
    for (size_t k = 1; k < out.columnBreaks.size(); ++k) {
        const PageBreak& item = out.columnBreaks[k];
        // With breaks at 0, 5 and 12 and a limit of 10, the bands take columns 0 to 4 and 5 to 9.
        // The next band starts from the uncapped 12, so a later break at 15 gets width 0.
        const int32_t end = std::min(item.position, columnLimit);
        int64_t width = 0;
        for (int32_t column = running; column < end; ++column) width += layouter.columnWidthDevice(column, item.columnSet.get());
        out.columnBandWidths.push_back(core::saturate<int32_t>(width));
        running = item.position;
    }
}

}  // namespace

void computeBands(ITabraDocument& document, ITabraLayouter& layouter, IPaginator* paginator,
                  const BandOptions& options, ColumnSet* startColumnSet, ColumnSet* endColumnSet,
                  int32_t columnCount, HtmlBandRecord& out)
{
    out.pagesPerSheet = 1;
    switch (options.mode) {
    case kPageLayout:
        if (paginator) {
            // This must be set before paginate runs, and the breaks are read after it, because
            // they come from that run.
            paginator->setPaginateColumnSets(true);
            paginator->paginate(false, false);
            out.pagesPerSheet = std::max(paginator->getPagesPerSheet(), 1);
            layouter.setVisibleExtent(paginator->getPaperSize().width);
            out.rowBreaks = paginator->getPageFirstRows();
            out.columnBreaks = paginator->getPageFirstColumns();
        }
        break;
    case kWebClientLayout:
        webClientBreaks(document, layouter, paginator, options, startColumnSet, endColumnSet, columnCount, out);
        break;
    default: {
        const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
        out.rowBreaks = {{0, defaultSet}};
        out.columnBreaks = {{0, defaultSet}};
        break;
    }
    }
    out.rowBandCount = countOf(out.rowBreaks);
    out.columnBandCount = countOf(out.columnBreaks);
    // Columns beyond the table's are no band's: a break past them adds nothing.
    const int32_t columnLimit =
        static_cast<int32_t>(std::max<int64_t>(columnCount, std::min<uint32_t>(document.getTableSize().first, INT32_MAX)));
    // A width needs a start and an end break, so the single break of the default layout records
    // none.
    if (out.columnBreaks.size() >= 2) columnBandWidths(layouter, columnLimit, out);
}

}  // namespace tabra::html
