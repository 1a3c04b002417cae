/*
 * Keeps separate runs of columns for each row, each run pointing to a numbered span, so a cell is
 * found by searching for its row and then its column. Registering a rectangle goes row by row
 * through cover, which cuts older runs back, and lookup reads the result through a row memory.
 */
#include "model/area/CellSpanMap.h"

#include <algorithm>
#include <utility>

#include "core/Narrow.h"

namespace tabra {

int32_t CellSpanMap::registerAreaCells(const CellSpan& given)
{
    CellSpan span = given;
    if (span.left > span.right) std::swap(span.left, span.right);
    if (span.top > span.bottom) std::swap(span.top, span.bottom);
    const auto number = core::narrow<int32_t>(spans_.size());
    spans_.push_back(span);
    lastRow_ = RowMemory();
    // Counting in 64 bits lets a span end at the largest int32_t row; a 32-bit counter would
    // overflow there.
    for (int64_t row = span.top; row <= span.bottom; ++row)
        cover(rows_[static_cast<int32_t>(row)], span.left, span.right, number);
    return number;
}

void CellSpanMap::cover(RowRuns& runs, int32_t first, int32_t last, int32_t span)
{
    // The runs that reach into [first, last] give up those columns; what sticks out stays theirs.
    auto at = runs.upper_bound(first);
    if (at != runs.begin()) {
        auto before = std::prev(at);
        if (before->second.end >= first) at = before;
    }
    while (at != runs.end() && at->first <= last) {
        const int32_t start = at->first;
        const Run run = at->second;
        at = runs.erase(at);
        // Covering 4 to 6 in a run from 2 to 9 leaves 2 to 3 and 7 to 9.
        if (start < first) runs.emplace(start, Run{first - 1, run.span});
        if (run.end > last) at = runs.emplace(last + 1, Run{run.end, run.span}).first;
    }
    runs.emplace(first, Run{last, span});
}

const CellSpanMap::RowRuns* CellSpanMap::runsOf(int32_t row, RowMemory& memory) const
{
    // A row without runs is remembered too, as null.
    if (!memory.known_ || memory.row_ != row) {
        const auto found = rows_.find(row);
        memory.runs_ = found == rows_.end() ? nullptr : &found->second;
        memory.row_ = row;
        memory.known_ = true;
    }
    return memory.runs_;
}

int32_t CellSpanMap::lookup(int32_t row, int32_t column, RowMemory& memory) const
{
    const RowRuns* runs = runsOf(row, memory);
    if (!runs) return kNoSpan;
    auto after = runs->upper_bound(column);
    if (after == runs->begin()) return kNoSpan;
    const auto& [start, run] = *std::prev(after);
    return column <= run.end ? run.span : kNoSpan;
}

void CellSpanMap::clear() noexcept
{
    rows_.clear();
    spans_.clear();
    lastRow_ = RowMemory();
}

}  // namespace tabra
