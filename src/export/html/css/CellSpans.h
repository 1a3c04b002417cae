#pragma once
// Which cells of a sheet the CSS writer writes as one larger cell: merged areas, runs of cells
// that place their text across selected columns and, in the table layout (which cannot let a text
// spill over), a text that overflows into empty neighbours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Line.h"
#include "export/html/css/CssContext.h"
#include "model/area/CellSpanMap.h"
#include "model/format/CellFormat.h"
#include "model/sheet/RowRangesApart.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::html {

// The rows and columns written; -1 for an open side.
struct ExportArea {
    int32_t firstRow = -1;
    int32_t endRow = -1;
    int32_t firstColumn = -1;
    int32_t lastColumn = -1;
};

struct CellSpanOptions {
    int32_t mode = kTableLayout;
    // No filler cell ends the rows of the table layout.
    bool noFillerColumn = false;
    bool showGridLines = false;
    ExportArea area;
};

class CellSpans {
public:
    CellSpans(ITabraDocument& document, const CellSpanOptions& options, CellSpanMap& map);

    // The span of a cell: its merged area, its run across selected columns, or the cell alone;
    // none for a negative row or column.
    std::optional<CellSpan> cellSpan(int32_t row, int32_t column);

    // The last column a text starting at start overflows into; columnCount: the row's columns.
    int32_t overflowEnd(int32_t start, int32_t columnCount, int32_t row, const CellFormat& startFormat);

    // Registers the spans of every row of the area; minimumColumnCount (-1 for none) raises the
    // columns a row is walked over. A tall area is walked range by range on the layout threads
    // (core::Settings::effectiveLayoutThreads); the spans and their numbers do not depend on the
    // count.
    void registerRowSpans(int32_t minimumColumnCount);

    // Whether the format draws the side's line, which out receives. The right and bottom tests
    // give the grid line for a side without a line in the web-client form when the grid is shown
    // and allowed.
    bool hasVisibleLeftBorder(const CellFormat& format, core::Y4Border* out = nullptr);
    bool hasVisibleTopBorder(const CellFormat& format, core::Y4Border* out = nullptr);
    bool hasVisibleRightBorder(const CellFormat& format, core::Y4Border* out = nullptr, bool grid = false);
    bool hasVisibleBottomBorder(const CellFormat& format, core::Y4Border* out = nullptr, bool grid = false);

private:
    struct Cell;

    Cell readCell(int32_t row, int32_t column);
    bool sideLine(const CellFormat& format, int property, core::Y4Border* out);
    bool gridLine(bool grid, core::Y4Border* out) const;
    CellSpan selectedColumnsRun(int32_t row, int32_t column, const Cell& cell);
    bool isSpanned(int32_t row, int32_t column);
    void registerOverflow(int32_t row, int32_t column, int32_t columnCount);
    void registerSpansOfRows(const RowRange& rows, int32_t minimumColumnCount);
    // The ranges but the first on worker threads, their spans then registered in row order.
    void registerRangesOnWorkers(const std::vector<RowRange>& ranges, int32_t minimumColumnCount, size_t threads);

    ITabraDocument& document_;
    CellSpanOptions options_;
    CellSpanMap& map_;
};

}  // namespace tabra::html
