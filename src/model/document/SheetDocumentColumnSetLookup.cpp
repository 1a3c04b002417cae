// Finding column sets: by identifier, by the rows that use them, the widest one, and the sets
// that area references and the repeated columns name.

#include "model/document/SheetDocument.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

core::ComPtr<ColumnSet> SheetDocument::findColumnSetById(const GUID& id) { return sheetSets_.findById(id); }

core::ComPtr<ColumnSet> SheetDocument::getColumnSetByIdOrDefault(const GUID& id)
{
    core::ComPtr<ColumnSet> set = findColumnSetById(id);
    return set ? set : sheetSets_.defaultSet();
}

core::ComPtr<ColumnSet> SheetDocument::columnSetNamedLike(const ColumnSet* set) { return sheetSets_.namedLike(set); }

uint32_t SheetDocument::findRowOfColumnSet(ColumnSet* set) { return sheetSets_.findRowOf(set); }

uint32_t SheetDocument::getFirstRowOfColumnSet(ColumnSet* set) { return sheetSets_.firstRowOf(set); }

core::ComPtr<ColumnSet> SheetDocument::getWidestColumnSet()
{
    return sheetSets_.widest([this](ColumnSet& set) { return totalColumnWidth(set); });
}

int64_t SheetDocument::totalColumnWidth(ColumnSet& set)
{
    // Columns without an entry all have the width of the set's default chain.
    return sumColumnWidths(set, defaultColumnWidth(set), [&](int32_t column) { return getColumnWidth(column, &set); });
}

void SheetDocument::bindAreaToDocument(AreaRef& area)
{
    area.rebindOwner(sheetSets_.namedLike(ColumnSet::from(area.getOwner().get()).get()));
}

void SheetDocument::resolveColumnSet(core::ComPtr<ColumnSet>& set) { set = sheetSets_.namedLike(set.get()); }

core::ComPtr<ColumnSet> SheetDocument::getRepeatColumnsColumnSet() { return sheetSets_.repeatColumnsSet(); }

void SheetDocument::setRepeatColumnsColumnSet(core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    sheetSets_.setRepeatColumnsSet(std::move(set));
    invalidateViews();
}

}  // namespace tabra
