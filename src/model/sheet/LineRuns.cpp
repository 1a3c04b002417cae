/*
 * Turns a range of rows or columns into short runs by walking the ordered map of existing records
 * and reporting the gaps between them. The walkers keep the next index not yet reported, visit the
 * gap before a record, then the record, and finally the tail. For rows a filter decides which gaps
 * and records are reported. Indexes are 64-bit, so stepping past the largest int32_t key does not
 * overflow.
 */
#include "model/sheet/LineRuns.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The keys of a map in first..last.
template <class Map>
auto keyRange(const Map& map, int64_t first, int64_t last)
{
    auto begin = first > INT32_MAX ? map.end() : map.lower_bound(static_cast<int32_t>(std::max<int64_t>(first, INT32_MIN)));
    auto end = last >= INT32_MAX ? map.end() : map.upper_bound(static_cast<int32_t>(std::max<int64_t>(last, INT32_MIN)));
    // For an empty range the lower bound could lie behind the upper one, and a loop from begin to
    // end would run past the end of the map.
    if (first > last) end = begin;
    return std::pair{begin, end};
}

}  // namespace

bool RowFilter::counts(int32_t row) const
{
    if (!sets_) return true;
    auto it = sets_->find(row);
    // Being listed at all excludes a row here, whichever set it is listed with.
    if (isDefault_) return it == sets_->end();
    return it != sets_->end() && it->second.get() == set_;
}

bool RowFilter::anyIn(int64_t first, int64_t last) const
{
    if (first > last) return false;
    if (!sets_) return true;
    auto [begin, end] = keyRange(*sets_, first, last);
    // Some row is unlisted when the range has fewer entries than rows: with 10, 11 and 14 listed,
    // 10..14 has 3 entries for 5 rows, so it answers true.
    if (isDefault_) return static_cast<int64_t>(std::distance(begin, end)) < last - first + 1;
    for (auto it = begin; it != end; ++it)
        if (it->second.get() == set_) return true;
    return false;
}

bool walkRowRuns(const RowMap& rows, int64_t first, int64_t last, const RowFilter& filter, const RowRunVisitor& visit)
{
    auto [it, end] = keyRange(rows, first, last);
    int64_t next = first;
    for (; it != end; ++it) {
        const int64_t row = it->first;
        // Neighbouring records leave an empty gap, for which anyIn answers false. With rows 3 and
        // 4 existing and no filter, 0..9 is visited as 0..2, 3, 4, 5..9.
        if (filter.anyIn(next, row - 1) && !visit(next, row - 1, nullptr)) return false;
        if (filter.counts(it->first) && !visit(row, row, &it->second.formatIndex)) return false;
        next = row + 1;
    }
    // True without a visit when nothing is left to report; otherwise the last visit decides.
    return !filter.anyIn(next, last) || visit(next, last, nullptr);
}

bool walkColumnRuns(const ColumnSet& set, int64_t first, int64_t last, const ColumnRunVisitor& visit)
{
    auto [it, end] = keyRange(set.columns(), first, last);
    int64_t next = first;
    for (; it != end; ++it) {
        const int64_t column = it->first;
        if (next < column && !visit(next, column - 1, nullptr)) return false;
        if (!visit(column, column, &it->second)) return false;
        next = column + 1;
    }
    return next > last || visit(next, last, nullptr);
}

int64_t sumColumnWidths(const ColumnSet& set, int32_t plainWidth,
                        const std::function<int32_t(int32_t column)>& entryWidth)
{
    int64_t total = 0;
    // A count of 0 gives the range 0..-1, no visits and a sum of 0. The walk's answer is not
    // needed because the visitor never stops it.
    walkColumnRuns(set, 0, int64_t{set.getColumnCount()} - 1,
                   [&](int64_t from, int64_t to, const uint64_t* formatIndex) {
                       // With 10 columns, an entry at column 2 and a plain width of 50, the
                       // stretches add 2 * 50 and 7 * 50, and entryWidth(2) adds the rest. The
                       // stretch length is 64-bit, so the product is too.
                       total += formatIndex ? entryWidth(static_cast<int32_t>(from)) : (to - from + 1) * plainWidth;
                       return true;
                   });
    return total;
}

}  // namespace tabra
