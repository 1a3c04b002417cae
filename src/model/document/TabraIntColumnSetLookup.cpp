// Finding column sets: by identifier, by the rows that use them, the widest one, and the sets
// that area references and the repeated columns name.

#include "model/document/TabraInt.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

namespace {

constexpr uint32_t kNoRow = 0xFFFFFFFF;

}  // namespace

// The default set is tried first, then columnSets_ when the document has its sets listed. That
// list is then the final word: the summary of the sets in use is searched only without it. The
// result is null when no set has the id.
core::ComPtr<ColumnSet> TabraInt::findColumnSetById(const GUID& id)
{
    if (defaultColumnSet_->getUuid() == id) return defaultColumnSet_;
    if (columnSetsListed_) {
        for (const core::ComPtr<ColumnSet>& set : columnSets_)
            if (set->getUuid() == id) return set;
        return nullptr;
    }
    for (ColumnSet* set : getColumnSetSummary().sets)
        if (set->getUuid() == id) return core::ComPtr<ColumnSet>(set);
    return nullptr;
}

core::ComPtr<ColumnSet> TabraInt::getColumnSetByIdOrDefault(const GUID& id)
{
    core::ComPtr<ColumnSet> set = findColumnSetById(id);
    return set ? set : defaultColumnSet_;
}

// Walks the rows in ascending order, so the lowest row wins. The default set gives kNoRow, because
// rows that use it have no entry in the map.
uint32_t TabraInt::findRowOfColumnSet(ColumnSet* set)
{
    if (!set || set == defaultColumnSet_.get()) return kNoRow;
    for (const auto& [row, rowSet] : rowColumnSets_)
        if (rowSet.get() == set) return static_cast<uint32_t>(row);
    return kNoRow;
}

// A set that no row uses gives 0, the same as a set first used in row 0.
uint32_t TabraInt::getFirstRowOfColumnSet(ColumnSet* set)
{
    if (set && set != defaultColumnSet_.get()) {
        const uint32_t row = findRowOfColumnSet(set);
        return row == kNoRow ? 0 : row;
    }
    // The first row from 0 on that has no set of its own.
    int64_t row = 0;
    // Counts up while the entries follow each other without a gap: with entries for rows 0, 1 and
    // 3 the walk stops at 3 and the result is 2.
    for (auto it = rowColumnSets_.lower_bound(0); it != rowColumnSets_.end() && it->first == row; ++it) ++row;
    return static_cast<uint32_t>(row);
}

core::ComPtr<ColumnSet> TabraInt::getWidestColumnSet()
{
    core::ComPtr<ColumnSet> widest = defaultColumnSet_;
    int64_t widestTotal = 0;
    for (ColumnSet* set : getColumnSetSummary().sets) {
        const int64_t total = totalColumnWidth(*set);
        // Only a greater total replaces the set held so far, so the default set is the result when
        // every total is 0.
        if (total > widestTotal) {
            widest = core::ComPtr<ColumnSet>(set);
            widestTotal = total;
        }
    }
    return widest;
}

int64_t TabraInt::totalColumnWidth(ColumnSet& set)
{
    // Columns without an entry all have the width of the set's default chain.
    const int32_t plainWidth = defaultColumnWidth(set);
    int64_t total = 0;
    walkColumnRuns(set, 0, int64_t{set.getColumnCount()} - 1, [&](int64_t from, int64_t to, const uint64_t* formatIndex) {
        // A run without an entry is multiplied out: columns 3 to 9 at a plain width of 50 add 7 *
        // 50 = 350. A run with an entry adds the width of its first column alone.
        total += formatIndex ? getColumnWidth(static_cast<int32_t>(from), &set) : (to - from + 1) * plainWidth;
        return true;
    });
    return total;
}

// The owner is matched by its id, not by its pointer, so an area made with another object of the
// same id ends up on this document's own set.
void TabraInt::bindAreaToDocument(AreaRef& area)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    core::ComPtr<ColumnSet> bound = owner ? findColumnSetById(owner->getUuid()) : nullptr;
    area.rebindOwner(bound ? bound : defaultColumnSet_);
}

void TabraInt::resolveColumnSet(core::ComPtr<ColumnSet>& set)
{
    if (set) set = findColumnSetById(set->getUuid());
    if (!set) set = defaultColumnSet_;
}

core::ComPtr<ColumnSet> TabraInt::getRepeatColumnsColumnSet()
{
    return repeatColumnsColumnSet_ ? repeatColumnsColumnSet_ : defaultColumnSet_;
}

// A null set is stored as it is; getRepeatColumnsColumnSet then answers with the default set.
void TabraInt::setRepeatColumnsColumnSet(core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    repeatColumnsColumnSet_ = std::move(set);
    invalidateViews();
}

}  // namespace tabra
