#pragma once
// The partition search of the compact document: groups the columns of a band of rows that must
// stay together (merged areas and drawings bind columns), measures the groups, and finds the
// arrangement that fits the target width best: which groups are split into two lines and where
// the lines break. Every combination of splits is scored by the best line breaking for it; the
// combinations are shared out among asynchronous tasks.
#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/Numeric.h"
#include "layout/compact/ColumnPartitioner.h"
#include "layout/compact/ColumnsTreeItem.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class OptimalPartitionBuilder {
public:
    using Groups = std::vector<ColumnsTreeItem::Ptr>;

    // Combinations beyond this many are not tried: the groups are considered in column order and
    // a group whose split options would take the count past it is left unsplit. Fewer are tried
    // for many groups, as breaking n groups into lines takes about n * n steps, and all the
    // combinations together take at most kMaxSearchSteps.
    static constexpr uint64_t kMaxCombinations = 4096;
    static constexpr uint64_t kMaxSearchSteps = uint64_t{1} << 24;

    // A choice per top-level group: kUnsplit or the index of the child before which it splits.
    static constexpr int32_t kUnsplit = -1;

    struct Extent {
        int32_t end = 0;
        bool hasDrawings = false;
        bool staggered = false;
    };
    struct SearchResult {
        core::Numeric score;
        std::vector<int32_t> choices;
        // The indexes of the top-level groups that start the second, third ... line.
        std::vector<int32_t> breaks;
    };
    struct LineBreaking {
        core::Numeric score;
        std::vector<int32_t> breaks;
    };

    // A null source yields no groups.
    OptimalPartitionBuilder(ITabraDocument* source, int32_t width);

    // The top-level groups of the rows first..last with their minimal widths, the chosen splits
    // and line starts marked.
    Groups partitionBand(int32_t firstRow, int32_t lastRow);

    // The columns bound to the column start inside the rectangle (inclusive bounds).
    Extent findGroupExtent(int32_t start, const core::Rect& cells);
    Groups buildColumnsTree(const core::Rect& cells);

    // The split options of a top-level group: kUnsplit, and for a divisible group of k > 1
    // children k / 2, and for odd k also k / 2 + 1.
    static std::vector<int32_t> listOptions(const ColumnsTreeItem& group);
    // The choices of a combination number, the first group being the most significant digit.
    static std::vector<int32_t> decodeCombination(uint64_t number, const std::vector<std::vector<int32_t>>& options,
                                                  uint64_t combinations);
    // The score of a line of the used width against the target width.
    static core::Numeric lineScore(int64_t used, int64_t width);
    // The best breaking of groups of these widths into lines.
    static LineBreaking evaluateCombination(const std::vector<int32_t>& widths, int32_t width);
    // The best combination of [first, last): the first of the highest score.
    static SearchResult evaluateRange(const Groups& groups, const std::vector<std::vector<int32_t>>& options,
                                      uint64_t combinations, uint64_t first, uint64_t last, int32_t width);
    // The best combination of all, the ranges evaluated by the calling thread and by tasks.
    static SearchResult findBest(const Groups& groups, const std::vector<std::vector<int32_t>>& options,
                                 uint64_t combinations, int32_t width);

    // The options of every group within the bounds, and their number of combinations.
    static std::vector<std::vector<int32_t>> boundedOptions(const Groups& groups, uint64_t& combinations);

private:
    ITabraDocument* source_;
    int32_t width_;
    ColumnPartitioner partitioner_;
};

}  // namespace tabra
