/*
 * Builds small group trees, changes them through the static span operations of SheetGroups and
 * compares the result as text, so one string covers ranges, levels, parents and list order at
 * once. The later tests check what that text leaves out: column sets, names, header placement,
 * lookups by position, and linking nodes whose levels were set by hand. Insertions and lookups
 * answer positions in the list, which shift as groups are added, so a position holds just for the
 * moment of the call.
 */
#include "model/sheet/SheetGroups.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tabra {
namespace {

// The tree as "begin..end:level", with "<p" for a node whose parent is node p, in list order.
std::string describe(const GroupTree& tree)
{
    std::string out;
    for (const RefPtr<GroupNode>& n : tree.nodes()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(n->begin) + ".." + std::to_string(n->end) + ":" + std::to_string(n->level);
        // The parent pointer is turned back into a list position: "8..10:2<1" says that the parent
        // is the second node listed.
        if (n->parent()) out += "<" + std::to_string(tree.find(*n->parent()));
    }
    return out;
}

// Both ends belong to the span: taking 8..10 out of 5..9 leaves 5..7.
struct Span {
    int32_t first;
    int32_t last;
    // The new group's list position right after the call, or -1 when no group was added because
    // the span equals an existing one or was joined to groups it overlaps.
    int32_t index;  // what making the group answers
};

struct NestingCase {
    const char* name;
    std::vector<Span> groups;
    std::string tree;
};

class SheetGroupsNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(SheetGroupsNestingTest, MakesTheTree)
{
    GroupTree tree;
    // Checked after each insertion because a later span can push earlier groups back. In "Around",
    // 5..9 gets 0, then 2..20 also gets 0 since an outer group is listed before the one it holds.
    for (const Span& s : GetParam().groups)
        EXPECT_EQ(SheetGroups::insertSpan(tree, false, s.first, s.last, nullptr, 0), s.index) << s.first << ".." << s.last;
    EXPECT_EQ(describe(tree), GetParam().tree);
}

// A partial overlap widens what is there instead of adding a group: 3..11 touches 0..4 and 10..14,
// and the three become 0..14 with the answer -1. A span fully inside or around another nests:
// 5..20 goes between 0..30 and 8..10 at position 1 and pushes 8..10 down to level 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetGroupsNestingTest,
    testing::Values(NestingCase{"Inside", {{2, 20, 0}, {5, 9, 1}}, "2..20:0 5..9:1<0"},
                    NestingCase{"Around", {{5, 9, 0}, {2, 20, 0}}, "2..20:0 5..9:1<0"},
                    NestingCase{"AroundTwoLevels", {{8, 10, 0}, {5, 20, 0}, {0, 30, 0}}, "0..30:0 5..20:1<0 8..10:2<1"},
                    NestingCase{"BetweenTwoLevels", {{0, 30, 0}, {8, 10, 1}, {5, 20, 1}}, "0..30:0 5..20:1<0 8..10:2<1"},
                    NestingCase{"EqualRanges", {{5, 9, 0}, {5, 9, -1}}, "5..9:0"},
                    NestingCase{"EqualRangesInside", {{0, 30, 0}, {5, 9, 1}, {5, 9, -1}}, "0..30:0 5..9:1<0"},
                    NestingCase{"SameBeginLonger", {{5, 9, 0}, {5, 12, 0}}, "5..12:0 5..9:1<0"},
                    NestingCase{"SameEndShorter", {{5, 9, 0}, {7, 9, 1}}, "5..9:0 7..9:1<0"},
                    NestingCase{"Separate", {{10, 12, 0}, {2, 4, 0}}, "2..4:0 10..12:0"},
                    NestingCase{"OverlapAtStartJoins", {{5, 12, 0}, {3, 8, -1}}, "3..12:0"},
                    NestingCase{"OverlapAtEndJoins", {{3, 8, 0}, {5, 12, -1}}, "3..12:0"},
                    NestingCase{"OverlapOfTwoJoinsAll", {{0, 4, 0}, {10, 14, 1}, {3, 11, -1}}, "0..14:0"},
                    NestingCase{"OverlapInsideAGroup", {{0, 20, 0}, {5, 12, 1}, {3, 8, -1}}, "0..20:0 3..12:1<0"},
                    // A group that ends before the new one neither joins it nor stops its nesting.
                    NestingCase{"GroupBeforeDoesNotStopNesting",
                                {{2, 3, 0}, {20, 40, 1}, {5, 9, 1}, {6, 7, 2}},
                                "2..3:0 5..9:0 6..7:1<1 20..40:0"},
                    // The joined group's children stay children, of the group it joined.
                    NestingCase{"JoinTakesTheChildren", {{0, 10, 0}, {2, 4, 1}, {8, 15, -1}}, "0..15:0 2..4:1<0"},
                    NestingCase{"JoinNestsWhatTheNewSpanHolds", {{0, 5, 0}, {8, 9, 1}, {3, 15, -1}}, "0..15:0 8..9:1<0"}),
    [](const testing::TestParamInfo<NestingCase>& c) { return c.param.name; });

