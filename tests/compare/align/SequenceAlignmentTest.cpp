/*
 * Checks the alignment and the length queries against the full table, first on fixed cases with
 * written results, then on seeded random sequences, and last by counting calls of the equality on
 * long input. Alignments are compared as strings of places, so two results of the same length that
 * pair different items still count as different. The random tests run with an equality that is not
 * symmetric as well, which shows up swapped arguments. The seeds are fixed, so a failing round
 * comes back on the next run.
 */
#include "compare/align/SequenceAlignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "compare/align/FullTableAlignment.h"

namespace tabra {
namespace {

// Items carry their place so that a list tells which of two equal items it took.
struct Item {
    // An Item that nobody filled has place -1, which is how the missing side of an entry shows in
    // describe.
    int value = -1;
    int place = -1;
    friend bool operator==(const Item&, const Item&) = default;
};

// Leaves out place, which operator== compares too; with that operator equal values at different
// places would not pair.
bool sameValue(const Item& a, const Item& b) { return a.value == b.value; }
// Neither transitive nor symmetric: the row similarity is no equivalence either.
bool nearValue(const Item& a, const Item& b) { return b.value - a.value >= 0 && b.value - a.value <= 1; }

// Numbers the places from 0 in list order, so a place is also the index into the vector.
std::vector<Item> items(const std::vector<int>& values)
{
    std::vector<Item> list;
    for (size_t i = 0; i < values.size(); ++i) list.push_back({values[i], static_cast<int>(i)});
    return list;
}

// Writes each entry as (first place, second place, side), where side 0 is both, 1 the first only
// and 2 the second only.
std::string describe(const std::vector<AlignedItem<Item>>& list)
{
    std::string text;
    for (const auto& entry : list)
        text += "(" + std::to_string(entry.first.place) + "," + std::to_string(entry.second.place) + "," +
                std::to_string(static_cast<int>(entry.side)) + ")";
    return text;
}

struct Case {
    const char* name;
    std::vector<int> first;
    std::vector<int> second;
    // (first place, second place, side) in list order.
    std::string expected;
};

TEST(SequenceAlignmentTest, GivesTheListsOfTheWalkBackThroughTheTable)
{
    constexpr int A = 1, B = 2, X = 3, Y = 4;
    const std::vector<Case> cases = {
        {"both empty", {}, {}, ""},
        {"first only", {A, B}, {}, "(0,-1,1)(1,-1,1)"},
        {"second only", {}, {A, B}, "(-1,0,2)(-1,1,2)"},
        {"identical", {A, B, A}, {A, B, A}, "(0,0,0)(1,1,0)(2,2,0)"},
        {"swapped: the tie skips the second's A", {A, B}, {B, A}, "(0,-1,1)(1,0,0)(-1,1,2)"},
        {"one changed in the middle", {A, X, B}, {A, Y, B}, "(0,0,0)(1,-1,1)(-1,1,2)(2,2,0)"},
        {"a repeated item pairs the earliest", {A, A}, {A}, "(0,0,0)(1,-1,1)"},
    };
    // The reference runs through the same written results, so an error shared by both alignments
    // cannot pass here as agreement.
    for (const Case& c : cases) {
        EXPECT_EQ(describe(alignSequences(items(c.first), items(c.second), sameValue)), c.expected) << c.name;
        EXPECT_EQ(describe(test::fullTableAlignment(items(c.first), items(c.second), sameValue)), c.expected) << c.name;
    }
}

// The length may be 0, so empty sequences occur too. Values run from 0 to values - 1, and a small
// range gives many repeated items and so many ties.
std::vector<Item> randomItems(std::mt19937& random, size_t maxLength, int values)
{
    std::vector<int> list(std::uniform_int_distribution<size_t>(0, maxLength)(random));
    for (int& value : list) value = std::uniform_int_distribution<int>(0, values - 1)(random);
    return items(list);
}

// A copy of the list with a few items changed, dropped and added.
std::vector<Item> edited(std::mt19937& random, std::vector<Item> list, int values)
{
    const int edits = std::uniform_int_distribution<int>(0, 3)(random);
    for (int e = 0; e < edits; ++e) {
        // The place may be one past the end, where only an insertion applies; a change or a
        // removal drawn there does nothing.
        const size_t at = std::uniform_int_distribution<size_t>(0, list.size())(random);
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        const int value = std::uniform_int_distribution<int>(0, values - 1)(random);
        if (kind == 0 && at < list.size()) list[at].value = value;
        if (kind == 1 && at < list.size()) list.erase(list.begin() + static_cast<ptrdiff_t>(at));
        if (kind == 2) list.insert(list.begin() + static_cast<ptrdiff_t>(at), Item{value, -1});
    }
    // Places are given anew after the edits: an added item still has -1 and would read as a
    // missing side, and the items behind an edit have moved.
    for (size_t i = 0; i < list.size(); ++i) list[i].place = static_cast<int>(i);
    return list;
}

// An ASSERT leaves only this helper, so the calling test goes on with its next round; what names
// the round and the equality that failed.
template <class Equal>
void expectSameAsTable(const std::vector<Item>& first, const std::vector<Item>& second, Equal equal, const std::string& what)
{
    const auto expected = describe(test::fullTableAlignment(first, second, equal));
    ASSERT_EQ(describe(alignSequences(first, second, equal)), expected) << what;
    // With the fewest levels kept the walk finds its levels again, round after round.
    auto byPlace = [&](size_t i, size_t j) { return equal(first[i], second[j]); };
    std::vector<CommonPair> positions = walkBackCommonItems(first.size(), second.size(), byPlace, 0);
    // The level budget may change only the work done, so the pairs must match those found with a
    // budget of 0, in the same order.
    const std::vector<CommonPair> all = walkBackCommonItems(first.size(), second.size(), byPlace, levelBudget(first.size(), second.size()));
    ASSERT_EQ(positions, all) << what;
}

TEST(SequenceAlignmentTest, MatchesTheFullTableOnRandomShortSequences)
{
    std::mt19937 random(20261228);
    for (int round = 0; round < 3000; ++round) {
        // With one value all items are equal and each choice is a tie; with six, many items have
        // no partner.
        const int values = std::uniform_int_distribution<int>(1, 6)(random);
        const std::vector<Item> first = randomItems(random, 14, values);
        // Odd rounds compare a list with its edited copy, which has long common runs; even rounds
        // take two unrelated lists.
        const std::vector<Item> second = round % 2 ? edited(random, first, values) : randomItems(random, 14, values);
        const std::string what = "round " + std::to_string(round);
        expectSameAsTable(first, second, sameValue, what + " (equal values)");
        expectSameAsTable(first, second, nearValue, what + " (near values)");
    }
}

TEST(SequenceAlignmentTest, LcsLengthIsTheTableCorner)
{
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const std::vector<Item> first = randomItems(random, 12, 4);
        const std::vector<Item> second = randomItems(random, 12, 4);
        auto equal = [&](size_t i, size_t j) { return nearValue(first[i], second[j]); };
        auto table = test::buildLcsTable(first, second, nearValue);
        EXPECT_EQ(lcsLength(first.size(), second.size(), equal), table[first.size()][second.size()].length);
    }
    // An empty side gives 0 even under an equality that accepts every pair.
    EXPECT_EQ(lcsLength(0, 5, [](size_t, size_t) { return true; }), 0u);
}

TEST(SequenceAlignmentTest, LcsAtLeastAnswersByTheTableCornerForEveryLength)
{
    std::mt19937 random(11);
    for (int round = 0; round < 500; ++round) {
        const int values = std::uniform_int_distribution<int>(1, 5)(random);
        const std::vector<Item> first = randomItems(random, 12, values);
        const std::vector<Item> second = round % 2 ? edited(random, first, values) : randomItems(random, 12, values);
        auto equal = [&](size_t i, size_t j) { return nearValue(first[i], second[j]); };
        const uint64_t corner = test::buildLcsTable(first, second, nearValue)[first.size()][second.size()].length;
        // Runs from 0, which always holds, to one more than the longer side, which never can, so
        // each round sees both answers.
        for (uint64_t common = 0; common <= std::max(first.size(), second.size()) + 1; ++common)
            EXPECT_EQ(lcsAtLeast(first.size(), second.size(), common, equal), corner >= common)
                << round << " " << common;
    }
}

TEST(SequenceAlignmentTest, LcsAtLeastLooksNoFurtherThanTheLengthAsked)
{
    // No item in common: the full search would go through all 2 x 3000 levels.
    constexpr size_t kLength = 3000;
    uint64_t calls = 0;
    const auto never = [&](size_t, size_t) {
        ++calls;
        return false;
    };
    // A common length of 2995 leaves out 5 items on each side, ten in all; the search can give up
    // once it needs more than that.
    EXPECT_FALSE(lcsAtLeast(kLength, kLength, kLength - 5, never));
    EXPECT_LT(calls, 200u);
}

TEST(SequenceAlignmentTest, LongSequencesWithFewDifferencesCallTheEqualityNearlyLinearly)
{
    constexpr int kLength = 100000;
    std::vector<int> values(kLength);
    for (int i = 0; i < kLength; ++i) values[i] = i;
    std::vector<int> changed = values;
    // Changes 100 items, at 0, 1000 and so on to 99000. The values -1, -1001 and so on are
    // negative even for i = 0, so none of them occurs in first.
    for (int i = 0; i < kLength; i += 1000) changed[i] = -i - 1;
    changed.insert(changed.begin() + 500, -7);
    // The insertion at 500 has moved the items behind it by one, so this removes the value 69999,
    // which was not among the changed ones.
    changed.erase(changed.begin() + 70000);
    const std::vector<Item> first = items(values);
    const std::vector<Item> second = items(changed);
    // Counted through a reference, so calls made by copies of the lambda add up here as well.
    uint64_t calls = 0;
    auto counted = [&](const Item& a, const Item& b) {
        ++calls;
        return a.value == b.value;
    };
    const auto list = alignSequences(first, second, counted);
    size_t both = 0;
    for (const auto& entry : list) both += entry.side == AlignSide::Both;
    // Of the 100000 items in first, 100 were changed and one was removed, which leaves 99899
    // pairs; the added -7 pairs with nothing.
    EXPECT_EQ(both, size_t(kLength - 100 - 1));
    // The complete table would ask 10^10 times.
    EXPECT_LT(calls, uint64_t(20) * kLength);
}

}  // namespace
}  // namespace tabra
