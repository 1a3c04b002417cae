/*
 * Keeps the two directions of a group tree in step: counted references from parent to child, plain
 * pointers from child to parent. The parent pointer is changed together with the old parent's
 * child list, and a link that would close a cycle is refused, which lets the upward and downward
 * walks end. Because a link may hold the last reference to a node, the order of steps matters
 * wherever one is dropped. Walks over a whole subtree use a list of pending nodes instead of
 * recursion.
 */
#include "model/sheet/GroupNode.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"

namespace tabra {

namespace {

auto findChild(std::vector<RefPtr<GroupNode>>& children, const GroupNode& child)
{
    return std::find_if(children.begin(), children.end(), [&child](const RefPtr<GroupNode>& c) { return c.get() == &child; });
}

}  // namespace

GroupNode::~GroupNode()
{
    // Iterative, so that releasing a deep tree costs no stack: a child whose last reference this
    // is hands its own children over before it goes.
    std::vector<RefPtr<GroupNode>> pending = std::move(children_);
    // Children held elsewhere outlive this node, so their uncounted parent pointer must be cleared
    // before it dangles.
    for (const RefPtr<GroupNode>& child : pending) child->parent_ = nullptr;
    while (!pending.empty()) {
        RefPtr<GroupNode> node = std::move(pending.back());
        pending.pop_back();
        // A count above one means that someone else still holds the node. It then keeps its own
        // children and their links, and only the reference taken here is dropped.
        if (node->refCount() != 1) continue;
        for (RefPtr<GroupNode>& child : node->children_) {
            child->parent_ = nullptr;
            pending.push_back(std::move(child));
        }
        // The node is destroyed when this pass ends, and its destructor runs the same code. With
        // the list emptied it finds no moved-out references to follow and does not recurse.
        node->children_.clear();
    }
}

void GroupNode::init(const core::LocalWString& nodeName, int32_t first, int32_t last, int32_t nodeLevel,
                     core::ComPtr<ColumnSet> set)
{
    name = nodeName;
    begin = first;
    end = last;
    level = nodeLevel;
    columnSet = std::move(set);
    collapsed = false;
}

RefPtr<GroupNode> GroupNode::copyFields() const
{
    RefPtr<GroupNode> copy = makeRef<GroupNode>();
    copy->assign(*this);
    return copy;
}

void GroupNode::assign(const GroupNode& other)
{
    begin = other.begin;
    end = other.end;
    level = other.level;
    columnSet = other.columnSet;
    name = other.name;
    collapsed = other.collapsed;
    headerPlacement = other.headerPlacement;
}

bool GroupNode::equals(const GroupNode& a, const GroupNode& b)
{
    return a.begin == b.begin && a.end == b.end && a.level == b.level && a.columnSet == b.columnSet &&
           a.name.compareExt(b.name, {}) && a.headerPlacement == b.headerPlacement;
}

void GroupNode::setParent(GroupNode* newParent)
{
    // Returning early also leaves the parent's child list as it is; going on would remove the node
    // from the parent it is meant to keep.
    if (newParent == parent_) return;
    // Walks up from the new parent; meeting this node means that the new parent lies in its
    // subtree. The test precedes the first change, so a refused call leaves the links as they
    // were.
    for (const GroupNode* p = newParent; p; p = p->parent_)
        if (p == this) throw core::IllegalArgumentException(u"parent", u"tabra", u"GroupNode::setParent", u"a group node cannot be its own ancestor");
    GroupNode* oldParent = std::exchange(parent_, newParent);
    if (!oldParent) return;
    // The old parent's reference may be the last one: nothing of this node is touched after it.
    auto it = findChild(oldParent->children_, *this);
    if (it != oldParent->children_.end()) oldParent->children_.erase(it);
}

void GroupNode::addChild(GroupNode& child)
{
    // This reference must be taken before setParent, which may erase the old parent's reference.
    // Were that the last one, the child would be gone before it could be appended here.
    RefPtr<GroupNode> held(&child);
    // Throws on a cycle before the append, so a refused child never enters the list.
    child.setParent(this);
    children_.push_back(std::move(held));
}

void GroupNode::addChildOnce(GroupNode& child)
{
    if (findChild(children_, child) == children_.end()) addChild(child);
}

void GroupNode::detachChild(GroupNode& child)
{
    auto it = findChild(children_, child);
    if (it == children_.end()) return;
    // Cleared before the erase, since the erase may destroy the child.
    child.parent_ = nullptr;
    children_.erase(it);
}

// The node's own collapsed flag does not count, only those above it. The walk ends at the first
// node of level 0 even if that node has a parent, so levels must agree with the links.
bool GroupNode::isHiddenByParent() const noexcept
{
    // The parent chain is acyclic (setParent refuses cycles), so the walk ends.
    for (const GroupNode* node = this; node->level != 0 && node->parent_; node = node->parent_)
        if (node->parent_->collapsed) return true;
    return false;
}

void GroupNode::clearFlagRecursive(bool recursive) { setCollapsedInSubtree(false, recursive); }

void GroupNode::setCollapsedRecursive(bool recursive) { setCollapsedInSubtree(true, recursive); }

void GroupNode::setCollapsedInSubtree(bool value, bool recursive)
{
    collapsed = value;
    if (!recursive) return;
    // Iterative, so that a deep tree costs no stack.
    std::vector<GroupNode*> pending;
    for (const RefPtr<GroupNode>& child : children_) pending.push_back(child.get());
    while (!pending.empty()) {
        GroupNode* node = pending.back();
        pending.pop_back();
        // Descends whatever the flag was before, so groups below an already collapsed one are set
        // too.
        node->collapsed = value;
        for (const RefPtr<GroupNode>& child : node->children_) pending.push_back(child.get());
    }
}

}  // namespace tabra
