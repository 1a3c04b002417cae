/*
 * Checks the ordered list of groups and the two functions that sort and nest such lists. The tree
 * keeps its nodes ordered by begin and then by level, and it remembers the largest end minus
 * begin. Lookups by position use that span to limit how far back they search, so it has to be
 * right after each insertion and removal. Nodes are shared by reference, not copied.
 */
#include "model/sheet/GroupTree.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Exception.h"

namespace tabra {
namespace {

RefPtr<GroupNode> node(int32_t first, int32_t last, int32_t level, core::ComPtr<ColumnSet> set = nullptr)
{
    RefPtr<GroupNode> n = makeRef<GroupNode>();
    n->init(core::LocalWString(), first, last, level, std::move(set));
    return n;
}

std::vector<std::pair<int32_t, int32_t>> beginsAndLevels(const GroupTree::Nodes& nodes)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const RefPtr<GroupNode>& n : nodes) out.emplace_back(n->begin, n->level);
    return out;
}

TEST(GroupTreeTest, InsertKeepsTheOrderAndGoesBeforeEqualKeys)
{
    GroupTree tree;
    tree.insert(node(5, 9, 0));
    tree.insert(node(2, 20, 0));
    tree.insert(node(5, 6, 1));
    const RefPtr<GroupNode> again = node(5, 7, 0);
    // The list holds (2, 0), (5, 0) and (5, 1) at this point. The new (5, 0) goes before its
    // equal, so its index is 1.
    EXPECT_EQ(tree.insert(again), 1u);
    EXPECT_EQ(tree.nodes()[1], again);
    EXPECT_EQ(beginsAndLevels(tree.nodes()), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {5, 0}, {5, 0}, {5, 1}}));
    // The widest group runs from 2 to 20, which gives 18.
    EXPECT_EQ(tree.maxSpan(), 18u);
}

TEST(GroupTreeTest, ErasingTheWidestGroupMakesTheSpanUnknownUntilRead)
{
    GroupTree tree;
    tree.insert(node(0, 100, 0));
    tree.insert(node(200, 210, 0));
    tree.insert(node(300, 303, 0));
    EXPECT_EQ(tree.erase(0), 0u);
    // The erased group had the largest span, 100, and the next one is not searched for until
    // somebody asks. maxSpan then finds 210 - 200 = 10 and stores it.
    EXPECT_EQ(tree.storedMaxSpan(), GroupTree::kUnknownSpan);
    EXPECT_EQ(tree.maxSpan(), 10u);
    EXPECT_EQ(tree.storedMaxSpan(), 10u);
    // Index 1 is now the group from 300 to 303. Its span of 3 is below the stored 10, so the
    // stored value stays known.
    tree.erase(1);
    EXPECT_EQ(tree.storedMaxSpan(), 10u);
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.storedMaxSpan(), 0u);
}

TEST(GroupTreeTest, CandidatesReachBackByTheLargestSpan)
{
    GroupTree tree;
    tree.insert(node(0, 3, 0));
    tree.insert(node(10, 30, 0));
    tree.insert(node(40, 41, 0));
    // A group that contains position 35 begins at 35 - (20 + 1) = 14 or later.
    EXPECT_EQ(tree.candidatesAt(35), (std::pair<size_t, size_t>{2, 2}));
    // The result is a half-open index range over begins: from 30 - 21 = 9 up to 30 there is only
    // the group beginning at 10. For 41 the search starts at 20 and leaves just the last group.
    EXPECT_EQ(tree.candidatesAt(30), (std::pair<size_t, size_t>{1, 2}));
    EXPECT_EQ(tree.candidatesAt(2), (std::pair<size_t, size_t>{0, 1}));
    EXPECT_EQ(tree.candidatesAt(41), (std::pair<size_t, size_t>{2, 3}));
}

TEST(GroupTreeTest, AtRefusesIndexesOutsideTheList)
{
    GroupTree tree;
    EXPECT_THROW(tree.at(0), core::IllegalArgumentException);
    tree.insert(node(1, 2, 0));
    EXPECT_EQ(tree.at(0).begin, 1);
    for (int64_t bad : {int64_t{-1}, int64_t{1}, int64_t{INT32_MAX}, int64_t{INT32_MIN}}) {
        try {
            tree.at(bad);
            ADD_FAILURE() << bad;
        } catch (const core::IllegalArgumentException& e) {
            // With one node the message has to name the valid range, 0..0.
            EXPECT_NE(std::u16string(e.message()).find(u"0..0"), std::u16string::npos);
        }
    }
}

TEST(GroupTreeTest, AssignSharesTheNodes)
{
    GroupTree tree;
    tree.insert(node(1, 8, 0));
    GroupTree copy;
    copy.assign(tree);
    ASSERT_EQ(copy.size(), 1u);
    // The same node object is in both lists, so a change made through one tree is seen in the
    // other.
    EXPECT_EQ(copy.nodes()[0], tree.nodes()[0]);
    EXPECT_EQ(copy.maxSpan(), 7u);
    // Assigning a tree to itself must not empty it before copying.
    copy.assign(copy);
    EXPECT_EQ(copy.size(), 1u);
}

TEST(GroupTreeTest, SortGroupsByStartOrdersByBeginThenLevel)
{
    GroupTree::Nodes nodes{node(5, 6, 1), node(1, 9, 0), node(5, 9, 0)};
    sortGroupsByStart(nodes);
    EXPECT_EQ(beginsAndLevels(nodes), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {5, 0}, {5, 1}}));
}

TEST(GroupTreeTest, NestGroupsLinksEachNodeToTheInnermostOpenGroup)
{
    const core::ComPtr<ColumnSet> a = ColumnSet::create();
    const core::ComPtr<ColumnSet> b = ColumnSet::create();
    GroupTree::Nodes nodes{node(0, 20, 0, a), node(2, 8, 0, b), node(3, 6, 0, a), node(4, 5, 0, a), node(10, 12, 0, a)};
    // With false, only groups of the same column set nest. The group 3 to 6 lies inside 2 to 8 but
    // skips it because that one has set b, and goes under 0 to 20. At 10 the groups 3 to 6 and 4
    // to 5 are over, so 10 to 12 is back at level 1.
    nestGroups(nodes, false);
    EXPECT_EQ(nodes[1]->level, 0) << "another column set opens no group for a";
    EXPECT_EQ(nodes[1]->parent(), nullptr);
    EXPECT_EQ(nodes[2]->parent(), nodes[0].get());
    EXPECT_EQ(nodes[3]->parent(), nodes[2].get());
    EXPECT_EQ(nodes[3]->level, 2);
    EXPECT_EQ(nodes[4]->parent(), nodes[0].get());
    EXPECT_EQ(nodes[4]->level, 1);

    GroupTree::Nodes together{node(0, 20, 0, a), node(2, 8, 0, b)};
    // With true the sets no longer matter, and the group of b nests in the one of a.
    nestGroups(together, true);
    EXPECT_EQ(together[1]->parent(), together[0].get());
    EXPECT_EQ(together[1]->level, 1);
}

}  // namespace
}  // namespace tabra
