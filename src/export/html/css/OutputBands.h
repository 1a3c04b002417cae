#pragma once
// The bands a sheet is written in: ranges of rows and of columns written as separate blocks. The
// table layout has one band; the page layout one per printed page; the web-client form follows
// the export area and carries the page breaks its caller gave.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "export/html/css/CellSpans.h"
#include "model/settings/PageBreak.h"

namespace tabra {
struct ITabraDocument;
struct ITabraLayouter;
struct IPaginator;
class ColumnSet;
}

namespace tabra::html {

struct HtmlBandRecord {
    std::vector<PageBreak> rowBreaks;
    std::vector<PageBreak> columnBreaks;
    std::vector<PageBreak> pageRowBreaks;
    std::vector<PageBreak> pageColumnBreaks;
    // The width of each column band, device units.
    std::vector<int32_t> columnBandWidths;
    // Pages the paginator puts on one printed sheet (1 or 2).
    int32_t pagesPerSheet = 1;
    int32_t rowBandCount = 0;
    int32_t columnBandCount = 0;
    // View coordinates.
    core::Rect webViewRect;
};

struct BandOptions {
    int32_t mode = kTableLayout;
    ExportArea area;
    // The row whose column set the band end takes; -1 for the start column set.
    int32_t columnSetRow = -1;
    bool useGivenPageBreaks = false;
    bool showGridLines = false;
    // The page breaks the caller gave the web-client form.
    std::vector<PageBreak> pageRowBreaks;
    std::vector<PageBreak> pageColumnBreaks;
};

// Fills the band record of a sheet. paginator: the document's, for the page layout and the
// web-client form (may be null otherwise); it is paginated in the page layout.
void computeBands(ITabraDocument& document, ITabraLayouter& layouter, IPaginator* paginator,
                  const BandOptions& options, ColumnSet* startColumnSet, ColumnSet* endColumnSet,
                  int32_t columnCount, HtmlBandRecord& out);

}  // namespace tabra::html
