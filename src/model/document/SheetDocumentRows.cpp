// Rows and cells of the document (model/edit/SheetCells.h), the used row count, and the resets of
// the rows' column sets.
#include <utility>
#include <vector>

#include "model/document/SheetDocument.h"
#include "model/edit/SheetCells.h"

namespace tabra {

// Finds, adds and removes rows and cells, keeps the used row count and empties the document's
// content. Most cell work goes to a SheetCells built for each call over the document's own stores,
// so the helper carries no state from one call to the next. Steps that alter the layout also call
// countLayoutChange, apart from marking the document changed.
SheetCells SheetDocument::sheetCells()
{
    return SheetCells(*this, {rows_, distributedRows_, changes_, cellObjects_, controls_});
}

void SheetDocument::coverRow(int32_t row)
{
    // False means that nothing was added, so neither the layout count nor the changed mark moves.
    if (!rows_.coverRow(row)) return;
    countLayoutChange();
    markChanged(kMarkChanged);
}

bool SheetDocument::findRow(int32_t row, int64_t*& out)
{
    int64_t* found = rows_.findRow(row);
    // Without a row, out keeps the value the caller gave it, so only the result tells whether it
    // may be used.
    if (!found) return false;
    out = found;
    return true;
}

int64_t* SheetDocument::getOrAddRow(int32_t row) { return sheetCells().getOrAddRow(row); }

bool SheetDocument::getRowCells(int32_t row, CellVector*& out)
{
    CellVector* cells = distributedRows_.cells(row);
    if (!cells) return false;
    out = cells;
    return true;
}

CellVector& SheetDocument::getOrAddRowCells(int32_t row)
{
    CellVector* cells = nullptr;
    if (getRowCells(row, cells)) return *cells;
    // Ensures the row itself before cells are added under its number.
    getOrAddRow(row);
    return rows_.addCells(row);
}

bool SheetDocument::findCell(int32_t row, int32_t column, FormatPairView& out)
{
    return sheetCells().findCell(row, column, out);
}

CellFormatRef& SheetDocument::getOrAddCell(CellFormatRef& out, int32_t row, int32_t column)
{
    return sheetCells().getOrAddCell(out, row, column);
}

void SheetDocument::adoptRowCells(int32_t row, std::vector<CellRecord>&& records)
{
    sheetCells().adoptRowCells(row, std::move(records));
}

void SheetDocument::clearRow(int32_t row) { sheetCells().clearRow(row); }

void SheetDocument::setCellContent(int32_t row, int32_t column, const ContentRecord& properties)
{
    sheetCells().setCellContent(row, column, properties);
}

bool SheetDocument::removeCell(int32_t row, int32_t column) { return sheetCells().removeCell(row, column); }

void SheetDocument::setUsedRowCount(int32_t count)
{
    if (count < 0) return;
    markChanged(kMarkChanged);
    // The mark is set even when the count stays. With 10 used rows, setting 10 only marks the
    // document, while setting 12 also counts a layout change; a negative count does nothing.
    if (count == rows_.usedRowCount()) return;
    countLayoutChange();
    rows_.setUsedRowCount(count);
}

// Takes the count unchecked and does not mark the document changed, so both are up to the caller.
void SheetDocument::setShiftedRowCount(int32_t count)
{
    rows_.setUsedRowCount(count);
    countLayoutChange();
}

void SheetDocument::markEverythingShifted()
{
    if (changes_.isEverythingChanged()) return;
    // Single changed cells need no record once everything counts as changed.
    changes_.changedCells().clear();
    markChanged(kMarkEverythingChanged);
}

void SheetDocument::clearAllContent()
{
    addDefaultFormat();
    clearRowsAndCells();
    clearColumnSets();
}

void SheetDocument::clearRowsAndCells()
{
    rows_.clear();
    markAllChanged();
}

void SheetDocument::clearColumnSets()
{
    // The default set is emptied in place and stays the default set, whereas the sets of rows are
    // released.
    sheetSets_.defaultSet()->clear();
    // The sets that rows used are let go: they keep the detached mark.
    sheetSets_.releaseRowSets();
    markAllChanged();
}

}  // namespace tabra
