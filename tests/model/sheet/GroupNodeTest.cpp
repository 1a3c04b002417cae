/*
 * Checks the group node as a value and as part of a tree. Its fields are set by init, copied by
 * assign and compared by equals, while the links to parent and children are handled apart from
 * them. A parent holds counted references to its children, and a child only points back, so
 * reference counts show who owns what. Collapsed flags act downwards through these links, and the
 * links must never form a ring.
 */
#include "model/sheet/GroupNode.h"

#include <gtest/gtest.h>

#include "core/Exception.h"

namespace tabra {
namespace {

// Gives a counted node without a column set, since linking nodes as children works on counted
// references.
RefPtr<GroupNode> node(int32_t first, int32_t last, int32_t level)
{
    RefPtr<GroupNode> n = makeRef<GroupNode>();
    n->init(core::LocalWString(u"#", u"Группа"), first, last, level, nullptr);
    return n;
}

TEST(GroupNodeTest, NewNodeIsEmpty)
{
    GroupNode n;
    EXPECT_EQ(n.begin, 0);
    EXPECT_EQ(n.end, 0);
    EXPECT_EQ(n.level, 0);
    EXPECT_FALSE(n.columnSet);
    EXPECT_TRUE(n.name.empty());
    EXPECT_FALSE(n.collapsed);
    EXPECT_EQ(n.headerPlacement, 0);
    EXPECT_TRUE(n.children().empty());
    EXPECT_EQ(n.parent(), nullptr);
}

TEST(GroupNodeTest, InitClearsCollapsedAndKeepsHeaderPlacement)
{
    GroupNode n;
    n.collapsed = true;
    n.headerPlacement = 2;
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    // Init can be used on a node that already has a state: it replaces the range, level, name and
    // set and opens the node, but a header placement set earlier stays.
    n.init(core::LocalWString(u"#", u"A"), 3, 9, 1, set);
    EXPECT_EQ(n.begin, 3);
    EXPECT_EQ(n.end, 9);
    EXPECT_EQ(n.level, 1);
    EXPECT_EQ(n.columnSet, set);
    EXPECT_FALSE(n.collapsed);
    EXPECT_EQ(n.headerPlacement, 2);
}

TEST(GroupNodeTest, EqualsComparesFieldsButNotCollapsed)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    RefPtr<GroupNode> a = node(1, 4, 0);
    a->columnSet = set;
    struct Case {
        const char* what;
        // The set is passed as an argument because only lambdas without captures convert to a
        // plain function pointer.
        void (*change)(GroupNode&, const core::ComPtr<ColumnSet>&);
        bool equal;
    };
    const Case cases[] = {
        {"a copy", [](GroupNode&, const core::ComPtr<ColumnSet>&) {}, true},
        {"collapsed", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.collapsed = true; }, true},
        {"begin", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.begin = 2; }, false},
        {"end", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.end = 5; }, false},
        {"level", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.level = 1; }, false},
        {"another set with the same id",
         [](GroupNode& n, const core::ComPtr<ColumnSet>& s) {
             // Points the copy to a new set and leaves the original node's set alone. An equal
             // identifier is not enough for two nodes to be equal.
             n.columnSet = ColumnSet::create();
             n.columnSet->setUuid(s->getUuid());
         },
         false},
        {"no set", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.columnSet.reset(); }, false},
        {"name", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.name.setString(u"en", u"Group"); }, false},
        {"header placement", [](GroupNode& n, const core::ComPtr<ColumnSet>&) { n.headerPlacement = 1; }, false},
    };
    for (const Case& c : cases) {
        GroupNode b;
        // A new copy for each case, so exactly one field differs from the original.
        b.assign(*a);
        c.change(b, set);
        EXPECT_EQ(GroupNode::equals(*a, b), c.equal) << c.what;
    }
}

TEST(GroupNodeTest, AssignCopiesFieldsNotLinks)
{
    RefPtr<GroupNode> parent = node(0, 10, 0);
    RefPtr<GroupNode> child = node(1, 2, 1);
    parent->addChild(*child);
    GroupNode copy;
    copy.assign(*parent);
    // Holds although one node has a child and the other has none: equals looks at fields, not at
    // links.
    EXPECT_TRUE(GroupNode::equals(copy, *parent));
    EXPECT_TRUE(copy.children().empty());
}