struct RemovalCase {
    const char* name;
    std::vector<Span> groups;
    // The index of this span, like those in groups, stays 0 and is not read.
    Span removed;
    std::string tree;
};

class SheetGroupsRemovalTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(SheetGroupsRemovalTest, RemovesTheGroupsOfTheSpan)
{
    GroupTree tree;
    for (const Span& s : GetParam().groups) SheetGroups::insertSpan(tree, false, s.first, s.last, nullptr, 0);
    SheetGroups::removeSpan(tree, false, GetParam().removed.first, GetParam().removed.last, nullptr);
    EXPECT_EQ(describe(tree), GetParam().tree);
}

// A larger group that holds the whole removed span stays, the outermost ones within the span go,
// and their children rise a level: with 0..20, 4..10 and 5..6, removing 3..12 drops 4..10 and
// makes 5..6 a child of 0..20. A group that sticks out is cut, so 8..10 turns 10..15 into 11..15.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetGroupsRemovalTest,
    testing::Values(RemovalCase{"MiddleLevel", {{0, 30}, {5, 20}, {8, 10}}, {5, 20}, "0..30:0 8..10:1<0"},
                    RemovalCase{"OuterLevel", {{0, 30}, {5, 20}, {8, 10}}, {0, 30}, "5..20:0 8..10:1<0"},
                    RemovalCase{"InnerLevel", {{0, 30}, {5, 20}, {8, 10}}, {8, 10}, "0..30:0 5..20:1<0"},
                    RemovalCase{"CutsAtBothSides", {{5, 9}, {10, 15}}, {8, 10}, "5..7:0 11..15:0"},
                    RemovalCase{"CutsTheStart", {{5, 15}}, {5, 8}, "9..15:0"},
                    RemovalCase{"OutermostInsideGoDeeperStay", {{2, 4}, {3, 4}, {6, 8}}, {0, 10}, "3..4:0"},
                    RemovalCase{"InsideAGroupTheLevelBelowGoes", {{0, 20}, {4, 10}, {5, 6}}, {3, 12}, "0..20:0 5..6:1<0"},
                    // A cut group keeps the children that still lie in it.
                    RemovalCase{"CutGroupKeepsItsChildren", {{0, 20}, {12, 15}, {2, 3}}, {0, 5}, "2..3:0 6..20:0 12..15:1<1"},
                    RemovalCase{"NothingInTheSpan", {{5, 9}}, {20, 30}, "5..9:0"}),
    [](const testing::TestParamInfo<RemovalCase>& c) { return c.param.name; });

