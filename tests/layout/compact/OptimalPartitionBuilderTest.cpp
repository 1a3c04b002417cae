// The partition search of compact documents: line breaking and its scores, the split options of
// groups and their combinations, the layout of a split group, the search shared among tasks, and
// the column groups and minimal widths of document bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Numeric.h"
#include "layout/compact/ColumnPartitioner.h"
#include "layout/compact/OptimalPartitionBuilder.h"
#include "layout/compact/CompactTestSupport.h"

namespace tabra {
namespace {

using Groups = OptimalPartitionBuilder::Groups;

// Checks the partition search from its smallest steps up to whole documents. The helpers build
// column trees by hand, so the tests of line breaking, options and split layout need no document
// and can state their expected numbers exactly. The search test then combines those steps: bounded
// options go into the search, and the choices it returns are applied to copies and scored again.
// The last tests start from real documents, where merged cells decide the groups and the measured
// texts decide the minimal widths.
ColumnsTreeItem::Ptr item(int32_t first, int32_t last, int32_t ownWidth)
{
    auto node = std::make_shared<ColumnsTreeItem>();
    node->first = first;
    node->last = last;
    node->ownWidth = ownWidth;
    return node;
}

// A group over the children's columns, with its own width.
ColumnsTreeItem::Ptr groupOf(std::vector<ColumnsTreeItem::Ptr> children, int32_t ownWidth)
{
    // The children must be non-empty and in column order, since the first and the last of them
    // give the span of the group.
    auto node = item(children.front()->first, children.back()->last, ownWidth);
    // The parent link is a plain pointer that owns nothing: a child kept longer than its group
    // would point at freed memory.
    for (const ColumnsTreeItem::Ptr& child : children) child->parent = node.get();
    node->children = std::move(children);
    return node;
}

// A group of n single columns from first on, each of the width.
ColumnsTreeItem::Ptr evenGroup(int32_t first, int32_t n, int32_t width)
{
    std::vector<ColumnsTreeItem::Ptr> children;
    for (int32_t i = 0; i < n; ++i) children.push_back(item(first + i, first + i, width));
    // The own width of 1 is below the child widths used in these tests, so the children and not
    // the heading decide how wide the group is.
    return groupOf(std::move(children), 1);
}

// A break is the index of the group that starts the next line. A line costs the square of its
// unused width, and 10000 times the square of what exceeds the width. In the first case 30 + 30
// fills 60 twice, so breaking before group 2 costs nothing. A single group that is too wide cannot
// be broken and keeps its penalty, and no groups at all score 0.
TEST(PartitionLineBreaking, BreaksWhereTheLinesFitTheWidthBest)
{
    struct Case {
        std::vector<int32_t> widths;
        int32_t width;
        std::vector<int32_t> breaks;
        int64_t score;
    };
    const Case cases[] = {
        {{30, 30, 30, 30}, 60, {2}, 0},
        // One line of 70 costs 10000 x 10 x 10; two lines cost 10 x 10 + 40 x 40.
        {{50, 20}, 60, {1}, -1700},
        // Both ways score -100: the longer first line wins.
        {{10, 10, 10}, 20, {2}, -100},
        {{70}, 60, {}, -1000000},
        {{}, 60, {}, 0},
    };
    for (const Case& c : cases) {
        const OptimalPartitionBuilder::LineBreaking result = OptimalPartitionBuilder::evaluateCombination(c.widths, c.width);
        EXPECT_EQ(result.breaks, c.breaks) << c.widths.size() << " groups, width " << c.width;
        EXPECT_EQ(result.score, core::Numeric(c.score)) << c.widths.size() << " groups, width " << c.width;
    }
}

// Option -1 leaves the group whole; another number is the index of the child that starts the
// second line. An even count has one middle, so 4 children give 2, while an odd count has two, so
// 5 children give 2 and 3. A group without children stays whole however many columns it spans.
TEST(PartitionOptions, DivisibleGroupsSplitInTheirMiddle)
{
    auto withDrawings = evenGroup(0, 3, 5);
    // Apart from this flag the group equals the one of three children that may split at 1 or 2, so
    // the drawings alone take its options away.
    withDrawings->hasDrawings = true;
    struct Case {
        ColumnsTreeItem::Ptr group;
        std::vector<int32_t> options;
    };
    const Case cases[] = {
        {item(0, 0, 5), {-1}},
        {item(0, 3, 5), {-1}},
        {evenGroup(0, 2, 5), {-1, 1}},
        {evenGroup(0, 3, 5), {-1, 1, 2}},
        {evenGroup(0, 4, 5), {-1, 2}},
        {evenGroup(0, 5, 5), {-1, 2, 3}},
        {withDrawings, {-1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptimalPartitionBuilder::listOptions(*c.group), c.options)
            << c.group->first << ".." << c.group->last << " with " << c.group->children.size() << " children";
}

// The number is read as digits with a different base per group. With 2, 3 and 1 options, number 5
// of 6 gives 5 / 3 = 1 for the first group, hence choice 1, and the remainder 2 picks the third
// option of the second group, hence choice 2. The last group has a single option and adds nothing.
TEST(PartitionOptions, CombinationsCountWithTheFirstGroupMostSignificant)
{
    const std::vector<std::vector<int32_t>> options = {{-1, 1}, {-1, 1, 2}, {-1}};
    const struct {
        uint64_t number;
        std::vector<int32_t> choices;
    } cases[] = {{0, {-1, -1, -1}}, {1, {-1, 1, -1}}, {2, {-1, 2, -1}}, {3, {1, -1, -1}}, {5, {1, 2, -1}}};
    for (const auto& c : cases)
        EXPECT_EQ(OptimalPartitionBuilder::decodeCombination(c.number, options, 6), c.choices) << c.number;
}

TEST(PartitionOptions, TheSearchIsBoundedByLeavingLaterGroupsUnsplit)
{
    const struct {
        int32_t groups;
        // The groups that keep their three options.
        size_t divisible;
    } cases[] = {
        // 3 to the 8th passes the combination bound.
        {12, 7},
        // 201 x 201 steps per combination: at most 415 combinations, 3 to the 5th.
        {200, 5},
        // 4097 x 4097 steps: a single combination.
        {4096, 0},
    };
    for (const auto& c : cases) {
        Groups groups;
        // Starting at g * 3 puts the groups side by side without shared columns.
        for (int32_t g = 0; g < c.groups; ++g) groups.push_back(evenGroup(g * 3, 3, 5));
        uint64_t combinations = 0;
        const auto options = OptimalPartitionBuilder::boundedOptions(groups, combinations);
        EXPECT_LE(combinations, OptimalPartitionBuilder::kMaxCombinations);
        // The larger of the two bounds is taken because one combination must remain to be
        // evaluated, even when its steps alone pass the limit.
        EXPECT_LE(combinations * (c.groups + 1) * (c.groups + 1),
                  std::max<uint64_t>(OptimalPartitionBuilder::kMaxSearchSteps, (c.groups + 1) * (c.groups + 1)));
        uint64_t product = 1;
        for (size_t g = 0; g < options.size(); ++g) {
            // An undivided group still has one entry, -1, so it counts as a factor of 1 in the
            // product below.
            EXPECT_EQ(options[g].size(), g < c.divisible ? 3u : 1u) << c.groups << ": " << g;
            product *= options[g].size();
        }
        EXPECT_EQ(product, combinations) << c.groups;
    }
}

// The lines lie on top of each other column by column, so the widest entry of a position counts:
// max(30, 40) + max(1, 1) = 41. In the last case that 41 is less than the heading of 60, which
// wins.
TEST(PartitionSplitLayout, ASplitGroupIsAsWideAsItsOverlaidLines)
{
    struct Case {
        int32_t leftWidth;
        int32_t rightWidth;
        int32_t groupOwnWidth;
        int32_t width;
    };
    // Columns 0..2 and 3..5 on two lines: the wider first column and the narrow pair beside it,
    // or the group's own heading when that is wider.
    const Case cases[] = {{30, 40, 10, 41}, {50, 20, 10, 51}, {30, 40, 60, 60}};
    for (const Case& c : cases) {
        auto group = groupOf({groupOf({item(0, 0, c.leftWidth), item(1, 2, 1)}, c.leftWidth),
                              groupOf({item(3, 3, c.rightWidth), item(4, 5, 1)}, c.rightWidth)},
                             c.groupOwnWidth);
        // The mark puts columns 3..5 on the second line. It has to be set before the layout is
        // built and the widths are computed, as both read the group as it stands.
        group->children[1]->newLine = true;
        const ColumnsTreeItem::Ptr layout = ColumnPartitioner::buildShiftedLayout(*group);
        EXPECT_EQ(layout->first, 0);
        EXPECT_EQ(layout->last, 5);
        ColumnPartitioner::recomputeSplitWidths(*group);
        EXPECT_EQ(group->width(), c.width) << c.leftWidth << " " << c.rightWidth;
    }
}

TEST(PartitionSearch, TasksFindTheScoreOfTheWholeRangeOnOneThread)
{
    Groups groups;
    const int32_t widths[] = {7, 3, 9, 4, 6, 8};
    for (int32_t g = 0; g < 6; ++g) groups.push_back(evenGroup(g * 3, 3, widths[g]));
    uint64_t combinations = 0;
    const auto options = OptimalPartitionBuilder::boundedOptions(groups, combinations);
    // Six groups with three options apiece give 3 to the 6th combinations.
    ASSERT_EQ(combinations, 729u);
    const auto single = OptimalPartitionBuilder::evaluateRange(groups, options, combinations, 0, combinations, 40);
    const auto shared = OptimalPartitionBuilder::findBest(groups, options, combinations, 40);
    // Only the scores are compared here; the choices of the shared search are checked below by
    // scoring them again.
    EXPECT_EQ(shared.score, single.score);
    // The search leaves the band's own groups unmarked.
    for (const ColumnsTreeItem::Ptr& group : groups) EXPECT_FALSE(group->hasMarkedDescendant());
    // The choices found score what was reported.
    std::vector<int32_t> chosenWidths;
    for (size_t g = 0; g < groups.size(); ++g) {
        const ColumnsTreeItem::Ptr copy = groups[g]->clone();
        // The test for -1 must come before the cast, which would turn it into a huge index. The
        // mark goes on a copy so that the groups of the band stay as they were.
        if (shared.choices[g] != -1) copy->children[static_cast<size_t>(shared.choices[g])]->newLine = true;
        if (copy->hasMarkedDescendant()) ColumnPartitioner::recomputeSplitWidths(*copy);
        chosenWidths.push_back(copy->width());
    }
    EXPECT_EQ(OptimalPartitionBuilder::evaluateCombination(chosenWidths, 40).score, shared.score);
}

using test::CompactDocumentTest;

std::vector<std::pair<int32_t, int32_t>> spans(const Groups& groups)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const ColumnsTreeItem::Ptr& group : groups) out.emplace_back(group->first, group->last);
    return out;
}

TEST_F(CompactDocumentTest, MergedAreasBindColumnsExceptTitlesOverTheWholeBand)
{
    // The empty fields of the second row lie under the merged cells to their left.
    const core::ComPtr<ITabraDocument> document =
        documentOf(u"Title\t\t\t\t\t\nab\t\tcd\t\tef\tgh\nx\ty\tz\tw\tv\tu\n", 6, 80);
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    document->mergeCells(AreaRef::makeRect(0, 0, 0, 5, set));
    document->mergeCells(AreaRef::makeRect(1, 0, 1, 1, set));
    document->mergeCells(AreaRef::makeRect(1, 2, 1, 3, set));
    OptimalPartitionBuilder builder(document.get(), 100);
    // This rectangle gives columns before rows, both inclusive: columns 0..5 and rows 0..2. The
    // areas merged above name the row first.
    const Groups groups = builder.buildColumnsTree(core::Rect{0, 0, 5, 2});
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 1}, {2, 3}, {4, 4}, {5, 5}};
    EXPECT_EQ(spans(groups), expected);
    for (const ColumnsTreeItem::Ptr& group : groups) {
        EXPECT_FALSE(group->staggered);
        EXPECT_FALSE(group->hasDrawings);
    }
    // Below the heading over columns 0 and 1 each column is a group of its own.
    EXPECT_EQ(spans(groups[0]->children), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}}));
}