TEST(GroupNodeTest, ChildrenAreLinkedOnceAndDetached)
{
    RefPtr<GroupNode> parent = node(0, 10, 0);
    RefPtr<GroupNode> child = node(1, 2, 1);
    parent->addChildOnce(*child);
    // The second call finds the child already listed and changes nothing.
    parent->addChildOnce(*child);
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(child->parent(), parent.get());
    // One reference is the local variable and one the parent's list; a double entry would have
    // made it 3.
    EXPECT_EQ(child->refCount(), 2u);

    RefPtr<GroupNode> other = node(0, 20, 0);
    // Adding a child that already has a parent moves it: it leaves the old list, so a node is
    // never listed by two parents.
    other->addChild(*child);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->parent(), other.get());

    other->detachChild(*child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(other->children().empty());
    // Only the local variable still holds the child, so detaching gave back the list's reference.
    EXPECT_EQ(child->refCount(), 1u);
}

TEST(GroupNodeTest, SetParentRecordsAParentThatDoesNotListTheNode)
{
    RefPtr<GroupNode> first = node(0, 10, 0);
    RefPtr<GroupNode> second = node(0, 10, 0);
    RefPtr<GroupNode> child = node(1, 2, 1);
    // Sets only the upward link. The parent neither lists nor holds the child, and a later call
    // simply replaces the link.
    child->setParent(first.get());
    child->setParent(second.get());
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_TRUE(second->children().empty());
}

TEST(GroupNodeTest, ANodeCannotBecomeItsOwnAncestor)
{
    RefPtr<GroupNode> top = node(0, 10, 0);
    RefPtr<GroupNode> middle = node(1, 5, 1);
    top->addChild(*middle);
    // Top is already above middle, so this would close a ring. Walking up the parents would then
    // never end, and the counted references would keep both nodes alive for good.
    EXPECT_THROW(middle->addChild(*top), core::IllegalArgumentException);
    EXPECT_THROW(top->setParent(top.get()), core::IllegalArgumentException);
    EXPECT_EQ(top->parent(), nullptr);
}

TEST(GroupNodeTest, HiddenByACollapsedAncestor)
{
    RefPtr<GroupNode> top = node(0, 10, 0);
    RefPtr<GroupNode> middle = node(1, 5, 1);
    RefPtr<GroupNode> inner = node(2, 3, 2);
    top->addChild(*middle);
    middle->addChild(*inner);
    EXPECT_FALSE(inner->isHiddenByParent());
    top->collapsed = true;
    // Middle itself is open, so the answer comes from looking past the direct parent to every
    // ancestor.
    EXPECT_TRUE(inner->isHiddenByParent());
    EXPECT_TRUE(middle->isHiddenByParent());
    // A node's own collapsed flag hides what is below it, not the node.
    EXPECT_FALSE(top->isHiddenByParent());
    // Level 0 is never hidden by a parent.
    inner->level = 0;
    EXPECT_FALSE(inner->isHiddenByParent());
}

TEST(GroupNodeTest, CollapsedFlagsChangeRecursively)
{
    RefPtr<GroupNode> top = node(0, 10, 0);
    RefPtr<GroupNode> middle = node(1, 5, 1);
    RefPtr<GroupNode> inner = node(2, 3, 2);
    top->addChild(*middle);
    middle->addChild(*inner);
    // The argument says whether descendants are included, not which state to set: with false the
    // top is still collapsed, but nothing under it is.
    top->setCollapsedRecursive(false);
    EXPECT_TRUE(top->collapsed);
    EXPECT_FALSE(middle->collapsed);
    top->setCollapsedRecursive(true);
    EXPECT_TRUE(middle->collapsed && inner->collapsed);
    top->clearFlagRecursive(true);
    EXPECT_FALSE(top->collapsed || middle->collapsed || inner->collapsed);
}

TEST(GroupNodeTest, AVeryDeepTreeIsReleasedWithoutRecursion)
{
    // Built from the innermost node outwards, so that every link is a new top.
    RefPtr<GroupNode> top = node(0, 0, 0);
    RefPtr<GroupNode> kept;
    // Releasing such a chain by nested destructor calls would go 200000 levels deep and could
    // exhaust the stack.
    for (int i = 1; i <= 200000; ++i) {
        RefPtr<GroupNode> parent = node(0, 0, 0);
        parent->addChild(*top);
        // From here the former top is held by its new parent alone, so releasing the last top
        // releases the whole chain.
        top = parent;
        // The node of step 100 has 100 nodes below it, and kept is a second reference to it.
        if (i == 100) kept = top;
    }
    top.reset();
    // A node held elsewhere survives with its subtree, no longer linked to its parent.
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->children().size(), 1u);
}

}  // namespace
}  // namespace tabra
