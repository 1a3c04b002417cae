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

core::ComPtr<ColumnSet> SheetDocument::columnSetNamedLike(const ColumnSet* set)
{
    return set ? getColumnSetByIdOrDefault(set->getUuid()) : sheetSets_.defaultSet();
}

uint32_t SheetDocument::findRowOfColumnSet(ColumnSet* set) { return sheetSets_.findRowOf(set); }

uint32_t SheetDocument::getFirstRowOfColumnSet(ColumnSet* set) { return sheetSets_.firstRowOf(set); }

core::ComPtr<ColumnSet> SheetDocument::getWidestColumnSet()
{
    core::ComPtr<ColumnSet> widest = sheetSets_.defaultSet();
    int64_t widestTotal = 0;
    uint32_t widestFirstRow = 0;
    // The summary holds the sets in the order of their addresses: of sets equally wide, the one
    // whose rows come first wins, so that the choice is the same in every run.
    for (ColumnSet* set : getColumnSetSummary().sets) {
        const int64_t total = totalColumnWidth(*set);
        if (total < widestTotal ||
            (total == widestTotal && (total == 0 || sheetSets_.firstRowOf(set) >= widestFirstRow)))
            continue;
        widest = core::ComPtr<ColumnSet>(set);
        widestTotal = total;
        widestFirstRow = sheetSets_.firstRowOf(set);
    }
    return widest;
}

int64_t SheetDocument::totalColumnWidth(ColumnSet& set)
{
    // Columns without an entry all have the width of the set's default chain.
    const int32_t plainWidth = defaultColumnWidth(set);
    int64_t total = 0;
    walkColumnRuns(set, 0, int64_t{set.getColumnCount()} - 1, [&](int64_t from, int64_t to, const uint64_t* formatIndex) {
        total += formatIndex ? getColumnWidth(static_cast<int32_t>(from), &set) : (to - from + 1) * plainWidth;
        return true;
    });
    return total;
}

void SheetDocument::bindAreaToDocument(AreaRef& area)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    core::ComPtr<ColumnSet> bound = owner ? findColumnSetById(owner->getUuid()) : nullptr;
    area.rebindOwner(bound ? bound : sheetSets_.defaultSet());
}

void SheetDocument::resolveColumnSet(core::ComPtr<ColumnSet>& set)
{
    if (set) set = findColumnSetById(set->getUuid());
    if (!set) set = sheetSets_.defaultSet();
}

core::ComPtr<ColumnSet> SheetDocument::getRepeatColumnsColumnSet() { return sheetSets_.repeatColumnsSet(); }

void SheetDocument::setRepeatColumnsColumnSet(core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    sheetSets_.setRepeatColumnsSet(std::move(set));
    invalidateViews();
}

}  // namespace tabra
