/*
 * Reads and changes the rows and cells kept in the document's shared parts. Operations that may
 * make a row or cell check the position before touching storage, then have the host cover the row
 * and the document widen its column count. Setting and removing a cell share one order: the cell
 * is recorded for undo, the storage and the cell object map change, and releaseChangedCell comes
 * last. Many steps go back through the document interface instead of straight to the row storage.
 */
#include "model/edit/SheetCells.h"

#include "core/Exception.h"
#include "model/content/FormatPairView.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeState.h"

namespace tabra {

int64_t* SheetCells::getOrAddRow(int32_t row)
{
    // Column 0 stands in for the column, so in effect only the row is tested.
    checkCellPosition(row, 0);
    bool created = false;
    int64_t* formatIndex = parts_.rows.getOrAddRow(row, created);
    // A row that was there already skips the steps below, which belong to a new row only.
    if (!created) return formatIndex;
    host_.coverRow(row);
    parts_.distributedRows.keepNewRow(row);
    return formatIndex;
}

bool SheetCells::findCell(int32_t row, int32_t column, FormatPairView& out)
{
    CellVector* cells = nullptr;
    if (!doc().getRowCells(row, cells)) return false;
    CellRecord* record = cells->find(column);
    if (!record) return false;
    // The view gets the address of the stored properties, not of a copy; out stays untouched when
    // false is returned.
    out = FormatPairView(&record->properties, doc().getFormat(record->properties.getFormatIndex()));
    return true;
}

CellFormatRef& SheetCells::getOrAddCell(CellFormatRef& out, int32_t row, int32_t column)
{
    checkCellPosition(row, column);
    // The reference points into the row's cells and is used again after the next two calls, so
    // neither of them may move those cells.
    CellRecord& record = doc().getOrAddRowCells(row).getOrAdd(column);
    host_.coverRow(row);
    // A count is one more than the last index: a cell in column 4 needs 5 columns.
    doc().ensureColumnCountOfRow(row, column + 1);
    out = CellFormatRef(&record.properties, doc().getFormat(record.properties.getFormatIndex()));
    return out;
}

void SheetCells::adoptRowCells(int32_t row, std::vector<CellRecord>&& records)
{
    if (records.empty()) return;
    // Once the order check below has passed, the first and last columns bound all the others.
    checkCellPosition(row, records.front().column);
    checkCellPosition(row, records.back().column);
    for (size_t i = 1; i < records.size(); ++i)
        if (records[i - 1].column >= records[i].column)
            throw core::IllegalArgumentException(u"records", u"tabra", u"SheetDocument",
                                                 u"the cells of a row are not sorted by column");
    CellVector* existing = nullptr;
    if (doc().getRowCells(row, existing) && !existing->empty())
        throw core::IllegalArgumentException(u"row", u"tabra", u"SheetDocument", u"the row has cells already");
    // Read now, because the records are moved away before the column count is set.
    const int32_t lastColumn = records.back().column;
    // The row is made as getOrAddRowCells makes it; the records become its vector.
    if (!existing) getOrAddRow(row);
    parts_.rows.adoptCells(row, std::move(records));
    host_.coverRow(row);
    doc().ensureColumnCountOfRow(row, lastColumn + 1);
}

void SheetCells::clearRow(int32_t row)
{
    // The cells are marked before eraseRow, while their columns can still be read.
    if (CellVector* cells = parts_.rows.findCells(row)) {
        if (!parts_.changes.isEverythingChanged())
            for (const CellRecord& record : cells->records()) doc().markCellChanged(row, record.column);
    }
    parts_.rows.eraseRow(row);
    parts_.changes.markChanged(kMarkChanged);
}

void SheetCells::setCellContent(int32_t row, int32_t column, const ContentRecord& properties)
{
    // A refused position must not reach the undo record, where -1 would mean a whole side.
    checkCellPosition(row, column);
    // A note's object is made before anything changes: a process without its class refuses.
    ContentRecord content = properties;
    if (content.hasProperty(ContentRecord::kNote)) ContentRecord::ensureObject(host_.cellRecordDocument(), content);
    parts_.changes.recordCell(row, column);
    // The key takes the column first, unlike the row-first calls around it.
    parts_.cellObjects.erase(CellPosition{column, row});
    CellFormatRef cell(nullptr, nullptr);
    doc().getOrAddCell(cell, row, column);
    *cell.owner() = std::move(content);
    if (cell.owner()->hasProperty(ContentRecord::kNote)) host_.registerCellObject(*cell.owner(), row, column);
    releaseChangedCell(row, column);
}

bool SheetCells::removeCell(int32_t row, int32_t column)
{
    // No cell lies outside the sheet, and -1 would mean a whole side in the undo record.
    if (!isCellPosition(row, column)) return false;
    parts_.changes.recordCell(row, column);
    CellVector* cells = nullptr;
    if (!doc().getRowCells(row, cells) || !cells->erase(column)) return false;
    parts_.cellObjects.erase(CellPosition{column, row});
    releaseChangedCell(row, column);
    return true;
}

void SheetCells::releaseChangedCell(int32_t row, int32_t column)
{
    parts_.controls.detach(DocumentControls::Key{column, row});
    doc().markCellChanged(row, column);
    doc().notifyRangeListeners(row, column);
}

}  // namespace tabra
