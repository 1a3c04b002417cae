/*
 * Fills a table of common lengths, walks it back from the last corner to collect the items in
 * common, then runs forward over both sequences to place those items among the ones that only one
 * side has. The walk back hands on items and not positions, so the forward run decides which of
 * several equal items gets paired. One equality serves all three steps, and it must hold for an
 * item compared with itself.
 */
#pragma once
// The alignment by the complete table of prefix lengths, kept as the reference the fast
// alignment is checked against: (n + 1) x (m + 1) cells, every pair compared.
#include <cstdint>
#include <vector>

#include "compare/align/SequenceAlignment.h"

namespace tabra::test {

// None stays only in row 0 and column 0, and the walk back ends before it reads either.
enum class Direction : uint32_t { Diagonal = 0, Up = 1, Left = 2, None = 3 };

struct TableCell {
    uint64_t length = 0;
    Direction direction = Direction::None;
};

// Row 0 and column 0 stand for an empty prefix and keep length 0, so the i - 1 and j - 1 below
// need no check.
template <class Item, class Equal>
std::vector<std::vector<TableCell>> buildLcsTable(const std::vector<Item>& first, const std::vector<Item>& second, Equal& equal)
{
    std::vector<std::vector<TableCell>> table(first.size() + 1, std::vector<TableCell>(second.size() + 1));
    for (size_t i = 1; i <= first.size(); ++i) {
        for (size_t j = 1; j <= second.size(); ++j) {
            if (equal(first[i - 1], second[j - 1])) {
                // No look at the neighbours is needed: neither can exceed the diagonal length by
                // more than one.
                table[i][j] = {table[i - 1][j - 1].length + 1, Direction::Diagonal};
            } else {
                const uint64_t up = table[i - 1][j].length;
                const uint64_t left = table[i][j - 1].length;
                // A tie goes left. For A, B against B, A the corner sees 1 and 1, so the walk
                // skips the second's A and keeps B.
                table[i][j] = up > left ? TableCell{up, Direction::Up} : TableCell{left, Direction::Left};
            }
        }
    }
    return table;
}

template <class Item, class Equal>
std::vector<Item> longestCommonSubsequence(const std::vector<Item>& first, const std::vector<Item>& second, Equal& equal)
{
    const auto table = buildLcsTable(first, second, equal);
    std::vector<Item> common;
    size_t i = first.size();
    size_t j = second.size();
    while (i > 0 && j > 0) {
        switch (table[i][j].direction) {
        case Direction::Diagonal:
            common.push_back(first[--i]);
            --j;
            break;
        case Direction::Up:
            --i;
            break;
        default:
            --j;
            break;
        }
    }
    // The walk collected the items from the end, so they are turned round here.
    return {common.rbegin(), common.rend()};
}

template <class Item, class Equal>
std::vector<AlignedItem<Item>> buildAlignment(const std::vector<Item>& common, const std::vector<Item>& first,
                                              const std::vector<Item>& second, Equal& equal)
{
    std::vector<AlignedItem<Item>> list;
    size_t i = 0;
    size_t j = 0;
    // Each common item takes the earliest equal place on each side. For A, A against A the walk
    // back picks first[1], yet this loop pairs first[0]. The inner loops test no bound and rely on
    // common being a subsequence of both sides.
    for (const Item& c : common) {
        while (!equal(c, first[i])) list.push_back({first[i++], Item{}, AlignSide::FirstOnly});
        while (!equal(c, second[j])) list.push_back({Item{}, second[j++], AlignSide::SecondOnly});
        list.push_back({first[i++], second[j++], AlignSide::Both});
    }
    while (i < first.size()) list.push_back({first[i++], Item{}, AlignSide::FirstOnly});
    while (j < second.size()) list.push_back({Item{}, second[j++], AlignSide::SecondOnly});
    return list;
}

template <class Item, class Equal>
std::vector<AlignedItem<Item>> fullTableAlignment(const std::vector<Item>& first, const std::vector<Item>& second, Equal equal)
{
    return buildAlignment(longestCommonSubsequence(first, second, equal), first, second, equal);
}

}  // namespace tabra::test