// Areas 0..1 and 1..2 share column 1, so neither can be parted from the other and the group spans
// 0..2. Areas 2..3 and 0..1 share none, which leaves 0..1 as an ordinary group.
TEST_F(CompactDocumentTest, AreasSharingSomeColumnsMakeOneStaggeredGroup)
{
    // Rows 0 and 1 merge columns 0..1 and 1..2: no finer grouping exists, and none is searched for.
    const struct {
        int32_t secondLeft;
        int32_t secondRight;
        bool staggered;
        std::pair<int32_t, int32_t> firstGroup;
    } cases[] = {{1, 2, true, {0, 2}}, {2, 3, false, {0, 1}}};
    for (const auto& c : cases) {
        const core::ComPtr<ITabraDocument> document = documentOf(u"a\tb\tc\td\ne\tf\tg\th\n", 4, 80);
        const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
        document->mergeCells(AreaRef::makeRect(0, 0, 0, 1, set));
        document->mergeCells(AreaRef::makeRect(1, c.secondLeft, 1, c.secondRight, set));
        OptimalPartitionBuilder builder(document.get(), 100);
        const Groups groups = builder.buildColumnsTree(core::Rect{0, 0, 3, 1});
        ASSERT_FALSE(groups.empty());
        EXPECT_EQ(spans(groups).front(), c.firstGroup) << c.secondLeft;
        EXPECT_EQ(groups.front()->staggered, c.staggered) << c.secondLeft;
        if (c.staggered) {
            EXPECT_TRUE(groups.front()->children.empty());
        }
    }
}

