/*
 * Walks a rectangle row by row and hands each existing cell to the host's view, reporting whether
 * the view took at least one. Every position is first mapped to the area that covers it, so merged
 * cells are found through their top-left cell. That cell may lie outside the rectangle asked for.
 */
#include "model/host/AreaCellsToView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/format/CellFormatRef.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

bool sendAreaCellsToView(const DocumentViews& views, ITabraDocument& document, const SheetColumnSets& sets,
                         const AreaRef& area)
{
    if (area.kind() != AreaKind::Rectangle || area.top() > area.bottom()) return false;
    IAttachedView* view = views.hostView();
    if (!view) return false;
    // Cells have no negative positions.
    const int64_t top = std::max(area.top(), 0);
    // 64-bit positions keep the cell count and the step past the last column from overflowing.
    const int64_t bottom = area.bottom();
    const int64_t left = std::max(std::min(area.left(), area.right()), 0);
    const int64_t right = std::max(area.left(), area.right());
    if (bottom < top || right < left) return false;
    // Refuses too large an area before the view has received anything.
    checkCellsPerEdit((bottom - top + 1) * (right - left + 1));
    const ColumnSet& owner = sets.orDefault(ColumnSet::from(area.getOwner().get()).get());
    // A merged area goes to the view once, as its top-left cell (row, column).
    std::set<std::pair<int32_t, int32_t>> sent;
    bool taken = false;
    for (int64_t row = top; row <= bottom; ++row) {
        if (document.getColumnSetOfRow(static_cast<int32_t>(row)).get() != &owner) continue;
        for (int64_t column = left; column <= right;) {
            core::Rect covering;
            document.getCellArea(covering, static_cast<int32_t>(row), static_cast<int32_t>(column));
            // Continues right of the covering area; the maximum guarantees progress. A merge over
            // rows 1..2 and columns 1..3 moves column 1 to 4, and in row 2 its repeated corner is
            // skipped.
            column = std::max<int64_t>(column, covering.right) + 1;
            if (!sent.insert({covering.top, covering.left}).second) continue;
            CellVector* cells = nullptr;
            if (!document.getRowCells(covering.top, cells) || !cells) continue;
            CellRecord* record = cells->find(covering.left);
            if (!record) continue;
            const CellFormatRef cell(&record->properties, document.getFormat(record->properties.getFormatIndex()));
            // A cell the view declines does not stop the rest.
            if (view->receiveCell(cell, covering.left, covering.top)) taken = true;
        }
    }
    return taken;
}

}  // namespace tabra
