/*
 * Turns line levels into group nodes with a stack of open groups. add() closes and opens groups
 * until the stack is as deep as the line's level, closeTo() writes a node for each group it pops,
 * and finish() must follow the last line or groups reaching it are never written.
 * setDocumentGroups() then sorts the nodes of both axes, builds a tree from each and links the
 * hierarchy once both are set.
 */
#include "model/excel/OutlineGroups.h"

#include <algorithm>

#include "core/Narrow.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/GroupTree.h"

namespace tabra::excel {

OutlineGroups::OutlineGroups(std::vector<RefPtr<GroupNode>>& out, int32_t offset, int32_t headerPlacement)
    : out_(out), offset_(offset), headerPlacement_(headerPlacement)
{
}

void OutlineGroups::add(int32_t line, uint32_t level, bool hidden)
{
    const size_t depth = std::min(level, kMaxOutlineLevel);
    if (line != last_ + 1) closeTo(0);
    closeTo(depth);
    while (open_.size() < depth) open_.push_back({line, hidden});
    last_ = line;
}

void OutlineGroups::finish() { closeTo(0); }

void OutlineGroups::closeTo(size_t depth)
{
    while (open_.size() > depth) {
        RefPtr<GroupNode> node = makeRef<GroupNode>();
        node->begin = offset_ + open_.back().first;
        node->end = offset_ + last_;
        node->level = core::narrow<int32_t>(open_.size()) - 1;
        node->headerPlacement = headerPlacement_;
        node->collapsed = open_.back().collapsed;
        out_.push_back(std::move(node));
        open_.pop_back();
    }
}

void setDocumentGroups(ITabraDocument& document, std::vector<RefPtr<GroupNode>>& rows, std::vector<RefPtr<GroupNode>>& columns)
{
    const auto order = [](const RefPtr<GroupNode>& a, const RefPtr<GroupNode>& b) {
        return a->begin != b->begin ? a->begin < b->begin : a->level < b->level;
    };
    for (auto* groups : {&rows, &columns}) {
        std::stable_sort(groups->begin(), groups->end(), order);
        GroupTree tree;
        for (RefPtr<GroupNode>& node : *groups) tree.insert(node);
        document.setGroupNodes(groups == &columns, tree);
    }
    document.linkGroupHierarchy();
}

}  // namespace tabra::excel
