/*
 * Changes to the grouping of one axis are undone by exchanging whole sets of groups. The record
 * holds deep copies of the top-level groups, and apply copies the document's present groups,
 * installs the held ones as a new GroupTree and keeps the fresh copies for the next call. The
 * stream form writes the first two levels nested and the deeper groups as a flat list that names
 * parents by number, so writeItems and readItems must number the groups in the same order.
 */
#include "model/undo/GroupingChangeRecord.h"

#include <utility>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/GroupTree.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"

namespace tabra {

namespace {

// Group records carry the identifier of their column set.
constexpr bool kWithColumnSet = true;

// A copy of the group with copies of all its descendants (without recursion: groups read from a
// stream may nest deeply).
RefPtr<GroupNode> copyOfTree(const GroupNode& root)
{
    RefPtr<GroupNode> top = root.copyFields();
    // Each entry pairs a source group with its copy, whose children are still to be made. The
    // copies are held by raw pointer, which works because the parent's child list holds each one
    // once it is added.
    std::vector<std::pair<const GroupNode*, GroupNode*>> pending{{&root, top.get()}};
    while (!pending.empty()) {
        const auto [source, copy] = pending.back();
        pending.pop_back();
        for (const RefPtr<GroupNode>& child : source->children()) {
            RefPtr<GroupNode> childCopy = child->copyFields();
            copy->addChild(*childCopy);
            pending.emplace_back(child.get(), childCopy.get());
        }
    }
    return top;
}

// The groups and their descendants, each group before its children, children in order.
std::vector<GroupNode*> preOrder(const GroupingChangeRecord::Groups& groups)
{
    std::vector<GroupNode*> order;
    std::vector<GroupNode*> pending;
    // Pushing in reverse makes the stack give the groups back in order. For A with children B and
    // C, followed by D, the stack starts as D, A; popping A pushes C, then B, and the result is A,
    // B, C, D.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        GroupNode* node = pending.back();
        pending.pop_back();
        order.push_back(node);
        for (auto it = node->children().rbegin(); it != node->children().rend(); ++it) pending.push_back(it->get());
    }
    return order;
}

RefPtr<GroupNode> readGroup(IStreamContext& context)
{
    RefPtr<GroupNode> node = makeRef<GroupNode>();
    GroupNode::readListStream(context, *node, kWithColumnSet);
    return node;
}

}  // namespace

GroupingChangeRecord::GroupingChangeRecord(int32_t kind, ITabraDocument& document, uint32_t axis)
    : ChangeRecord(kind, kRecordGrouping), axis_(axis), groups_(copiesOf(document, axis))
{
}

GroupingChangeRecord::Groups GroupingChangeRecord::copiesOf(ITabraDocument& document, uint32_t axis)
{
    Groups copies;
    // The node list holds nested groups as well. Those with a parent are skipped because
    // copyOfTree already brings them along under their top-level group.
    for (const RefPtr<GroupNode>& node : document.getGroupNodes(axis != 0).nodes())
        if (!node->parent()) copies.push_back(copyOfTree(*node));
    return copies;
}

bool GroupingChangeRecord::apply(ITabraDocument& document)
{
    // The present state must be copied before setGroupNodes replaces it. The held groups are
    // overwritten only after that call, so an error on the way leaves them in place for another
    // try.
    Groups current = copiesOf(document, axis_);
    GroupTree::Nodes nodes;
    for (GroupNode* node : preOrder(groups_)) nodes.emplace_back(node);
    sortGroupsByStart(nodes);
    // Each node goes before the nodes not less than it: inserted from the last, they keep their order.
    GroupTree tree;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) tree.insert(*it);
    document.setGroupNodes(axis_ != 0, tree);
    groups_ = std::move(current);
    toggleApplied();
    return isApplied();
}

void GroupingChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putInt(static_cast<int32_t>(axis_));
    out.putUInt64(groups_.size());
    // The number of every group written, for the parents of the deeper groups.
    std::vector<const GroupNode*> written;
    for (const RefPtr<GroupNode>& group : groups_) {
        GroupNode::writeListStream(context, *group, kWithColumnSet);
        written.push_back(group.get());
        out.putUInt64(group->children().size());
        for (const RefPtr<GroupNode>& child : group->children()) {
            GroupNode::writeListStream(context, *child, kWithColumnSet);
            written.push_back(child.get());
        }
    }
    std::vector<std::pair<int32_t, const GroupNode*>> deeper;
    for (const GroupNode* node : preOrder(groups_)) {
        // Top-level groups and their direct children were written above; only groups with a
        // grandparent are left.
        if (!node->parent() || !node->parent()->parent()) continue;
        // The search ends because preOrder puts a parent before its children, so the parent has
        // its number already. For A > B > C > D and a second top-level group E, the numbers are A
        // 0, B 1, E 2; C then names parent 1 and becomes 3, and D names parent 3.
        int32_t parent = 0;
        while (written[static_cast<size_t>(parent)] != node->parent()) ++parent;
        written.push_back(node);
        deeper.emplace_back(parent, node);
    }
    out.putUInt64(deeper.size());
    for (const auto& [parent, node] : deeper) {
        out.putInt(parent);
        GroupNode::writeListStream(context, *node, kWithColumnSet);
    }
}

void GroupingChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    const uint64_t axisAt = in.offset();
    const int32_t axis = in.getInt();
    if (axis < 0 || axis > 1) core::throw_list_stream_error(core::string_printf("grouping axis %d is no axis", axis), axisAt);
    // Everything is read into locals and moved to the members at the end, so input that raises
    // halfway leaves the record as it was.
    Groups groups;
    std::vector<RefPtr<GroupNode>> read;
    for (int32_t n = getStreamCount(in, "group"); n > 0; --n) {
        RefPtr<GroupNode> group = readGroup(context);
        // The group is numbered before its children, matching the order in which writeItems fills
        // its list.
        read.push_back(group);
        for (int32_t c = getStreamCount(in, "child group"); c > 0; --c) {
            RefPtr<GroupNode> child = readGroup(context);
            group->addChild(*child);
            read.push_back(child);
        }
        groups.push_back(std::move(group));
    }
    // Without a further item the groups stay at two levels at most.
    if (in.getComma()) {
        for (int32_t n = getStreamCount(in, "deeper group"); n > 0; --n) {
            const uint64_t parentAt = in.offset();
            const int32_t parent = in.getInt();
            // A parent must be among the groups read so far: after three groups, 0 to 2 are
            // accepted and 3 is refused. This also keeps a group from becoming its own ancestor.
            if (parent < 0 || static_cast<size_t>(parent) >= read.size())
                core::throw_list_stream_error(core::string_printf("group %d is no group read before", parent), parentAt);
            RefPtr<GroupNode> node = readGroup(context);
            read[static_cast<size_t>(parent)]->addChild(*node);
            read.push_back(std::move(node));
        }
    }
    axis_ = static_cast<uint32_t>(axis);
    groups_ = std::move(groups);
}

}  // namespace tabra