TEST(SheetGroupsTest, ColumnGroupsOfDifferentSetsNeverMeet)
{
    const core::ComPtr<ColumnSet> a = ColumnSet::create();
    const core::ComPtr<ColumnSet> b = ColumnSet::create();
    GroupTree tree;
    EXPECT_EQ(SheetGroups::insertSpan(tree, true, 0, 5, a, 0), 0);
    // The same range in another set is a new group, not an equal one, so the answer is 0 and not
    // -1. The next span then widens the group of b to 0..9 and leaves that of a alone.
    EXPECT_EQ(SheetGroups::insertSpan(tree, true, 0, 5, b, 0), 0);
    EXPECT_EQ(SheetGroups::insertSpan(tree, true, 3, 9, b, 0), -1);
    EXPECT_EQ(describe(tree), "0..9:0 0..5:0");
    EXPECT_EQ(tree.nodes()[0]->columnSet, b);
    // Takes away the group of a without cutting that of b, though both cover columns 0 to 5.
    SheetGroups::removeSpan(tree, true, 0, 5, a.get());
    EXPECT_EQ(describe(tree), "0..9:0");
    EXPECT_EQ(SheetGroups::findAt(tree, true, 4, INT32_MAX, a.get()), -1);
    EXPECT_EQ(SheetGroups::findAt(tree, true, 4, INT32_MAX, b.get()), 0);
}

TEST(SheetGroupsTest, JoiningTakesTheNameOfTheStartGroup)
{
    GroupTree tree;
    SheetGroups::insertSpan(tree, false, 0, 4, nullptr, 0);
    SheetGroups::insertSpan(tree, false, 10, 14, nullptr, 0);
    tree.nodes()[0]->name = core::LocalWString(u"#", u"start");
    tree.nodes()[1]->name = core::LocalWString(u"#", u"end");
    // Overlaps both groups and merges them into one. The name comes from the group at the start,
    // but the header placement 2 comes from this call, even though it adds no group.
    EXPECT_EQ(SheetGroups::insertSpan(tree, false, 3, 11, nullptr, 2), -1);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree.nodes()[0]->name.compareExt(core::LocalWString(u"#", u"start"), {}));
    EXPECT_EQ(tree.nodes()[0]->headerPlacement, 2);
}

TEST(SheetGroupsTest, FindAtGivesTheInnermostGroupUpToALevel)
{
    GroupTree tree;
    for (const auto& [first, last] : {std::pair{0, 30}, std::pair{5, 20}, std::pair{8, 10}, std::pair{40, 41}})
        SheetGroups::insertSpan(tree, false, first, last, nullptr, 0);
    // Position 9 lies in three nested groups: without a level limit the innermost at index 2 is
    // the answer, with limit 1 the one around it. Position 35 falls in the gap between 30 and 40.
    EXPECT_EQ(SheetGroups::findAt(tree, false, 9, INT32_MAX, nullptr), 2);
    EXPECT_EQ(SheetGroups::findAt(tree, false, 9, 1, nullptr), 1);
    EXPECT_EQ(SheetGroups::findAt(tree, false, 25, INT32_MAX, nullptr), 0);
    EXPECT_EQ(SheetGroups::findAt(tree, false, 35, INT32_MAX, nullptr), -1);
    EXPECT_EQ(SheetGroups::findAt(tree, false, INT32_MAX, INT32_MAX, nullptr), -1);
    EXPECT_EQ(SheetGroups::findAt(tree, false, INT32_MIN, INT32_MAX, nullptr), -1);
}

TEST(SheetGroupsTest, FindAtHeaderLooksAfterOrBeforeTheGroup)
{
    GroupTree tree;
    SheetGroups::insertSpan(tree, false, 5, 9, nullptr, 0);
    // The fourth argument picks the header's side: true looks for it after the group, at 10 for
    // 5..9, false before it, at 4. The opposite side gives -1.
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 10, true, true, nullptr), 0);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 4, true, true, nullptr), -1);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 4, false, true, nullptr), 0);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 10, false, true, nullptr), -1);
    // Without expandedOnly only a collapsed group is found.
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 7, false, false, nullptr), -1);
    // The last argument selects one of two states: false finds the collapsed group and passes over
    // an expanded one, true does the reverse. Position 7 shows that places inside the range match
    // too.
    tree.nodes()[0]->collapsed = true;
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 7, false, false, nullptr), 0);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 7, false, true, nullptr), -1);
}

