/*
 * Works out the layout of one band in three steps: a tree of columns bound together, a bounded
 * list of split choices per top-level group, and a search over the combinations of these choices.
 * partitionBand runs them in this order, because the search reads the widths the partitioner has
 * computed on the tree. The search marks only clones and hands back choices and break indexes, so
 * the band's own tree is marked once, after all ranges are done. Scores are negated squared gaps:
 * higher is better, and 0 means that every line fits exactly.
 */
#include "layout/compact/OptimalPartitionBuilder.h"

#include <algorithm>
#include <future>
#include <limits>
#include <thread>

#include "core/Narrow.h"
#include "model/drawing/DrawingIndex.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/CellArea.h"

namespace tabra {

namespace {

// The score a maximum starts from: the most negative finite double.
core::Numeric lowestScore()
{
    // This must be lowest() and not min(), which for a double is the smallest positive normal
    // number and would beat every line score, as none is above 0.
    return core::Numeric::fromDouble(std::numeric_limits<double>::lowest());
}

// Every combination range holds about this many combinations.
constexpr uint64_t kCombinationsPerTask = 16;
// hardware_concurrency() may return 0 when the number of threads cannot be told.
constexpr uint32_t kThreadsWhenUnknown = 2;
// An over-wide line costs this much more than the same gap on a short line.
constexpr int64_t kOverflowWeight = 10000;

}  // namespace

OptimalPartitionBuilder::OptimalPartitionBuilder(ITabraDocument* source, int32_t width) : source_(source), width_(width)
{
}

// The end grows while the loop runs, so columns pulled in by one area are scanned for further
// areas. With areas over columns 0 to 2 in one row and 2 to 4 in another, start 0 first reaches 2,
// then 4, and the extent is staggered because the second area begins inside the first.
OptimalPartitionBuilder::Extent OptimalPartitionBuilder::findGroupExtent(int32_t start, const core::Rect& cells)
{
    Extent extent{start, false, false};
    int32_t mergeEnd = start;
    int32_t drawingEnd = start;
    bool extendedBefore = false;
    core::Rect previous{};
    DrawingIndex& drawings = source_->getDrawingIndex();
    const int64_t cellsWidth = int64_t{cells.right} - cells.left;
    for (int32_t column = start; column <= extent.end; ++column) {
        for (int32_t row = cells.top; row <= cells.bottom; ++row) {
            core::Rect merged;
            // An area as wide as the whole rectangle binds nothing here. Otherwise a title merged
            // across the band would fuse all its columns, and a group could not be taken apart
            // below the area that formed it.
            if (source_->findMergedAreaAtCell(row, column, merged) && int64_t{merged.right} - merged.left < cellsWidth &&
                merged.right > mergeEnd) {
                // Areas that share columns without one holding the other cannot be laid out apart.
                if (extendedBefore && merged.left > previous.left && merged.left <= previous.right)
                    extent.staggered = true;
                previous = merged;
                extendedBefore = true;
                // Cutting at the right bound keeps the group inside the rectangle when an area
                // reaches past it.
                mergeEnd = std::min(merged.right, cells.right);
            }
            const auto [begin, end] = drawings.startingInCell(column, row);
            for (auto it = begin; it != end; ++it) {
                extent.hasDrawings = true;
                // Either corner of the drawing's area may be the right one, so the larger column
                // counts.
                const int32_t right = std::max(it->area.first.column, it->area.second.column);
                if (right > drawingEnd) drawingEnd = std::min(right, cells.right);
            }
        }
        extent.end = std::max(mergeEnd, drawingEnd);
    }
    return extent;
}

// The groups cover the rectangle from left to right without gaps, as each starts right after the
// end of the one before. For an area over columns 2 to 4 in a wider band, the outer scan yields
// the group 2 to 4. The inner scan of just these columns ignores that area, so columns not bound
// otherwise become three children.
OptimalPartitionBuilder::Groups OptimalPartitionBuilder::buildColumnsTree(const core::Rect& cells)
{
    Groups groups;
    for (int32_t start = cells.left; start <= cells.right;) {
        const Extent extent = findGroupExtent(start, cells);
        auto group = std::make_shared<ColumnsTreeItem>();
        group->first = start;
        group->last = extent.end;
        group->hasDrawings = extent.hasDrawings;
        group->staggered = extent.staggered;
        if (group->first != group->last && group->isSubdividable()) {
            Groups children = buildColumnsTree(core::Rect{group->first, cells.top, group->last, cells.bottom});
            // A single child that is one column, cannot be divided or covers the same columns
            // would only add an empty level. The group then stays a leaf and takes over the
            // child's flags.
            const bool indivisible = children.size() == 1 &&
                                     (children[0]->first == children[0]->last || !children[0]->isSubdividable() ||
                                      (children[0]->first == group->first && children[0]->last == group->last));
            if (indivisible) {
                group->hasDrawings = children[0]->hasDrawings;
                group->staggered = children[0]->staggered;
            } else {
                for (const ColumnsTreeItem::Ptr& child : children) child->parent = group.get();
                group->children = std::move(children);
            }
        }
        groups.push_back(group);
        start = extent.end + 1;
    }
    return groups;
}

std::vector<int32_t> OptimalPartitionBuilder::listOptions(const ColumnsTreeItem& group)
{
    std::vector<int32_t> options{kUnsplit};
    const auto k = core::narrow<int32_t>(group.children.size());
    // Five children give the options 2 and 3, that is lines of 2 and 3 or of 3 and 2 children;
    // four give only 2.
    if (group.columnCount() > 1 && group.isSubdividable() && k > 1) {
        options.push_back(k / 2);
        if (k % 2 == 1) options.push_back(k / 2 + 1);
    }
    return options;
}

std::vector<std::vector<int32_t>> OptimalPartitionBuilder::boundedOptions(const Groups& groups, uint64_t& combinations)
{
    std::vector<std::vector<int32_t>> options;
    options.reserve(groups.size());
    const uint64_t breakingSteps = (uint64_t{groups.size()} + 1) * (groups.size() + 1);
    // For 127 groups the breaking steps are 128 * 128 = 16384, which leaves 1024 combinations.
    // Above 4095 groups the quotient is 0 and the clamp raises it to 1, so no group is split.
    const uint64_t limit = std::clamp<uint64_t>(kMaxSearchSteps / breakingSteps, 1, kMaxCombinations);
    combinations = 1;
    for (const ColumnsTreeItem::Ptr& group : groups) {
        std::vector<int32_t> own = listOptions(*group);
        // Cutting to one entry keeps kUnsplit, which listOptions puts first. A later group with
        // fewer options may still fit under the limit.
        if (combinations * own.size() > limit) own.resize(1);
        combinations *= own.size();
        options.push_back(std::move(own));
    }
    return options;
}

// The combination count must be the product of the option counts, or the digits come out wrong and
// rest may reach 0 as a divisor. With 2 and 3 options, number 4 of 6 gives 4 / 3 = 1 and 4 % 3 =
// 1, the second option of both groups.
std::vector<int32_t> OptimalPartitionBuilder::decodeCombination(uint64_t number,
                                                                const std::vector<std::vector<int32_t>>& options,
                                                                uint64_t combinations)
{
    std::vector<int32_t> choices;
    choices.reserve(options.size());
    uint64_t rest = combinations;
    for (const std::vector<int32_t>& own : options) {
        rest /= own.size();
        choices.push_back(own[(number / rest) % own.size()]);
    }
    return choices;
}

// For a width of 100, a line of 90 scores -100 and a line of 110 scores -1000000.
core::Numeric OptimalPartitionBuilder::lineScore(int64_t used, int64_t width)
{
    const core::Numeric gap(used - width);
    if (used >= width) return core::Numeric(-kOverflowWeight) * gap * gap;
    return -(gap * gap);
}

OptimalPartitionBuilder::LineBreaking OptimalPartitionBuilder::evaluateCombination(const std::vector<int32_t>& widths,
                                                                                   int32_t width)
{
    const size_t n = widths.size();
    std::vector<core::Numeric> best(n + 1);
    std::vector<size_t> next(n + 1, n);
    // Runs from the last group back, so best[j] for the groups after a line is known when best[i]
    // needs it. Widths 60, 40, 50 against 100 break into 60 and 40 + 50 with -1600 - 100 = -1700,
    // which beats 60 + 40 and 50 with -2500.
    for (size_t i = n; i-- > 0;) {
        core::Numeric top = lowestScore();
        int64_t used = 0;
        for (size_t j = i + 1; j <= n; ++j) {
            used += widths[j - 1];
            const core::Numeric score = lineScore(used, width) + best[j];
            // Of equal scores the longer line wins.
            if (score >= top) {
                top = score;
                next[i] = j;
            }
        }
        best[i] = top;
    }
    LineBreaking result{best[0], {}};
    // Index 0 is not recorded as a break, since the first line starts there anyway.
    for (size_t at = n > 0 ? next[0] : n; at < n; at = next[at]) result.breaks.push_back(core::narrow<int32_t>(at));
    return result;
}

OptimalPartitionBuilder::SearchResult OptimalPartitionBuilder::evaluateRange(
    const Groups& groups, const std::vector<std::vector<int32_t>>& options, uint64_t combinations, uint64_t first,
    uint64_t last, int32_t width)
{
    SearchResult best{lowestScore(), {}, {}};
    for (uint64_t number = first; number < last; ++number) {
        const std::vector<int32_t> choices = decodeCombination(number, options, combinations);
        std::vector<int32_t> widths;
        widths.reserve(groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            // The marks go to copies: the band's own tree is shared by every range.
            const ColumnsTreeItem::Ptr copy = groups[g]->clone();
            if (choices[g] != kUnsplit) copy->children[static_cast<size_t>(choices[g])]->newLine = true;
            // The widths are computed anew between the mark and the reading of width(), so that
            // the split counts in the score.
            if (copy->hasMarkedDescendant()) ColumnPartitioner::recomputeSplitWidths(*copy);
            widths.push_back(copy->width());
        }
        LineBreaking breaking = evaluateCombination(widths, width);
        if (breaking.score > best.score) best = {breaking.score, choices, std::move(breaking.breaks)};
    }
    return best;
}

OptimalPartitionBuilder::SearchResult OptimalPartitionBuilder::findBest(const Groups& groups,
                                                                        const std::vector<std::vector<int32_t>>& options,
                                                                        uint64_t combinations, int32_t width)
{
    const uint32_t hardware = std::thread::hardware_concurrency();
    // With at least 3 hardware threads, 37 combinations make 3 ranges: 0 to 11, 12 to 23, and 24
    // to 36, the last taking the remainder on the calling thread.
    const uint64_t tasks = std::min<uint64_t>((combinations + kCombinationsPerTask - 1) / kCombinationsPerTask,
                                              hardware == 0 ? kThreadsWhenUnknown : hardware);
    const uint64_t ranges = std::max<uint64_t>(tasks, 1);
    const uint64_t chunk = combinations / ranges;
    std::vector<std::future<SearchResult>> running;
    // The tasks hold references to the groups and options. These stay valid because a future from
    // std::async waits for its task when destroyed, even if an exception leaves this method.
    for (uint64_t i = 0; i + 1 < ranges; ++i)
        running.push_back(std::async(std::launch::async, &OptimalPartitionBuilder::evaluateRange, std::cref(groups),
                                     std::cref(options), combinations, i * chunk, (i + 1) * chunk, width));
    SearchResult best = evaluateRange(groups, options, combinations, (ranges - 1) * chunk, combinations, width);
    for (std::future<SearchResult>& task : running) {
        SearchResult result = task.get();
        if (result.score > best.score) best = std::move(result);
    }
    return best;
}

OptimalPartitionBuilder::Groups OptimalPartitionBuilder::partitionBand(int32_t firstRow, int32_t lastRow)
{
    if (!source_) return {};
    // The column count of the first row stands for the whole band, so all its rows must have the
    // same columns.
    const auto columns = core::narrow<int32_t>(source_->getColumnCountOfRow(firstRow));
    if (columns <= 0) return {};
    if (!partitioner_.isInitialized()) partitioner_.init(source_, width_);
    Groups groups = buildColumnsTree(core::Rect{0, firstRow, columns - 1, lastRow});
    for (const ColumnsTreeItem::Ptr& group : groups) partitioner_.computeMinWidths(*group, firstRow, lastRow);

    uint64_t combinations = 1;
    const std::vector<std::vector<int32_t>> options = boundedOptions(groups, combinations);
    const SearchResult best = findBest(groups, options, combinations, width_);
    for (size_t g = 0; g < groups.size() && g < best.choices.size(); ++g)
        if (best.choices[g] != kUnsplit) groups[g]->children[static_cast<size_t>(best.choices[g])]->newLine = true;
    for (const int32_t start : best.breaks) groups[static_cast<size_t>(start)]->newLine = true;
    // The search recomputed only its clones, so the split groups of the real tree need their
    // widths updated here.
    for (const ColumnsTreeItem::Ptr& group : groups)
        if (group->hasMarkedDescendant()) ColumnPartitioner::recomputeSplitWidths(*group);
    return groups;
}

}  // namespace tabra
