#pragma once
// Aligning two sequences by a longest common subsequence under an item equality: every item of
// either sequence stands once in the aligned list, paired with an item of the other sequence or
// alone.
//
// The common subsequence is the one that the walk back through the complete table of prefix
// lengths picks (starting at the two ends: equal items are taken, otherwise the step goes to the
// longer prefix pair, a tie skipping the second sequence's item). It is found without the table:
// the furthest positions each number of edits reaches on each diagonal (EditLevels.h) tell the
// walk the prefix lengths it compares, in memory linear in the lengths and in time about
// (n + m) x the number of differing items. The equality need be neither symmetric nor transitive,
// but an item must be equal to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "compare/align/EditLevels.h"

namespace tabra {

enum class AlignSide : uint32_t {
    Both = 0,        // the entry pairs two corresponding items
    FirstOnly = 1,   // the item is only in the first sequence
    SecondOnly = 2,  // the item is only in the second sequence
};

template <class Item>
struct AlignedItem {
    Item first;
    Item second;
    AlignSide side = AlignSide::Both;
};

// The length of the longest common subsequence; equal(i, j) compares first[i] with second[j].
template <class Equal>
uint64_t lcsLength(size_t n, size_t m, Equal&& equal)
{
    if (n == 0 || m == 0) return 0;
    const size_t distance = editDistance(n, m, equal);
    return (n + m - distance) / 2;
}

// Whether the longest common subsequence has at least common items; equal as for lcsLength. The
// search goes no further than that allows: time about (n + m) x (n + m - 2 x common).
template <class Equal>
bool lcsAtLeast(size_t n, size_t m, uint64_t common, Equal&& equal)
{
    if (common == 0) return true;
    if (common > std::min(n, m)) return false;
    return editDistanceAtMost(n, m, equal, n + m - 2 * static_cast<size_t>(common));
}

// The common subsequence that the walk back picks, as the positions of its items in the first
// sequence and of the items they were found equal to in the second, in sequence order.
template <class Equal>
std::vector<CommonPair> commonSubsequencePositions(size_t n, size_t m, Equal&& equal)
{
    std::vector<CommonPair> positions = walkBackCommonItems(n, m, equal, levelBudget(n, m));
    std::reverse(positions.begin(), positions.end());
    return positions;
}

// The aligned list of two sequences: each common item pairs with the earliest equal item of
// either sequence at or after the current places (the equality called with the common item
// first); between two pairs all items only in the first sequence come before those only in the
// second. The common item itself, and the item the walk back found it equal to, are known equal
// without asking again.
template <class Item, class Equal>
std::vector<AlignedItem<Item>> alignSequences(const std::vector<Item>& first, const std::vector<Item>& second, Equal&& equal)
{
    // Sequences equal item by item align pair by pair: the walk back takes every pair from the end.
    if (first.size() == second.size() &&
        std::equal(first.begin(), first.end(), second.begin(), [&](const Item& a, const Item& b) { return equal(a, b); })) {
        std::vector<AlignedItem<Item>> pairs;
        pairs.reserve(first.size());
        for (size_t i = 0; i < first.size(); ++i) pairs.push_back({first[i], second[i], AlignSide::Both});
        return pairs;
    }
    const std::vector<CommonPair> common = commonSubsequencePositions(
        first.size(), second.size(), [&](size_t i, size_t j) { return equal(first[i], second[j]); });
    std::vector<AlignedItem<Item>> list;
    list.reserve(first.size() + second.size() - common.size());
    size_t i = 0;
    size_t j = 0;
    for (const CommonPair& pair : common) {
        const Item& item = first[pair.first];
        while (i < first.size() && i != pair.first && !equal(item, first[i])) list.push_back({first[i++], Item{}, AlignSide::FirstOnly});
        while (j < second.size() && j != pair.second && !equal(item, second[j]))
            list.push_back({Item{}, second[j++], AlignSide::SecondOnly});
        if (i == first.size() || j == second.size()) break;
        list.push_back({first[i++], second[j++], AlignSide::Both});
    }
    while (i < first.size()) list.push_back({first[i++], Item{}, AlignSide::FirstOnly});
    while (j < second.size()) list.push_back({Item{}, second[j++], AlignSide::SecondOnly});
    return list;
}

}  // namespace tabra
