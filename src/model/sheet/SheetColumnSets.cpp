#include "model/sheet/SheetColumnSets.h"

#include <algorithm>
#include <utility>

#include "core/Narrow.h"

namespace tabra {

SheetColumnSets::SheetColumnSets() : default_(ColumnSet::create()) { default_->setUuid(core::kUUIDNull); }

void SheetColumnSets::replaceDefaultSet(core::ComPtr<ColumnSet> set)
{
    default_ = std::move(set);
    invalidateSummary();
}

uint32_t SheetColumnSets::columnCountOf(const ColumnSet& set) noexcept
{
    return static_cast<uint32_t>(std::max(set.getColumnCount(), 0));
}

const core::ComPtr<ColumnSet>& SheetColumnSets::ofRow(int32_t row) const
{
    auto it = rows_.find(row);
    return it == rows_.end() ? default_ : it->second;
}

int64_t SheetColumnSets::firstRowNotUsing(const ColumnSet& set, int64_t from, int64_t to) const
{
    if (from > to) return to + 1;
    auto it = rows_.lower_bound(core::saturate<int32_t>(from));
    if (&set == default_.get()) {
        // Only rows listed with a set of their own leave the default set.
        for (; it != rows_.end() && it->first <= to; ++it)
            if (it->second != default_) return it->first;
        return to + 1;
    }
    // Every row not listed uses the default set.
    for (int64_t row = from; row <= to; ++row, ++it)
        if (it == rows_.end() || it->first != row || it->second.get() != &set) return row;
    return to + 1;
}

int64_t SheetColumnSets::firstRowNotOf(const ColumnSet& set, int64_t from) const
{
    // No row is past the last one: INT64_MAX - 1 bounds the walk, and its successor means none.
    return firstRowNotUsing(set, from, INT64_MAX - 1);
}

void SheetColumnSets::assign(int32_t row, core::ComPtr<ColumnSet> set)
{
    // No row is mapped to the default set (a null set stands for it).
    if (!set) set = default_;
    if (set == default_) {
        rows_.erase(row);
    } else {
        rows_[row] = set;
        set->setMark(false);
    }
    // A set that the summary lists already keeps it valid (it may then list a set that no row
    // uses until it is rebuilt; the summary holds its sets, so such a set stays alive).
    if (summaryValid_ && !summary_.sets.contains(set.get())) summaryValid_ = false;
}

void SheetColumnSets::replaceRowMap(const RowColumnSetMap& sets)
{
    rows_ = sets;
    summaryValid_ = false;
}

void SheetColumnSets::detachRowSets()
{
    if (!summaryValid_) {
        for (auto& [row, set] : rows_) set->setMark(true);
        return;
    }
    for (ColumnSet* set : summary_.sets)
        if (set != default_.get()) set->setMark(true);
}

void SheetColumnSets::releaseRowSets()
{
    detachRowSets();
    rows_.clear();
    summaryValid_ = false;
}

void SheetColumnSets::releaseRowSets(int32_t first, int32_t last)
{
    rows_.erase(rows_.lower_bound(first), rows_.upper_bound(last));
    summaryValid_ = false;
}

const ColumnSetSummary& SheetColumnSets::summary()
{
    if (summaryValid_) return summary_;
    summary_.sets.clear();
    summaryReferences_.clear();
    const auto add = [this](const core::ComPtr<ColumnSet>& set) {
        if (!summary_.sets.insert(set.get()).second) return;
        summaryReferences_.push_back(set);
        summary_.tableWidth = std::max(summary_.tableWidth, columnCountOf(*set));
    };
    summary_.tableWidth = columnCountOf(*default_);
    add(default_);
    for (const auto& [row, set] : rows_) add(set);
    summaryValid_ = true;
    return summary_;
}

void SheetColumnSets::noteColumnCount(uint32_t count) noexcept
{
    if (summaryValid_) summary_.tableWidth = std::max(summary_.tableWidth, count);
}

void SheetColumnSets::raiseColumnCount(ColumnSet& set, int64_t count)
{
    // Columns read from files may lie anywhere: a count stops at the largest one a set can hold.
    if (!set.ensureColumnCount(static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)))) return;
    // Kept in step while the summary is valid, as growth through ensureColumnCount does.
    noteColumnCount(columnCountOf(set));
}

bool SheetColumnSets::resize(ColumnSet& set, int32_t count)
{
    if (set.getColumnCount() == count) return false;
    if (count < set.getColumnCount()) invalidateSummary();
    else noteColumnCount(static_cast<uint32_t>(count));
    return set.setColumnCount(count);
}

int32_t SheetColumnSets::widestColumnCount() const
{
    int32_t widest = default_->getColumnCount();
    for (const auto& [row, set] : rows_) widest = std::max(widest, set->getColumnCount());
    return widest;
}

core::ComPtr<ColumnSet> SheetColumnSets::widest(const std::function<int64_t(ColumnSet& set)>& totalWidthOf)
{
    core::ComPtr<ColumnSet> widest = default_;
    int64_t widestTotal = 0;
    uint32_t widestFirstRow = 0;
    // The summary holds the sets in the order of their addresses: of sets equally wide, the one
    // whose rows come first wins, so that the choice is the same in every run.
    for (ColumnSet* set : summary().sets) {
        const int64_t total = totalWidthOf(*set);
        if (total < widestTotal || (total == widestTotal && (total == 0 || firstRowOf(set) >= widestFirstRow)))
            continue;
        widest = core::ComPtr<ColumnSet>(set);
        widestTotal = total;
        widestFirstRow = firstRowOf(set);
    }
    return widest;
}

core::ComPtr<ColumnSet> SheetColumnSets::findById(const GUID& id)
{
    if (part_.loaded()) return part_.findById(id);
    if (default_->getUuid() == id) return default_;
    for (ColumnSet* set : summary().sets)
        if (set->getUuid() == id) return core::ComPtr<ColumnSet>(set);
    return nullptr;
}

core::ComPtr<ColumnSet> SheetColumnSets::namedLike(const ColumnSet* set)
{
    core::ComPtr<ColumnSet> found = set ? findById(set->getUuid()) : nullptr;
    return found ? found : default_;
}

uint32_t SheetColumnSets::findRowOf(ColumnSet* set) const
{
    if (!set || set == default_.get()) return kNoRow;
    for (const auto& [row, rowSet] : rows_)
        if (rowSet.get() == set) return static_cast<uint32_t>(row);
    return kNoRow;
}

uint32_t SheetColumnSets::firstRowOf(ColumnSet* set) const
{
    if (set && set != default_.get()) {
        const uint32_t row = findRowOf(set);
        return row == kNoRow ? 0 : row;
    }
    int64_t row = 0;
    for (auto it = rows_.lower_bound(0); it != rows_.end() && it->first == row; ++it) ++row;
    return static_cast<uint32_t>(row);
}

PartColumnSets::Sets SheetColumnSets::setsForPart() const
{
    if (part_.loaded()) return part_.sets();
    PartColumnSets::Sets sets;
    for (const auto& [row, set] : rows_)
        if (set && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    return sets;
}

core::ComPtr<ColumnSet> SheetColumnSets::partSetOrDefault(int32_t position) const
{
    core::ComPtr<ColumnSet> set = part_.atPosition(position);
    return set ? set : default_;
}

}  // namespace tabra
