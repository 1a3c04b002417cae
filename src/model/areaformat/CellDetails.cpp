/*
 * Searches in two stages, the top-left cell of the merged area and then the cells of the requested
 * row, and writes out only when a value is found.
 */
#include "model/areaformat/CellDetails.h"

#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// How a cell's details value is taken (property 19): from its row's marked cell, or never.
constexpr uint32_t kDetailsFromRow = 1;
constexpr uint32_t kNoDetails = 2;

bool valueOf(const ContentRecord& record, core::Value* out)
{
    if (!record.hasProperty(ContentRecord::kValue)) return false;
    if (out) *out = record.getValue();
    return true;
}

}  // namespace

bool findCellDetails(ITabraDocument& document, int32_t row, int32_t column, core::Value* out)
{
    core::Rect area;
    document.getCellSpanArea(area, row, column);
    FormatPairView first;
    // A no-details setting is checked only if this cell exists; otherwise the row scan still runs.
    if (document.findCell(area.top, area.left, first)) {
        CellAccessor effective;
        document.getEffectiveCell(area.top, area.left, effective, false, false, false);
        if (effective.format.findProperty(kPropDetailsUse) == kNoDetails) return false;
        if (valueOf(*first.first(), out)) return true;
    }
    // Scans the requested row, not area.top: for a merge over rows 3 to 5, asking at row 5
    // searches row 5.
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells)) return false;
    // The mark must be in the cell's own stored format, and a marked cell without a value is
    // passed over.
    for (const CellRecord& cell : cells->records())
        if ((*document.getFormat(cell.properties.getFormatIndex())).findProperty(kPropDetailsUse) == kDetailsFromRow &&
            valueOf(cell.properties, out))
            return true;
    return false;
}

}  // namespace tabra
