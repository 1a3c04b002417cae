#pragma once
// The furthest positions that each number of edits reaches, the ground of the sequence alignment
// (SequenceAlignment.h). With d(i, j) the number of items that are not common to the prefixes of
// i first and j second items (i + j - 2 x their longest common subsequence), d never falls along
// a diagonal k = i - j, so the cells of a diagonal with d <= e are those up to the furthest one,
// and the walk back through the complete table steps left exactly where d(i, j - 1) is d(i, j) - 1.
//
// The levels of e edits are found one after the other from e - 1 and e - 2, each extended by the
// run of equal items that follows. The walk back needs the levels below the one it stands on; it
// keeps as many as a budget linear in the lengths allows and finds the rest again for the
// prefixes where it stopped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace tabra {

namespace edit_levels {

// The furthest first-sequence position on each diagonal of one level e, for the diagonals
// lo, lo + 2, ... (those of e's parity within the prefixes), -1 where e edits do not reach; and
// where the run of equal items that ends there starts (every pair of items between is equal).
struct Level {
    int64_t lo = 0;
    std::vector<int32_t> reach;
    std::vector<int32_t> runStart;

    int64_t at(int64_t k) const noexcept { return entry(reach, k); }
    int64_t runStartAt(int64_t k) const noexcept { return entry(runStart, k); }
    size_t entries() const noexcept { return reach.size() + runStart.size(); }

private:
    int64_t entry(const std::vector<int32_t>& list, int64_t k) const noexcept
    {
        if (k < lo || ((k - lo) & 1) != 0) return -1;
        const auto index = static_cast<size_t>((k - lo) / 2);
        return index < list.size() ? list[index] : -1;
    }
};

inline void checkLengths(size_t n, size_t m)
{
    constexpr size_t kLimit = 0x7FFFFFF0;
    if (n > kLimit || m > kLimit) throw std::length_error("sequences too long to align");
}

// Level e for prefixes of n and m items, from levels e - 1 and e - 2 (null below 0).
template <class Equal>
Level nextLevel(int64_t e, int64_t n, int64_t m, const Level* previous, const Level* beforePrevious, Equal& equal)
{
    Level level;
    int64_t lo = std::max(-e, -m);
    if (((lo + e) & 1) != 0) ++lo;
    int64_t hi = std::min(e, n);
    if (((hi + e) & 1) != 0) --hi;
    level.lo = lo;
    if (hi < lo) return level;
    level.reach.reserve(static_cast<size_t>((hi - lo) / 2 + 1));
    level.runStart.reserve(level.reach.capacity());
    for (int64_t k = lo; k <= hi; k += 2) {
        int64_t best = previous ? -1 : 0;
        if (previous) {
            // One more first-sequence item from diagonal k - 1, or one more second-sequence item
            // from diagonal k + 1, as far as the prefixes allow.
            if (const int64_t from = previous->at(k - 1); from >= 0) {
                const int64_t i = std::min({from + 1, n, m + k});
                if (i >= std::max<int64_t>(1, k)) best = std::max(best, i);
            }
            if (const int64_t from = previous->at(k + 1); from >= 0) {
                const int64_t i = std::min({from, n, m + k});
                if (i >= std::max<int64_t>(0, k + 1)) best = std::max(best, i);
            }
        }
        if (beforePrevious) best = std::max(best, beforePrevious->at(k));
        level.runStart.push_back(static_cast<int32_t>(best));
        if (best >= 0) {
            int64_t i = best;
            int64_t j = best - k;
            while (i < n && j < m && equal(static_cast<size_t>(i), static_cast<size_t>(j))) {
                ++i;
                ++j;
            }
            best = i;
        }
        level.reach.push_back(static_cast<int32_t>(best));
    }
    return level;
}

// Levels 0 to the last one asked for, keeping the highest ones within the budget (two at least).
class LevelStore {
public:
    explicit LevelStore(size_t budget) : budget_(budget) {}

