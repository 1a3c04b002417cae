#pragma once
// The groups of one direction (rows, or columns of the column sets): a flat list of counted
// group nodes sorted by (begin, level), the authority for which groups exist and for their
// indexes, and the largest span among them, which bounds how far back a search for the groups
// at a position has to reach. The parent-and-children links of the same nodes are kept by the
// nodes (GroupNode.h).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"

namespace tabra {

class GroupTree {
public:
    using Nodes = std::vector<RefPtr<GroupNode>>;
    // The largest span when it is not known; the next reader recomputes it.
    static constexpr uint64_t kUnknownSpan = 0xFFFFFFFF;

    const Nodes& nodes() const noexcept { return nodes_; }
    size_t size() const noexcept { return nodes_.size(); }
    bool empty() const noexcept { return nodes_.empty(); }
    // The node at an index a caller was given (a script, a record); an index outside the list
    // raises core::IllegalArgumentException.
    GroupNode& at(int64_t index) const;

    // The largest end - begin among the nodes, recomputed first when not known.
    uint64_t maxSpan();
    // As stored: kUnknownSpan when not known.
    uint64_t storedMaxSpan() const noexcept { return maxSpan_; }
    // The nodes' bounds were changed in place: the largest span is recomputed by its next reader.
    void spansChanged() noexcept { maxSpan_ = kUnknownSpan; }

    // Inserts before the first node not less than the new one by (begin, level), so before the
    // nodes of the same begin and level; a known largest span grows with it. The position.
    size_t insert(RefPtr<GroupNode> node);
    // Removes the node at the position; the largest span becomes unknown when it was this
    // node's. The position (now that of the following node).
    size_t erase(size_t position);
    // Releases every node; the largest span is 0.
    void clear() noexcept;
    // The nodes (shared, not copied) and the largest span of another list.
    void assign(const GroupTree& other);
    // Sorts again after levels were changed in place.
    void restoreOrder();

    // The position of the node, or size() when it is not in the list.
    size_t find(const GroupNode& node) const noexcept;

    // The first position whose node is not less than (begin, level).
    size_t lowerBound(int64_t begin, int32_t level) const noexcept;
    // The positions [first, last) between which every node that can contain the position lies.
    std::pair<size_t, size_t> candidatesAt(int32_t position);

    // end - begin of a node, 0 for a node that ends before it begins.
    static uint64_t spanOf(const GroupNode& node) noexcept;

private:
    Nodes nodes_;
    uint64_t maxSpan_ = 0;
};

// Sorts by (begin, level) ascending; nodes of equal keys keep their order.
void sortGroupsByStart(GroupTree::Nodes& nodes);

// Gives the nodes of a list sorted by begin their levels and links: each node becomes a child of
// the innermost open group that it starts in (one level deeper); a node that starts in no open
// group keeps its level. Groups are open per column set, or all together with oneOwner.
void nestGroups(const GroupTree::Nodes& nodes, bool oneOwner);

}  // namespace tabra
