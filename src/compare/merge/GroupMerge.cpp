/*
 * Carries row and column groups and page breaks into the result through the row and column
 * landings, so it has to run after the content is merged. Groups of the third version are all
 * tried first; those of the second follow unless they clash with the third's or were removed
 * there. Page breaks come from the third version alone. A group or break is dropped when its
 * column set has no counterpart in the result or none of the places it needs has landed.
 */
#include "compare/merge/GroupMerge.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "compare/items/DocumentItems.h"
#include "model/area/AreaRef.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {

namespace {

// Both ends belong to the range.
struct Range {
    int32_t begin = 0;
    int32_t end = 0;
    friend bool operator==(const Range&, const Range&) = default;
};

std::vector<Range> rangesOf(ITabraDocument& document, bool columns)
{
    std::vector<Range> ranges;
    for (const auto& node : document.getGroupNodes(columns).nodes()) ranges.push_back({node->begin, node->end});
    return ranges;
}

// True when the two overlap and neither holds the other: 2 to 5 crosses 4 to 8, while 2 to 9 or 4
// to 6 against 4 to 8 is nesting and allowed.
bool crosses(const Range& h, const Range& g)
{
    return (h.begin < g.begin && h.end >= g.begin && h.end < g.end) || (h.begin > g.begin && h.begin <= g.end && h.end > g.end);
}

// Groups the span from the lowest to the highest landing. If rows 3 and 4 landed at 4 and 7 and
// row 5 did not land, the group covers 4 to 7, with any rows that came between them.
void addGroup(MergeContext& context, Version version, const GroupNode& node, bool columns)
{
    const core::ComPtr<ColumnSet> set = context.counterpartColumnSet(version, node.getColumnSet().get());
    if (!set) return;
    const IndexLandings& map = columns ? context.columns(version) : context.rows(version);
    int32_t low = INT32_MAX;
    int32_t high = -1;
    ITabraDocument& from = context.input(version);
    // Limits the walk to rows or columns in use, so a group reaching far beyond them does not cost
    // a long loop.
    const int32_t bound = (columns ? columnCountOfSet(*from.getWidestColumnSet()) : from.getUsedRowCount()) - 1;
    for (int64_t i = std::max(node.begin, 0); i <= std::min(node.end, bound); ++i)
        if (const int32_t* landed = map.find(static_cast<int32_t>(i))) {
            low = std::min(low, *landed);
            high = std::max(high, *landed);
        }
    // Nothing of the group landed, and low still holds its starting value.
    if (high < 0) return;
    const AreaRef area = columns ? AreaRef::makeColumns(low, high, AreaOwner(set)) : AreaRef(low, high, AreaOwner(set));
    context.result().groupArea(area, columns, 0);
}

}  // namespace

void mergeGroups(MergeContext& context, bool columns)
{
    // Copied first: grouping the result leaves the inputs' trees alone, but the walk stays simple.
    const GroupTree::Nodes third = context.input(Version::Third).getGroupNodes(columns).nodes();
    for (const auto& node : third) addGroup(context, Version::Third, *node, columns);

    const std::vector<Range> inThird = rangesOf(context.input(Version::Third), columns);
    std::vector<Range> removedByThird;
    // A range of the base that the third version no longer has counts as removed, and the same
    // range in the second version is then not added again.
    for (const Range& range : rangesOf(context.input(Version::Base), columns))
        if (std::find(inThird.begin(), inThird.end(), range) == inThird.end()) removedByThird.push_back(range);
    const GroupTree::Nodes second = context.input(Version::Second).getGroupNodes(columns).nodes();
    for (const auto& node : second) {
        const Range g{node->begin, node->end};
        const bool skip = std::any_of(inThird.begin(), inThird.end(), [&](const Range& h) { return h == g || crosses(h, g); }) ||
                          std::find(removedByThird.begin(), removedByThird.end(), g) != removedByThird.end();
        if (!skip) addGroup(context, Version::Second, *node, columns);
    }
}

void copyPageBreaks(MergeContext& context)
{
    ITabraDocument& third = context.input(Version::Third);
    ITabraDocument& result = context.result();
    PageBreakList breaks;
    third.getPageBreakPositions(false, breaks);
    const int32_t height = third.getUsedRowCount();
    for (const PageBreak& pageBreak : breaks) {
        const core::ComPtr<ColumnSet> set = context.counterpartColumnSet(Version::Third, pageBreak.columnSet.get());
        if (!set) continue;
        // The page begins with the first of its rows that reached the result.
        for (int32_t row = std::max(pageBreak.position, 0); row < height; ++row)
            if (const int32_t* landed = context.rows(Version::Third).find(row)) {
                // A landing at row 0 gets no break, as no page can end above it. The search stops
                // there too, so later rows do not receive the break instead. A break at row 10
                // whose rows 10 and 11 are gone goes to the landing of row 12.
                if (*landed > 0) result.setPageTop(AreaRef(*landed, *landed, AreaOwner(set)), true);
                break;
            }
    }
    third.getPageBreakPositions(true, breaks);
    for (const PageBreak& pageBreak : breaks) {
        const core::ComPtr<ColumnSet> set = context.counterpartColumnSet(Version::Third, pageBreak.columnSet.get());
        // A column break is tied to the last column before it, so position 5 looks up column 4.
        // Unlike for rows, no neighbour is tried when that column did not land.
        const int32_t* landed = context.columns(Version::Third).find(pageBreak.position - 1);
        if (!set || !landed) continue;
        result.setPageBottom(AreaRef::makeColumns(*landed, *landed, AreaOwner(set)), true);
    }
}

}  // namespace tabra
