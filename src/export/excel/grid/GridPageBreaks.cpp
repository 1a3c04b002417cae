/*
 * Turns the document's page breaks into sorted lists of grid line indexes. Column breaks are bits
 * of the column formats, read for every column set the grid met; row breaks come from the document
 * as row positions. Both builders translate through the boundaries of the SheetGrid, so the grid
 * must be built first.
 */
#include "export/excel/grid/GridPageBreaks.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"
#include "export/excel/grid/SheetGrid.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The page-break bits of a column format's height property: a break before, and after, the column.
constexpr uint32_t kBreakBefore = 0x1;
constexpr uint32_t kBreakAfter = 0x4;
// A row break spans the sheet's columns.
constexpr uint16_t kLastColumn = 0xFF;

uint16_t breakIndex(uint32_t gridLine)
{
    return static_cast<uint16_t>(std::min<uint32_t>(gridLine, std::numeric_limits<uint16_t>::max()));
}

std::vector<GridPageBreak> sortedOnce(std::vector<GridPageBreak> breaks)
{
    // std::unique drops only equal neighbours, so the sort comes first. Within one list first and
    // last are constant, so equal indexes mean equal entries.
    std::sort(breaks.begin(), breaks.end(), [](const GridPageBreak& a, const GridPageBreak& b) { return a.index < b.index; });
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    return breaks;
}

}  // namespace

std::vector<GridPageBreak> buildVerticalPageBreaks(const SheetGrid& grid, ITabraDocument& document)
{
    std::vector<GridPageBreak> breaks;
    for (const auto& [set, xs] : grid.columnSetBoundaries()) {
        auto* columns = const_cast<ColumnSet*>(set);
        // Column c lies between xs[c] and xs[c + 1]. A break after column 2 and one before column
        // 3 give the same line, which sortedOnce keeps once.
        for (size_t c = 0; c + 1 < xs.size(); ++c) {
            const CellFormat* format = nullptr;
            uint32_t flags = 0;
            if (!document.findColumnFormat(columns, core::narrow<int32_t>(c), format) || !format ||
                !format->getProperty(kPropHeight, flags))
                continue;
            if (flags & kBreakBefore) breaks.push_back({breakIndex(xs[c]), 0, 0});
            if (flags & kBreakAfter) breaks.push_back({breakIndex(xs[c + 1]), 0, 0});
        }
    }
    return sortedOnce(std::move(breaks));
}

std::vector<GridPageBreak> buildHorizontalPageBreaks(const SheetGrid& grid, ITabraDocument& document)
{
    PageBreakList positions;
    document.getPageBreakPositions(false, positions);
    const SheetGrid::Boundaries& rows = grid.rowBottoms();
    std::vector<GridPageBreak> breaks;
    for (const PageBreak& position : positions) {
        // Entry p of the row boundaries is the top of row p, so position 3 gives the line between
        // rows 2 and 3. Position 0 has no row above it to part from.
        if (position.position <= 0 || static_cast<size_t>(position.position) >= rows.size()) continue;
        const uint32_t line = rows[static_cast<size_t>(position.position)];
        if (line > std::numeric_limits<uint16_t>::max()) continue;
        breaks.push_back({static_cast<uint16_t>(line), 0, kLastColumn});
    }
    return sortedOnce(std::move(breaks));
}

}  // namespace tabra
