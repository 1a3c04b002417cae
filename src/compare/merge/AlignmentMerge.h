#pragma once
// Two alignments of one base sequence, against the second and against the third version, merged
// into one list: items of all three are merged, an item either version deleted is dropped, an
// item one version inserted stands at its place. Where both versions insert at one place, the
// caller's rule says what stands there.
#include <vector>

#include "compare/align/SequenceAlignment.h"
#include "compare/merge/MergeContext.h"

namespace tabra {

template <class Item>
struct MergeTriple {
    Item base;
    Item third;
    Item second;
    MergeSource source = MergeSource::Merged;
};

template <class Item>
struct MergedList {
    std::vector<MergeTriple<Item>> entries;

    void merged(const Item& base, const Item& second, const Item& third) { entries.push_back({base, third, second, MergeSource::Merged}); }
    void fromSecond(const Item& item) { entries.push_back({Item{}, Item{}, item, MergeSource::SecondVersion}); }
    void fromThird(const Item& item) { entries.push_back({Item{}, item, Item{}, MergeSource::ThirdVersion}); }
};

// withSecond: the base against the second version; withThird: against the third.
// bothInserted(list, second's item, third's item) writes what stands where both inserted.
template <class Item, class BothInserted>
std::vector<MergeTriple<Item>> mergeAlignments(const std::vector<AlignedItem<Item>>& withSecond,
                                               const std::vector<AlignedItem<Item>>& withThird, BothInserted&& bothInserted)
{
    MergedList<Item> list;
    list.entries.reserve(std::max(withSecond.size(), withThird.size()));
    size_t i = 0;
    size_t j = 0;
    while (i < withSecond.size() && j < withThird.size()) {
        const AlignedItem<Item>& s = withSecond[i];
        const AlignedItem<Item>& t = withThird[j];
        if (s.side == AlignSide::SecondOnly && t.side == AlignSide::SecondOnly) {
            bothInserted(list, s.second, t.second);
            ++i;
            ++j;
        } else if (s.side == AlignSide::SecondOnly) {
            list.fromSecond(s.second);
            ++i;
        } else if (t.side == AlignSide::SecondOnly) {
            list.fromThird(t.second);
            ++j;
        } else {
            // The same base item on both sides; deleted when either version lacks it.
            if (s.side == AlignSide::Both && t.side == AlignSide::Both) list.merged(s.first, s.second, t.second);
            ++i;
            ++j;
        }
    }
    for (; i < withSecond.size(); ++i)
        if (withSecond[i].side == AlignSide::SecondOnly) list.fromSecond(withSecond[i].second);
    for (; j < withThird.size(); ++j)
        if (withThird[j].side == AlignSide::SecondOnly) list.fromThird(withThird[j].second);
    return std::move(list.entries);
}

}  // namespace tabra