// Words end at blanks and also at "-", "_" and ".", so "ab-cdefg_hi" needs only the room of
// "cdefg".
TEST_F(CompactDocumentTest, MinimalWidthsAreTheLongestWordsUpToTheCap)
{
    const core::ComPtr<ITabraDocument> document =
        documentOf(u"ab-cdefg_hi\tx.yy\nalpha gamma\tabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz\n", 2, 80);
    ColumnPartitioner partitioner;
    const int32_t width = 4000;
    partitioner.init(document.get(), width);
    const int32_t cap = partitioner.cap();
    EXPECT_GT(cap, 0);
    EXPECT_LE(cap, width / 4);
    EXPECT_EQ(partitioner.minimalTextWidth(0, 0), measuredWidth(*document, u"cdefg"));
    EXPECT_EQ(partitioner.minimalTextWidth(0, 1), measuredWidth(*document, u"yy"));
    EXPECT_EQ(partitioner.minimalTextWidth(1, 0), measuredWidth(*document, u"alpha"));
    const std::u16string_view alphabet = u"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    // The minimum makes the expectation hold whether or not the font makes this unbroken word
    // wider than the cap.
    EXPECT_EQ(partitioner.minimalTextWidth(1, 1), std::min(cap, measuredWidth(*document, alphabet)));
    // The document has two rows and two columns, so this cell lies outside it and needs no width.
    EXPECT_EQ(partitioner.minimalTextWidth(5, 5), 0);
}

}  // namespace
}  // namespace tabra
