// The column sets of the rows: which set a row uses, the summary of the sets in use with the
// table width it caches, column counts, and the table dimensions.
#include <string>
#include <utility>

#include "core/Exception.h"
#include "model/document/SheetDocument.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/TableDimensions.h"

namespace tabra {

core::ComPtr<ColumnSet> SheetDocument::getColumnSetOfRow(int32_t row) { return sheetSets_.ofRow(row); }

void SheetDocument::setColumnSetOfRow(int32_t row, core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    sheetSets_.assign(row, std::move(set));
}

void SheetDocument::setColumnSets(const RowColumnSetMap& sets)
{
    sheetSets_.replaceRowMap(sets);
    markChanged(kMarkChanged);
}

const ColumnSetSummary& SheetDocument::getColumnSetSummary() { return sheetSets_.summary(); }

void SheetDocument::ensureColumnCountOfRow(int32_t row, int32_t count)
{
    ensureColumnCount(*getColumnSetOfRow(row), count);
}

void SheetDocument::ensureColumnCount(ColumnSet& set, int32_t count)
{
    if (!set.ensureColumnCount(count)) return;
    // Growth keeps a valid summary valid.
    sheetSets_.noteColumnCount(SheetColumnSets::columnCountOf(set));
    markChanged(kMarkChanged);
    countLayoutChange();
}

void SheetDocument::resizeColumnSet(ColumnSet& set, int32_t count)
{
    checkSizeValue(u"column count", count, 0, INT32_MAX);
    if (sheetSets_.resize(set, count)) countLayoutChange();
}

int32_t SheetDocument::getMaxColumnCount() { return sheetSets_.widestColumnCount(); }

uint32_t SheetDocument::getColumnCount(core::ComPtr<ColumnSet> set)
{
    return SheetColumnSets::columnCountOf(setOrDefault(set.get()));
}

uint32_t SheetDocument::getColumnCountOfRow(int32_t row)
{
    return SheetColumnSets::columnCountOf(*getColumnSetOfRow(row));
}

void SheetDocument::setColumnCountOfRow(int32_t row, uint32_t count)
{
    // A count beyond 31 bits would turn negative in the set.
    checkSizeValue(u"column count", count, 0, INT32_MAX);
    markChanged(kMarkChanged);
    // Resizing keeps the cached table width true whichever way the count goes.
    resizeColumnSet(*getColumnSetOfRow(row), static_cast<int32_t>(count));
}

std::pair<uint32_t, int32_t> SheetDocument::getTableSize()
{
    return {getColumnSetSummary().tableWidth, getUsedRowCount()};
}

void SheetDocument::getTableDimensions(TableDimensions& out)
{
    out.rows = rows_.usedRowCount();
    out.sets.clear();
    for (ColumnSet* set : getColumnSetSummary().sets) out.sets.push_back({set->getUuid(), set->getColumnCount()});
}

void SheetDocument::setTableDimensions(const TableDimensions& dimensions)
{
    // Everything is checked before anything changes.
    for (const auto& width : dimensions.sets) checkSizeValue(u"column count", width.columnCount, 0, INT32_MAX);
    for (const auto& width : dimensions.sets) resizeColumnSet(*getColumnSetByIdOrDefault(width.id), width.columnCount);
    setUsedRowCount(dimensions.rows);
}

}  // namespace tabra
