/*
 * Nests spans of rows or columns as groups, each held both in a tree's ordered list and in parent
 * and child links, with its depth in level. Inserting first scans the list to sort the groups by
 * how they meet the span, then changes levels, links and list. Removing takes whole groups out
 * during its scan and cuts overlapping ones after it. Levels are changed in place, which is why
 * restoreOrder follows. The lookups only read the list and answer a position in it.
 */
#include "model/sheet/SheetGroups.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "model/common/Saturate.h"

namespace tabra {

namespace {

int32_t indexOf(size_t position) noexcept
{
    return position > static_cast<size_t>(INT32_MAX) ? SheetGroups::kNoGroup : static_cast<int32_t>(position);
}

bool isDescendantOf(const GroupNode& node, const GroupNode* ancestor) noexcept
{
    if (!ancestor) return false;
    for (const GroupNode* p = node.parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

bool inSet(bool columns, const GroupNode& node, const ColumnSet* set) noexcept
{
    // Row groups match whatever their set; column groups match by the identity of the set object,
    // not its content.
    return !columns || node.columnSet.get() == set;
}

// The child leaves its parent for the parent's own parent (or becomes top-level), one level
// less deep with its descendants.
void liftChild(GroupNode& parent, GroupNode& child)
{
    const RefPtr<GroupNode> held(&child);
    if (GroupNode* grandparent = parent.parent())
        grandparent->addChildOnce(child);
    else
        child.setParent(nullptr);
    SheetGroups::decrementLevels(child);
}

// Takes the node out of the tree: its children move up, it leaves its parent.
void removeNode(GroupTree& tree, GroupNode& node)
{
    const RefPtr<GroupNode> held(&node);
    // The children are lifted first, while the node still has the parent they move to.
    SheetGroups::liftChildren(node);
    node.setParent(nullptr);
    tree.erase(tree.find(node));
}

// Erases two nodes of the tree (either may be null), the one at the higher position first.
void eraseBoth(GroupTree& tree, const GroupNode* a, const GroupNode* b)
{
    // size() stands for no position. With positions 2 and 5, 5 goes first; erasing 2 first would
    // shift the other node to 4.
    size_t first = a ? tree.find(*a) : tree.size();
    size_t second = b ? tree.find(*b) : tree.size();
    if (first < second) std::swap(first, second);
    if (first < tree.size()) tree.erase(first);
    if (second < tree.size()) tree.erase(second);
}

}  // namespace

void SheetGroups::clear() noexcept
{
    rows_.clear();
    columns_.clear();
}

void SheetGroups::decrementLevels(GroupNode& node)
{
    std::vector<GroupNode*> pending{&node};
    while (!pending.empty()) {
        GroupNode* n = pending.back();
        pending.pop_back();
        --n->level;
        for (const RefPtr<GroupNode>& child : n->children()) pending.push_back(child.get());
    }
}

void SheetGroups::liftChildren(GroupNode& node)
{
    // A copy, since liftChild changes the list that would be walked.
    const GroupTree::Nodes children = node.children();
    for (const RefPtr<GroupNode>& child : children) liftChild(node, *child);
}

int32_t SheetGroups::insertSpan(GroupTree& tree, bool columns, int32_t begin, int32_t end, core::ComPtr<ColumnSet> set,
                                int32_t headerPlacement)
{
    RefPtr<GroupNode> node = makeRef<GroupNode>();
    node->init(core::LocalWString(), begin, end, 0, std::move(set));
    node->headerPlacement = headerPlacement;
    if (tree.empty()) return indexOf(tree.insert(node));

    // The scan starts maxSpan() + 1 positions before begin, but not below 0: begin 10 and
    // maxSpan() 4 give 5.
    const int64_t reach = std::max<int64_t>(int64_t{begin} - static_cast<int64_t>(tree.maxSpan() + 1), 0);
    int32_t depth = 0;
    std::vector<RefPtr<GroupNode>> enclosed;
    std::vector<RefPtr<GroupNode>> enclosing;
    // The groups of the new group's level that overlap its start and its end.
    RefPtr<GroupNode> startOverlap;
    RefPtr<GroupNode> endOverlap;
    const GroupTree::Nodes& nodes = tree.nodes();
    for (size_t i = tree.lowerBound(reach, 0); i < nodes.size(); ++i) {
        const RefPtr<GroupNode>& g = nodes[i];
        if (!inSet(columns, *g, node->columnSet.get())) continue;
        if (g->begin > end) break;
        // Nothing has been changed yet, so the tree stays as it was. An equal span would pass the
        // next test too, so this one comes first.
        if (g->begin == begin && g->end == end) return kNoGroup;
        if (g->begin >= begin && g->end <= end) {
            // Inside the new span; the children of an overlapping group stay with it.
            if (!isDescendantOf(*g, startOverlap.get()) && !isDescendantOf(*g, endOverlap.get())) enclosed.push_back(g);
        } else if (g->begin <= begin && g->end >= end) {
            enclosing.push_back(g);
            ++depth;
        } else if (g->level == depth) {
            // A partial overlap leads to joining only at the new group's own level. For the span
            // 5..10, a group 3..7 overlaps the start and 9..12 the end; 1..3 meets neither and is
            // passed over.
            if (g->begin <= begin && g->end >= begin)
                startOverlap = g;
            else if (g->begin <= end && g->end >= end)
                endOverlap = g;
        }
    }

    // Levels go up before links are made, because direct children are recognised by their new
    // level. For 5..20 inside 0..30 at level 0, depth is 1; a group 8..10 goes from level 1 to 2,
    // which is depth + 1, and becomes a child.
    for (const RefPtr<GroupNode>& g : enclosed) ++g->level;
    node->level = depth;
    for (const RefPtr<GroupNode>& g : enclosed)
        if (g->level == depth + 1) node->addChildOnce(*g);
    for (const RefPtr<GroupNode>& g : enclosing)
        if (g->level == depth - 1) g->addChildOnce(*node);
    // The levels were raised in place, so the order is restored before the new node is inserted.
    if (!enclosed.empty()) tree.restoreOrder();
    if (!startOverlap && !endOverlap) return indexOf(tree.insert(node));

    // Joined with the overlapping groups: the new group spans them and takes their children.
    if (endOverlap) {
        node->end = endOverlap->end;
        node->name = endOverlap->name;
    }
    // Done after the end overlap, so the start's name wins: 5..10 joined with 3..7 and 9..12
    // becomes 3..12, named like 3..7.
    if (startOverlap) {
        node->begin = startOverlap->begin;
        node->name = startOverlap->name;
    }
    for (const RefPtr<GroupNode>& joined : {startOverlap, endOverlap}) {
        if (!joined) continue;
        const GroupTree::Nodes children = joined->children();
        for (const RefPtr<GroupNode>& child : children) node->addChildOnce(*child);
        joined->setParent(nullptr);
    }
    eraseBoth(tree, startOverlap.get(), endOverlap.get());
    tree.insert(node);
    return kNoGroup;
}

void SheetGroups::removeSpan(GroupTree& tree, bool columns, int32_t begin, int32_t end, const ColumnSet* set)
{
    // The level of the groups that reach into the span, and the ones cut at their start and end.
    bool found = false;
    int32_t cutLevel = 0;
    RefPtr<GroupNode> cutStart;
    RefPtr<GroupNode> cutEnd;
    // Going from the end, erasing a node shifts only those already visited.
    for (size_t i = tree.size(); i-- > 0;) {
        if (i >= tree.size()) continue;
        const RefPtr<GroupNode> g = tree.nodes()[i];
        if (!inSet(columns, *g, set)) continue;
        if (g->begin == begin && g->end == end) {
            removeNode(tree, *g);
            break;
        }
        const bool inside = g->begin >= begin && g->end <= end;
        if (inside) {
            // Deeper groups are passed over: with the span 0..20, 3..5 at level 1 is visited and
            // kept, then 2..10 at level 0 goes and 3..5 moves up to level 0.
            if (g->level == 0) removeNode(tree, *g);
            continue;
        }
        if (g->begin < begin && g->end > end) {
            // The span lies in g: the groups directly below g inside the span go.
            for (size_t j = tree.size(); j-- > i + 1;) {
                const RefPtr<GroupNode> h = tree.nodes()[j];
                if (inSet(columns, *h, set) && h->level == g->level + 1 && h->begin >= begin && h->end <= end)
                    removeNode(tree, *h);
            }
            break;
        }
        const bool meets = g->end >= begin && g->begin <= end;
        if (meets && (!found || cutLevel == g->level)) {
            found = true;
            cutLevel = g->level;
            // For the span 5..10, a group 8..15 lands in cutStart and will begin at 11; a group
            // 2..7 lands in cutEnd and will end at 4. Either keeps at least one position, since it
            // reaches past the span on one side.
            if (g->begin >= begin)
                cutStart = g;
            else
                cutEnd = g;
        }
    }
    tree.restoreOrder();
    if (!found) return;

    // The cut groups keep what still meets them; children now outside them move up.
    if (cutStart) cutStart->begin = saturatingAdd(end, 1);
    if (cutEnd) cutEnd->end = saturatingAdd(begin, -1);
    eraseBoth(tree, cutStart.get(), cutEnd.get());
    for (const RefPtr<GroupNode>& cut : {cutStart, cutEnd}) {
        if (!cut) continue;
        // After 2..7 is cut to 2..4, a child 5..6 no longer meets it and goes to the parent of
        // 2..7.
        const GroupTree::Nodes children = cut->children();
        for (const RefPtr<GroupNode>& child : children)
            if (child->end < cut->begin || child->begin > cut->end) liftChild(*cut, *child);
        tree.insert(cut);
    }
}

int32_t SheetGroups::findAt(GroupTree& tree, bool columns, int32_t position, int32_t maxLevel, const ColumnSet* set)
{
    const auto [first, last] = tree.candidatesAt(position);
    int32_t found = kNoGroup;
    // The scan goes on after a match, so the last one in the list wins. With 0..30 at level 0 and
    // 5..10 at level 1, position 7 gives the second, or the first when maxLevel is 0.
    for (size_t i = first; i < last; ++i) {
        const GroupNode& g = *tree.nodes()[i];
        if (inSet(columns, g, set) && g.begin <= position && position <= g.end && g.level <= maxLevel) found = indexOf(i);
    }
    return found;
}

int32_t SheetGroups::findAtHeader(const GroupTree& tree, bool columns, int32_t position, bool headerAfter,
                                  bool expandedOnly, const ColumnSet* set)
{
    int32_t found = kNoGroup;
    int32_t foundLevel = INT32_MIN;
    const GroupTree::Nodes& nodes = tree.nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GroupNode& g = *nodes[i];
        if (!inSet(columns, g, set)) continue;
        // The span widened by its header line: 5..8 covers 5..9 with headerAfter and 4..8 without.
        // 64 bits keep the extra line from overflowing.
        const int64_t first = headerAfter ? g.begin : int64_t{g.begin} - 1;
        const int64_t last = headerAfter ? int64_t{g.end} + 1 : g.end;
        if (first <= position && position <= last) {
            if (!expandedOnly && g.collapsed) return indexOf(i);
            if (expandedOnly && !g.collapsed && g.level > foundLevel) {
                found = indexOf(i);
                foundLevel = g.level;
            }
        }
        // Placed after the header test, because a group that starts one past the position can
        // still have its header there.
        if (g.level == 0 && g.begin > position) break;
    }
    return found;
}

void SheetGroups::linkHierarchy()
{
    // Relies on the list being ordered by begin: the inner loop ends at the first node that starts
    // after the end of nodes[a]. Levels 0, 1 and 2 form a chain: 0..30 takes 5..20, which takes
    // 8..10.
    const auto link = [](const GroupTree& tree, bool columns) {
        const GroupTree::Nodes& nodes = tree.nodes();
        for (size_t a = 0; a < nodes.size(); ++a)
            for (size_t b = a + 1; b < nodes.size() && nodes[b]->begin <= nodes[a]->end; ++b)
                if (inSet(columns, *nodes[b], nodes[a]->columnSet.get()) && nodes[b]->level == nodes[a]->level + 1)
                    nodes[a]->addChildOnce(*nodes[b]);
    };
    link(columns_, true);
    link(rows_, false);
}

int64_t SheetGroups::rowLevelCount() const noexcept
{
    if (rows_.empty()) return 0;
    // 64 bits, so that adding 2 cannot overflow; a deepest level of 0 gives 2.
    int64_t deepest = INT32_MIN;
    for (const RefPtr<GroupNode>& node : rows_.nodes()) deepest = std::max<int64_t>(deepest, node->level);
    return std::max<int64_t>(deepest + 2, 0);
}

}  // namespace tabra
