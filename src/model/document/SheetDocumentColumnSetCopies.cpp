// Copying column sets (model/pool/ColumnSetCopy.h), giving them to rows, taking them from rows,
// and trimming a set's column count to what it covers (model/edit/RowColumnSets.h).
#include "model/document/SheetDocument.h"
#include "model/edit/RowColumnSets.h"
#include "model/pool/ColumnSetCopy.h"

namespace tabra {

core::ComPtr<ColumnSet> SheetDocument::createColumnSetCopy(ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                                      bool convert)
{
    core::ComPtr<ColumnSet> copy = ColumnSet::create();
    copyColumnSetFromDocument(copy.get(), source, sourceDocument, mask, convert);
    return copy;
}

void SheetDocument::copyColumnSetFromDocument(ColumnSet* destination, ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                         bool convert)
{
    copyColumnSet(*this, setOrDefault(destination), setOrDefault(source), sourceDocument, mask, convert);
}

RowColumnSets SheetDocument::rowColumnSets() { return RowColumnSets(*this, sheetSets_, rows_, merges_); }

void SheetDocument::checkRowsToAssign(const AreaRef& rows, bool toDefault)
{
    rowColumnSets().checkRowsToAssign(rows, toDefault);
}

void SheetDocument::assignColumnSetToRows(ColumnSet* set, const AreaRef& rows) { rowColumnSets().assign(set, rows); }

int32_t SheetDocument::lastCellColumn(int32_t row) { return rowColumnSets().lastCellColumn(row); }

void SheetDocument::removeColumnSetsInArea(const AreaRef& area) { rowColumnSets().removeInArea(area); }

void SheetDocument::trimColumnSet(ColumnSet& set) { rowColumnSets().trim(set); }

}  // namespace tabra
