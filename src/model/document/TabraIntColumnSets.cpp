// The column sets of the rows: which set a row uses, the summary of the sets in use with the
// table width it caches, column counts, and the table dimensions.
#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "model/document/TabraInt.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/TableDimensions.h"

namespace tabra {

ColumnSet& TabraInt::setOrDefault(ColumnSet* set) noexcept
{
    return set ? *set : *defaultColumnSet_;
}

core::ComPtr<ColumnSet> TabraInt::getColumnSetOfRow(int32_t row)
{
    auto it = rowColumnSets_.find(row);
    return it == rowColumnSets_.end() ? defaultColumnSet_ : it->second;
}

void TabraInt::setColumnSetOfRow(int32_t row, core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    // No row is mapped to the default set (a null set stands for it).
    if (!set) set = defaultColumnSet_;
    if (set == defaultColumnSet_) {
        rowColumnSets_.erase(row);
    } else {
        rowColumnSets_[row] = set;
        set->setMark(false);
    }
    // A set that the summary lists already keeps it valid (it may then list a set that no row
    // uses until it is rebuilt; the summary holds its sets, so such a set stays alive).
    if (columnSetSummaryValid_ && !columnSetSummary_.sets.contains(set.get())) columnSetSummaryValid_ = false;
}

void TabraInt::setColumnSets(const RowColumnSetMap& sets)
{
    rowColumnSets_ = sets;
    markChanged(kMarkChanged);
    columnSetSummaryValid_ = false;
}

const ColumnSetSummary& TabraInt::getColumnSetSummary()
{
    if (columnSetSummaryValid_) return columnSetSummary_;
    columnSetSummary_.sets.clear();
    summaryReferences_.clear();
    const auto add = [this](const core::ComPtr<ColumnSet>& set) {
        if (!columnSetSummary_.sets.insert(set.get()).second) return;
        summaryReferences_.push_back(set);
        columnSetSummary_.tableWidth = std::max(columnSetSummary_.tableWidth, columnCountOf(*set));
    };
    columnSetSummary_.tableWidth = columnCountOf(*defaultColumnSet_);
    add(defaultColumnSet_);
    for (const auto& [row, set] : rowColumnSets_) add(set);
    columnSetSummaryValid_ = true;
    return columnSetSummary_;
}

uint32_t TabraInt::columnCountOf(const ColumnSet& set) noexcept
{
    return static_cast<uint32_t>(std::max(set.getColumnCount(), 0));
}

void TabraInt::ensureColumnCountOfRow(int32_t row, int32_t count)
{
    ensureColumnCount(*getColumnSetOfRow(row), count);
}

void TabraInt::ensureColumnCount(ColumnSet& set, int32_t count)
{
    if (!set.ensureColumnCount(count)) return;
    // Growth keeps a valid summary valid.
    if (columnSetSummaryValid_) columnSetSummary_.tableWidth = std::max(columnSetSummary_.tableWidth, columnCountOf(set));
    markChanged(kMarkChanged);
    ++layoutChangeCount_;
}

void TabraInt::resizeColumnSet(ColumnSet& set, int32_t count)
{
    checkSizeValue(u"column count", count, 0, INT32_MAX);
    if (set.getColumnCount() == count) return;
    if (count < set.getColumnCount())
        columnSetSummaryValid_ = false;
    else if (columnSetSummaryValid_)
        columnSetSummary_.tableWidth = std::max(columnSetSummary_.tableWidth, static_cast<uint32_t>(count));
    if (set.setColumnCount(count)) ++layoutChangeCount_;
}

int32_t TabraInt::getMaxColumnCount()
{
    return widestColumnCount();
}

uint32_t TabraInt::getColumnCount(core::ComPtr<ColumnSet> set)
{
    return columnCountOf(setOrDefault(set.get()));
}

uint32_t TabraInt::getColumnCountOfRow(int32_t row)
{
    return columnCountOf(*getColumnSetOfRow(row));
}

void TabraInt::setColumnCountOfRow(int32_t row, uint32_t count)
{
    // A count beyond 31 bits would turn negative in the set.
    checkSizeValue(u"column count", count, 0, INT32_MAX);
    markChanged(kMarkChanged);
    // Resizing keeps the cached table width true whichever way the count goes.
    resizeColumnSet(*getColumnSetOfRow(row), static_cast<int32_t>(count));
}

std::pair<uint32_t, int32_t> TabraInt::getTableSize()
{
    return {getColumnSetSummary().tableWidth, getUsedRowCount()};
}

void TabraInt::getTableDimensions(TableDimensions& out)
{
    out.rows = usedRowCount_;
    out.sets.clear();
    for (ColumnSet* set : getColumnSetSummary().sets) out.sets.push_back({set->getUuid(), set->getColumnCount()});
}

void TabraInt::setTableDimensions(const TableDimensions& dimensions)
{
    // Everything is checked before anything changes.
    for (const TableDimensions::ColumnSetWidth& width : dimensions.sets)
        checkSizeValue(u"column count", width.columnCount, 0, INT32_MAX);
    for (const TableDimensions::ColumnSetWidth& width : dimensions.sets) {
        core::ComPtr<ColumnSet> set = findColumnSetById(width.id);
        resizeColumnSet(set ? *set : *defaultColumnSet_, width.columnCount);
    }
    setUsedRowCount(dimensions.rows);
}

}  // namespace tabra
