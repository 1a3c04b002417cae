/*
 * Flattens the group tree of a sheet's rows or columns into a map that holds a state only where it
 * changes. Both builders seed key 0, let each top-level group write itself and its children, then
 * close the map at the end of the used range. outlineStateAt reads the result.
 */
#include "export/excel/grid/OutlineMap.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>

#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {

namespace {

// Column sets in the order of their identifiers: a fixed order among sets that tie.
struct ByIdentifier {
    bool operator()(const ColumnSet* a, const ColumnSet* b) const noexcept
    {
        const GUID x = a ? a->getUuid() : GUID{};
        const GUID y = b ? b->getUuid() : GUID{};
        const int order = std::memcmp(&x, &y, sizeof(GUID));
        // Two sets with equal identifiers are told apart by address, so they stay separate keys.
        return order != 0 ? order < 0 : a < b;
    }
};

constexpr OutlineState kNoOutline{0, 0};

// Groups nested deeper than this are read as no deeper: the tree itself bounds its depth.
constexpr int kMaxOutlineDepth = 256;

void buildOutlineAt(const GroupNode& group, OutlineMap& map, OutlineState parent, int depth)
{
    // The stored level is one more than the group's, since 0 means no outline.
    const OutlineState state{static_cast<uint8_t>(group.collapsed ? 1 : 0), group.level + 1};
    map[group.begin] = state;
    // The end is written before the children. For a group 2 to 5 with a child 3 to 5, key 6
    // already holds the outer parent's state, so the child cannot put its own parent there. The
    // limit check keeps end + 1 from overflowing.
    if (group.end < std::numeric_limits<int32_t>::max()) map.try_emplace(group.end + 1, parent);
    if (depth >= kMaxOutlineDepth) return;
    for (const RefPtr<GroupNode>& child : group.children())
        if (child) buildOutlineAt(*child, map, state, depth + 1);
}

}  // namespace

OutlineState outlineStateAt(const OutlineMap& map, int32_t index)
{
    auto found = map.upper_bound(index);
    // No key is at or below the index, so there is no earlier entry to step back to.
    if (found == map.begin()) return kNoOutline;
    return std::prev(found)->second;
}

void buildOutline(const GroupNode& group, OutlineMap& map, OutlineState parent)
{
    buildOutlineAt(group, map, parent, 0);
}

SheetOutline buildRowOutline(const GroupTree& groups, int32_t usedRowCount)
{
    SheetOutline outline;
    outline.map[0] = kNoOutline;
    int32_t deepest = -1;
    for (const RefPtr<GroupNode>& node : groups.nodes()) {
        if (!node) continue;
        deepest = std::max(deepest, node->level);
        // Deeper groups are reached through their parents; starting from them would give them the
        // wrong parent state.
        if (node->level == 0) buildOutline(*node, outline.map, kNoOutline);
    }
    outline.map.try_emplace(usedRowCount, kNoOutline);
    outline.levels = deepest + 1;
    return outline;
}

ColumnOutline buildColumnOutline(const GroupTree& groups, core::ComPtr<ColumnSet> defaultSet, int32_t widestColumnCount)
{
    ColumnOutline outline;
    outline.map[0] = kNoOutline;
    std::map<const ColumnSet*, int32_t, ByIdentifier> counts;
    for (const RefPtr<GroupNode>& node : groups.nodes())
        if (node && node->columnSet) ++counts[node->columnSet.get()];
    outline.groupingSet = std::move(defaultSet);
    int32_t best = 0;
    for (const auto& [set, count] : counts) {
        // Equal counts go through, so the later set wins: counts 3, 5, 5 choose the third.
        if (count < best) continue;
        best = count;
        outline.groupingSet = core::ComPtr<ColumnSet>(const_cast<ColumnSet*>(set));
    }
    int32_t deepest = -1;
    for (const RefPtr<GroupNode>& node : groups.nodes()) {
        if (!node) continue;
        // Taken before the set is checked, so levels covers the groups of every column set, not
        // just the chosen one.
        deepest = std::max(deepest, node->level);
        if (node->level == 0 && node->columnSet.get() == outline.groupingSet.get())
            buildOutline(*node, outline.map, kNoOutline);
    }
    outline.map.try_emplace(widestColumnCount, kNoOutline);
    outline.levels = deepest + 1;
    return outline;
}

}  // namespace tabra