    // Adds the next level; answers it.
    const Level& add(Level level)
    {
        entries_ += level.entries();
        levels_.push_back(std::move(level));
        while (entries_ > budget_ && levels_.size() > 2) {
            entries_ -= levels_.front().entries();
            levels_.pop_front();
            ++lowest_;
        }
        return levels_.back();
    }
    int64_t next() const noexcept { return lowest_ + static_cast<int64_t>(levels_.size()); }
    // Level e, or null when it is not kept.
    const Level* find(int64_t e) const noexcept
    {
        if (e < lowest_ || e >= next()) return nullptr;
        return &levels_[static_cast<size_t>(e - lowest_)];
    }

private:
    size_t budget_;
    size_t entries_ = 0;
    int64_t lowest_ = 0;
    std::deque<Level> levels_;
};

// Finds the levels of the prefixes of n and m items up to last.
template <class Equal>
void findLevelsUpTo(LevelStore& store, int64_t n, int64_t m, int64_t last, Equal& equal)
{
    for (int64_t e = 0; e <= last; ++e) store.add(nextLevel(e, n, m, store.find(e - 1), store.find(e - 2), equal));
}

// Finds the levels of the prefixes of n and m items up to the one that reaches the end of both,
// looking at none above ceiling; answers that level's number, or -1 when it lies above ceiling.
template <class Equal>
int64_t findLevelOfEnds(LevelStore& store, int64_t n, int64_t m, int64_t ceiling, Equal& equal)
{
    for (int64_t e = 0; e <= ceiling; ++e) {
        const Level& level = store.add(nextLevel(e, n, m, store.find(e - 1), store.find(e - 2), equal));
        if (level.at(n - m) == n) return e;
    }
    return -1;
}

}  // namespace edit_levels

// The number of items not common to the two sequences: n + m - 2 x their longest common
// subsequence.
template <class Equal>
size_t editDistance(size_t n, size_t m, Equal& equal)
{
    edit_levels::checkLengths(n, m);
    edit_levels::LevelStore store(0);
    // n + m edits reach the ends of any two sequences.
    return static_cast<size_t>(edit_levels::findLevelOfEnds(store, int64_t(n), int64_t(m), int64_t(n + m), equal));
}

// Whether the number of items not common to the two sequences is at most limit: no more levels
// than limit are found, so this takes time about (n + m) x limit however far apart the sequences
// are.
template <class Equal>
bool editDistanceAtMost(size_t n, size_t m, Equal& equal, size_t limit)
{
    edit_levels::checkLengths(n, m);
    edit_levels::LevelStore store(0);
    const auto ceiling = static_cast<int64_t>(std::min(limit, n + m));
    return edit_levels::findLevelOfEnds(store, int64_t(n), int64_t(m), ceiling, equal) >= 0;
}

// The number of level entries the walk back keeps at most for sequences of n and m items.
inline size_t levelBudget(size_t n, size_t m) noexcept { return 4 * (n + m) + (size_t{1} << 20); }

// A pair of equal items the walk back takes: their positions in the first and second sequence.
struct CommonPair {
    size_t first = 0;
    size_t second = 0;
    friend bool operator==(const CommonPair&, const CommonPair&) = default;
};

// The pairs of common items the walk back through the complete table takes, in the order it
// takes them (from the ends); budget as levelBudget gives it.
template <class Equal>
std::vector<CommonPair> walkBackCommonItems(size_t n, size_t m, Equal& equal, size_t budget)
{
    edit_levels::checkLengths(n, m);
    std::vector<CommonPair> positions;
    int64_t i = static_cast<int64_t>(n);
    int64_t j = static_cast<int64_t>(m);
    int64_t level = -1;
    while (i > 0 && j > 0) {
        edit_levels::LevelStore store(budget);
        // The walk on level e reads level e - 1 and the runs of level e: the first round finds the
        // level of the ends, every later one the levels up to the one where the walk stopped.
        if (level < 0) level = edit_levels::findLevelOfEnds(store, i, j, i + j, equal);
        else edit_levels::findLevelsUpTo(store, i, j, level, equal);
        while (i > 0 && j > 0) {
            // Within a run of equal items that the level's search went along, the pairs are known.
            if (const edit_levels::Level* here = store.find(level)) {
                const int64_t runStart = here->runStartAt(i - j);
                if (runStart >= 0 && runStart < i && here->at(i - j) >= i) {
                    for (; i > runStart; --i, --j) positions.push_back({static_cast<size_t>(i - 1), static_cast<size_t>(j - 1)});
                    continue;
                }
            }
            if (equal(static_cast<size_t>(i - 1), static_cast<size_t>(j - 1))) {
                positions.push_back({static_cast<size_t>(i - 1), static_cast<size_t>(j - 1)});
                --i;
                --j;
                continue;
            }
            const edit_levels::Level* below = store.find(level - 1);
            // Unequal items at level 0 would mean an equality that answers differently for the same pair.
            if (level <= 0) throw std::logic_error("the item equality is not stable");
            if (!below) break;
            if (below->at(i - j + 1) >= i)
                --j;
            else
                --i;
            --level;
        }
    }
    return positions;
}

}  // namespace tabra
