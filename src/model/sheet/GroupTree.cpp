/*
 * Keeps a list of groups sorted by (begin, level) and answers by binary search which of them could
 * cover a position. The search window depends on the largest span, which is cached, grown on
 * insert, and marked unknown when the node that may have set it is removed. Code that changes
 * begin, end or level in place must call spansChanged or restoreOrder before the next search,
 * since the nodes do not report changes. The free functions sort a plain node list and derive
 * levels and links from it.
 */
#include "model/sheet/GroupTree.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace tabra {

namespace {

std::u16string number(int64_t value)
{
    return core::utf8_to_utf16(std::to_string(value));
}

// Searching and sorting share this one order; if they differed, the binary search would miss
// nodes.
bool startsBefore(const RefPtr<GroupNode>& node, int64_t begin, int32_t level) noexcept
{
    return node->begin < begin || (node->begin == begin && node->level < level);
}

}  // namespace

GroupNode& GroupTree::at(int64_t index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<uint64_t>(index) >= nodes_.size()) {
        const std::u16string text = nodes_.empty() ? u"there are no groups" : u"the groups are 0.." + number(static_cast<int64_t>(nodes_.size()) - 1);
        throw core::IllegalArgumentException(u"index", u"tabra", u"GroupTree::at",
                                             u"group index " + number(index) + u" is out of range: " + text);
    }
    return *nodes_[static_cast<size_t>(index)];
}

uint64_t GroupTree::spanOf(const GroupNode& node) noexcept
{
    // Subtracts in 64 bits because the difference of two int32_t values may not fit in one. Rows
    // 3..7 give 4, one less than their count.
    return static_cast<uint64_t>(std::max<int64_t>(int64_t{node.end} - node.begin, 0));
}

uint64_t GroupTree::maxSpan()
{
    if (maxSpan_ == kUnknownSpan) {
        maxSpan_ = 0;
        for (const RefPtr<GroupNode>& node : nodes_) maxSpan_ = std::max(maxSpan_, spanOf(*node));
    }
    return maxSpan_;
}

size_t GroupTree::lowerBound(int64_t begin, int32_t level) const noexcept
{
    const auto it = std::partition_point(nodes_.begin(), nodes_.end(),
                                         [&](const RefPtr<GroupNode>& node) { return startsBefore(node, begin, level); });
    return static_cast<size_t>(it - nodes_.begin());
}

std::pair<size_t, size_t> GroupTree::candidatesAt(int32_t position)
{
    // A group that begins further back than the largest span cannot reach the position. For
    // position 10 and largest span 4 the window holds begins 5..10, one more than needed at the
    // low end. It is only a range of candidates: the caller still has to compare each node's end.
    const int64_t reach = std::max<int64_t>(int64_t{position} - static_cast<int64_t>(maxSpan() + 1), 0);
    return {lowerBound(reach, 0), lowerBound(int64_t{position} + 1, 0)};
}

size_t GroupTree::insert(RefPtr<GroupNode> node)
{
    // The position and the span are taken from the node before it is moved into the list.
    const size_t position = lowerBound(node->begin, node->level);
    if (maxSpan_ != kUnknownSpan) maxSpan_ = std::max(maxSpan_, spanOf(*node));
    nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
    return position;
}

size_t GroupTree::erase(size_t position)
{
    // Another node may have the same span, but finding out takes a full pass, which is left to the
    // next maxSpan call. Removing a shorter group keeps the known value.
    if (spanOf(*nodes_.at(position)) == maxSpan_) maxSpan_ = kUnknownSpan;
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(position));
    return position;
}

void GroupTree::clear() noexcept
{
    nodes_.clear();
    maxSpan_ = 0;
}

void GroupTree::assign(const GroupTree& other)
{
    if (&other != this) nodes_ = other.nodes_;
    maxSpan_ = other.maxSpan_;
}

void GroupTree::restoreOrder() { sortGroupsByStart(nodes_); }

size_t GroupTree::find(const GroupNode& node) const noexcept
{
    // Compares addresses, not bounds, so it also works while the list is out of order.
    const auto it = std::find_if(nodes_.begin(), nodes_.end(), [&node](const RefPtr<GroupNode>& n) { return n.get() == &node; });
    return static_cast<size_t>(it - nodes_.begin());
}

void sortGroupsByStart(GroupTree::Nodes& nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(), [](const RefPtr<GroupNode>& a, const RefPtr<GroupNode>& b) {
        return startsBefore(a, b->begin, b->level);
    });
}

// Levels are part of the sort key and are rewritten here in place, so a list with several groups
// of one begin may need sorting again afterwards.
void nestGroups(const GroupTree::Nodes& nodes, bool oneOwner)
{
    std::map<const ColumnSet*, std::vector<GroupNode*>> open;
    for (const RefPtr<GroupNode>& node : nodes) {
        // The stack holds the chain of open groups, innermost last. For 0..9, 2..5, 7..8 the
        // second becomes a child of the first; at 7 the group 2..5 is popped, so 7..8 also goes
        // under 0..9. Only the start decides: 5..12 would still become a child of 0..9.
        std::vector<GroupNode*>& stack = open[oneOwner ? nullptr : node->columnSet.get()];
        while (!stack.empty() && stack.back()->end < node->begin) stack.pop_back();
        if (!stack.empty()) {
            node->level = stack.back()->level + 1;
            stack.back()->addChild(*node);
        }
        stack.push_back(node.get());
    }
}

}  // namespace tabra
