// What merged areas and column groups do when rows change column sets: whole-column merges
// follow the rows to their new set, the column groups of a set that no row uses any more go,
// and a set's merged areas count when its column count is trimmed. The merged-area operations
// (rebinding, the merged area at a cell) are asked only while the document has merged areas.
//
// The document keeps no groups yet: nothing can create them, so there is nothing to follow.
// This is the place where the grouping code joins in.
#include <algorithm>
#include <vector>

#include "model/document/SheetDocument.h"

namespace tabra {

bool SheetDocument::hasMergedAreas()
{
    return !merges_.stores().empty();
}

void SheetDocument::moveWholeColumnMerges(ColumnSet& from, ColumnSet& to)
{
    const MergedLines& columns = merges_.stores().columnMerges();
    const auto setOf = [&](const MergeEntry& entry) { return &setOrDefault(entry.columnSet.get()); };
    MergeList copies;
    for (const auto& [left, entry] : columns) {
        if (setOf(entry) != &from) continue;
        const auto [first, end] = columns.equal_range(left);
        if (std::any_of(first, end, [&](const auto& item) { return setOf(item.second) == &to; })) continue;
        copies.emplace_back(entry.rect, entry.kind, core::ComPtr<ColumnSet>(&to));
    }
    for (const MergeEntry& copy : copies) mergeArea(copy);
}

void SheetDocument::removeColumnGroupsOf(const std::vector<ColumnSet*>&) {}

int32_t SheetDocument::mergedAreasColumnExtent(ColumnSet& set)
{
    int64_t extent = 0;
    const auto take = [&](const MergeEntry& entry) {
        if (&setOrDefault(entry.columnSet.get()) == &set) extent = std::max(extent, int64_t{entry.rect.right} + 1);
    };
    for (const auto& [top, entries] : merges_.stores().rectangles())
        for (const auto& [left, entry] : entries) take(entry);
    for (const auto& [left, entry] : merges_.stores().columnMerges()) take(entry);
    return static_cast<int32_t>(std::min<int64_t>(extent, INT32_MAX));
}

}  // namespace tabra
