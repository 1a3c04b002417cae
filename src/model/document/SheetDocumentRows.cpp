// Rows and cells of the document, the used row count, and the resets of the rows' column sets.
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatRef.h"

namespace tabra {

void SheetDocument::coverRow(int32_t row)
{
    if (!rows_.coverRow(row)) return;
    countLayoutChange();
    markChanged(kMarkChanged);
}

bool SheetDocument::findRow(int32_t row, int64_t*& out)
{
    int64_t* found = rows_.findRow(row);
    if (!found) return false;
    out = found;
    return true;
}

int64_t* SheetDocument::getOrAddRow(int32_t row)
{
    checkCellPosition(row, 0);
    bool created = false;
    int64_t* formatIndex = rows_.getOrAddRow(row, created);
    if (!created) return formatIndex;
    coverRow(row);
    distributedRows_.keepNewRow(row);
    return formatIndex;
}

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
    getOrAddRow(row);
    return rows_.addCells(row);
}

bool SheetDocument::findCell(int32_t row, int32_t column, FormatPairView& out)
{
    CellVector* cells = nullptr;
    if (!getRowCells(row, cells)) return false;
    CellRecord* record = cells->find(column);
    if (!record) return false;
    out = FormatPairView(&record->properties, getFormat(record->properties.getFormatIndex()));
    return true;
}

CellFormatRef& SheetDocument::getOrAddCell(CellFormatRef& out, int32_t row, int32_t column)
{
    checkCellPosition(row, column);
    CellRecord& record = getOrAddRowCells(row).getOrAdd(column);
    coverRow(row);
    ensureColumnCountOfRow(row, column + 1);
    out = CellFormatRef(&record.properties, getFormat(record.properties.getFormatIndex()));
    return out;
}

void SheetDocument::adoptRowCells(int32_t row, std::vector<CellRecord>&& records)
{
    if (records.empty()) return;
    checkCellPosition(row, records.front().column);
    checkCellPosition(row, records.back().column);
    for (size_t i = 1; i < records.size(); ++i)
        if (records[i - 1].column >= records[i].column)
            throw core::IllegalArgumentException(u"records", u"tabra", u"SheetDocument", u"the cells of a row are not sorted by column");
    CellVector* existing = nullptr;
    if (getRowCells(row, existing) && !existing->empty())
        throw core::IllegalArgumentException(u"row", u"tabra", u"SheetDocument", u"the row has cells already");
    const int32_t lastColumn = records.back().column;
    getOrAddRowCells(row).records() = std::move(records);
    coverRow(row);
    ensureColumnCountOfRow(row, lastColumn + 1);
}

void SheetDocument::clearRow(int32_t row)
{
    if (CellVector* cells = rows_.findCells(row)) {
        if (!changes_.isEverythingChanged())
            for (const CellRecord& record : cells->records()) markCellChanged(row, record.column);
    }
    rows_.eraseRow(row);
    markChanged(kMarkChanged);
}

void SheetDocument::setCellContent(int32_t row, int32_t column, const ContentRecord& properties)
{
    // A refused position must not reach the undo record, where -1 would mean a whole side.
    checkCellPosition(row, column);
    // A note's object is made before anything changes: a process without its class refuses.
    ContentRecord content = properties;
    if (content.hasProperty(ContentRecord::kNote)) ContentRecord::ensureObject(*this, content);
    recordCellUndo(row, column);
    cellObjects_.erase(CellPosition{column, row});
    CellFormatRef cell(nullptr, nullptr);
    getOrAddCell(cell, row, column);
    *cell.owner() = std::move(content);
    if (cell.owner()->hasProperty(ContentRecord::kNote)) registerCellObject(*cell.owner(), row, column);
    controls_.detach(DocumentControls::Key{column, row});
    markCellChanged(row, column);
    notifyRangeListeners(row, column);
}

bool SheetDocument::removeCell(int32_t row, int32_t column)
{
    // No cell lies outside the sheet, and -1 would mean a whole side in the undo record.
    if (!isCellPosition(row, column)) return false;
    recordCellUndo(row, column);
    CellVector* cells = nullptr;
    if (!getRowCells(row, cells) || !cells->erase(column)) return false;
    cellObjects_.erase(CellPosition{column, row});
    controls_.detach(DocumentControls::Key{column, row});
    markCellChanged(row, column);
    notifyRangeListeners(row, column);
    return true;
}

void SheetDocument::setUsedRowCount(int32_t count)
{
    if (count < 0) return;
    markChanged(kMarkChanged);
    if (count == rows_.usedRowCount()) return;
    countLayoutChange();
    rows_.setUsedRowCount(count);
}

void SheetDocument::setShiftedRowCount(int32_t count)
{
    rows_.setUsedRowCount(count);
    countLayoutChange();
}

void SheetDocument::markEverythingShifted()
{
    if (changes_.isEverythingChanged()) return;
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
    sheetSets_.defaultSet()->clear();
    // The sets that rows used are let go: they keep the detached mark.
    sheetSets_.releaseRowSets();
    markAllChanged();
}

}  // namespace tabra