TEST(SheetGroupsTest, FindAtHeaderGivesTheDeepestExpandedGroup)
{
    GroupTree tree;
    for (const auto& [first, last] : {std::pair{0, 30}, std::pair{5, 20}, std::pair{8, 10}})
        SheetGroups::insertSpan(tree, false, first, last, nullptr, 0);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 9, false, true, nullptr), 2);
    // A collapsed group drops out of the search, which falls back to the next one outward, 5..20.
    tree.nodes()[2]->collapsed = true;
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, 9, false, true, nullptr), 1);
    EXPECT_EQ(SheetGroups::findAtHeader(tree, false, INT32_MAX, true, true, nullptr), -1);
}

TEST(SheetGroupsTest, LinkHierarchyTwiceAddsNoDuplicateChildren)
{
    SheetGroups groups;
    for (const auto& [first, last, level] : {std::tuple{0, 30, 0}, std::tuple{5, 20, 1}, std::tuple{8, 10, 2}}) {
        RefPtr<GroupNode> n = makeRef<GroupNode>();
        n->init(core::LocalWString(), first, last, level, nullptr);
        groups.rows().insert(n);
    }
    // Parents are derived here from the levels and ranges given above. The second run must
    // recognise the links already made, or the child lists would hold 2 entries instead of 1.
    groups.linkHierarchy();
    groups.linkHierarchy();
    EXPECT_EQ(describe(groups.rows()), "0..30:0 5..20:1<0 8..10:2<1");
    EXPECT_EQ(groups.rows().nodes()[0]->children().size(), 1u);
    EXPECT_EQ(groups.rows().nodes()[1]->children().size(), 1u);
}

TEST(SheetGroupsTest, LinkHierarchyLinksColumnGroupsOfOneSetOnly)
{
    SheetGroups groups;
    const core::ComPtr<ColumnSet> a = ColumnSet::create();
    const core::ComPtr<ColumnSet> b = ColumnSet::create();
    for (const auto& [level, set] : {std::pair{0, a}, std::pair{1, b}}) {
        RefPtr<GroupNode> n = makeRef<GroupNode>();
        n->init(core::LocalWString(), 0, 9, level, set);
        groups.columns().insert(n);
    }
    // The ranges are equal and the levels 0 and 1 would fit parent and child; the differing sets
    // alone prevent the link.
    groups.linkHierarchy();
    EXPECT_EQ(groups.columns().nodes()[1]->parent(), nullptr);
}

TEST(SheetGroupsTest, RowLevelCount)
{
    SheetGroups groups;
    EXPECT_EQ(groups.rowLevelCount(), 0);
    SheetGroups::insertSpan(groups.rows(), false, 0, 9, nullptr, 0);
    // The count is the deepest row level plus two, so level 0 gives 2 and level 1 gives 3, while a
    // tree without groups gives 0. Column groups do not add to it.
    EXPECT_EQ(groups.rowLevelCount(), 2);
    SheetGroups::insertSpan(groups.rows(), false, 2, 3, nullptr, 0);
    EXPECT_EQ(groups.rowLevelCount(), 3);
    SheetGroups::insertSpan(groups.columns(), true, 0, 9, ColumnSet::create(), 0);
    EXPECT_EQ(groups.rowLevelCount(), 3);
    groups.clear();
    EXPECT_EQ(groups.rowLevelCount(), 0);
    EXPECT_TRUE(groups.columns().empty());
}

}  // namespace
}  // namespace tabra
