/*
 * Formats and existence of rows and columns are kept as compact runs and exchanged with the
 * document on each apply. The constructor takes the runs that the kind of area calls for; putRows
 * and putColumns then write the held runs into the document and return what was there before,
 * which becomes the held state for the opposite direction. A line missing from the runs means that
 * it did not exist, which differs from a line held with format index 0. After reading, the runs
 * hold stream ids, and rebind must turn them into format indexes before the record is applied.
 */
#include "model/undo/LineFormatsChangeRecord.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/RowStorage.h"
#include "model/stream/StreamContext.h"
#include "model/undo/RowCells.h"
#include "model/stream/StreamCount.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

namespace {

// The format index a row that exists without a format of its own has.
constexpr int64_t kNoFormat = 0;
// The last row or column of the whole table.
constexpr int32_t kLastLine = std::numeric_limits<int32_t>::max();


// The lines the runs hold, in order.
template <class Visit>
void forEachLine(const LineFormatRuns& runs, Visit visit)
{
    // Counting n from 0, not comparing line numbers, lets a run end at the largest int32_t without
    // the counter overflowing.
    for (const LineFormatRun& run : runs.runs())
        for (int32_t n = 0; n < run.count; ++n) visit(run.start + n, run.value);
}

ColumnSet& ownSetOf(ITabraDocument& document, const AreaRef& area)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::from(area.getOwner().get());
    return set ? *set : *document.getDefaultColumnSet();
}

}  // namespace

// ---- Runs ----------------------------------------------------------------------------------

void LineFormatRuns::append(int32_t index, uint64_t value)
{
    if (!runs_.empty()) {
        LineFormatRun& last = runs_.back();
        if (last.value == value && int64_t{last.start} + last.count == index) {
            ++last.count;
            return;
        }
    }
    runs_.push_back({index, 1, value});
}

std::optional<uint64_t> LineFormatRuns::find(int32_t index) const
{
    // The candidate is the last run that starts at or before the index. With runs covering 4 to 6
    // and 10 to 11, index 5 finds the first run; index 8 finds it too but fails the end check, as
    // 8 >= 4 + 3; index 2 has no run before it.
    auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                  [](int32_t i, const LineFormatRun& run) { return i < run.start; });
    if (after == runs_.begin()) return std::nullopt;
    const LineFormatRun& run = *std::prev(after);
    if (int64_t{index} >= int64_t{run.start} + run.count) return std::nullopt;
    return run.value;
}

void LineFormatRuns::visitValues(const FormatIndexVisit& visit)
{
    for (LineFormatRun& run : runs_) visit(run.value);
}

void LineFormatRuns::writeListStream(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putUInt64(runs_.size());
    for (const LineFormatRun& run : runs_) {
        out.putLong(run.start);
        out.putInt(run.count);
        out.putUInt64(context.objectId(run.value));
    }
}

void LineFormatRuns::readListStream(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    std::vector<LineFormatRun> runs;
    int64_t lines = 0;
    // Rows and columns count from 0.
    int64_t nextFree = 0;
    // nextFree carries the order rule from run to run. Starting at 0, it refuses negative starts;
    // after a run of 3 lines from 4 it is 7, so a run from 6 is refused and one from 7 accepted.
    // Neighbouring runs with equal values are allowed to stay separate.
    for (int32_t n = getStreamCount(in, "line-format run"); n > 0; --n) {
        const uint64_t at = in.offset();
        LineFormatRun run;
        run.start = in.getLong();
        run.count = in.getInt();
        run.value = in.getUInt64();
        if (run.count < 1 || run.start < nextFree || int64_t{run.start} + run.count - 1 > std::numeric_limits<int32_t>::max())
            core::throw_list_stream_error(
                core::string_printf("line-format run of %d lines from %d is empty, out of order or out of range", run.count, run.start), at);
        // The limit counts lines, not runs, because applying the record visits the lines one by
        // one: a single run could otherwise stand for about two billion steps.
        lines += run.count;
        if (lines > kMaxLinesPerEdit)
            core::throw_list_stream_error(core::string_printf("line-format runs hold more than %lld lines", static_cast<long long>(kMaxLinesPerEdit)), at);
        nextFree = int64_t{run.start} + run.count;
        runs.push_back(run);
    }
    runs_ = std::move(runs);
}

// ---- Record --------------------------------------------------------------------------------

LineFormatsChangeRecord::LineFormatsChangeRecord(ITabraDocument& document, const AreaRef& area)
    : ChangeRecord(kChangeLineFormats, kRecordLineFormats), area_(area), set_(&ownSetOf(document, area))
{
    switch (area.kind()) {
    case AreaKind::Table:
        runs_ = rowRuns(document, 0, kLastLine);
        setRuns_ = allColumnRuns(document);
        break;
    case AreaKind::Rows: runs_ = rowRuns(document, area.minIndex(), area.maxIndex()); break;
    case AreaKind::Columns: runs_ = columnRuns(*set_, area.minIndex(), area.maxIndex()); break;
    case AreaKind::Rectangle: break;
    }
}

LineFormatRuns LineFormatsChangeRecord::rowRuns(ITabraDocument& document, int32_t first, int32_t last)
{
    LineFormatRuns runs;
    const RowMap& rows = document.getRowMap();
    // Only rows present in the map are visited, in the ascending order that append needs. Rows 2,
    // 3 and 7 with index 5 become {2, 2, 5} and {7, 1, 5}, and rows 4 to 6 stay absent.
    for (auto it = rows.lower_bound(first); it != rows.end() && it->first <= last; ++it)
        runs.append(it->first, static_cast<uint64_t>(it->second.formatIndex));
    return runs;
}

LineFormatRuns LineFormatsChangeRecord::columnRuns(ColumnSet& set, int32_t first, int32_t last)
{
    LineFormatRuns runs;
    for (auto it = set.lowerBound(first); it != set.end() && it->first <= last; ++it) runs.append(it->first, it->second);
    return runs;
}

LineFormatsChangeRecord::SetRuns LineFormatsChangeRecord::allColumnRuns(ITabraDocument& document)
{
    std::set<ColumnSet*> sets = document.getColumnSetSummary().sets;
    // The default set is added by hand so that it is covered whatever the summary lists; the
    // std::set drops the duplicate if it is there already.
    sets.insert(document.getDefaultColumnSet().get());
    SetRuns all;
    for (ColumnSet* set : sets) all.emplace_back(core::ComPtr<ColumnSet>(set), columnRuns(*set, 0, kLastLine));
    return all;
}

LineFormatRuns LineFormatsChangeRecord::putRows(ITabraDocument& document, int32_t first, int32_t last, const LineFormatRuns& held)
{
    // This snapshot is both the result and the list to walk, so clearRow can change the row map
    // without disturbing the loop. With rows 2 and 3 held and cell-less rows 3 and 4 present, row
    // 4 is cleared, 2 is added, 3 gets its held format, and the returned runs cover 3 and 4.
    LineFormatRuns current = rowRuns(document, first, last);
    forEachLine(current, [&](int32_t row, uint64_t) {
        if (held.find(row)) return;
        // A row that did not exist had no cells; one that has them now only loses its format.
        if (rowHasNoCells(document, row))
            document.clearRow(row);
        else
            *document.getOrAddRow(row) = kNoFormat;
    });
    forEachLine(held, [&](int32_t row, uint64_t value) { *document.getOrAddRow(row) = static_cast<int64_t>(value); });
    return current;
}

LineFormatRuns LineFormatsChangeRecord::putColumns(ITabraDocument& document, ColumnSet& set, int32_t first, int32_t last,
                                                   const LineFormatRuns& held)
{
    LineFormatRuns current = columnRuns(set, first, last);
    // The same exchange as in putRows, but a column entry that is not held is removed without a
    // check for cells.
    forEachLine(current, [&](int32_t column, uint64_t) {
        if (!held.find(column)) document.removeColumnEntry(&set, column);
    });
    forEachLine(held, [&](int32_t column, uint64_t value) {
        *reinterpret_cast<uint64_t*>(document.getOrAddColumnEntry(&set, column)) = value;
    });
    return current;
}

bool LineFormatsChangeRecord::apply(ITabraDocument& document)
{
    switch (area_.kind()) {
    case AreaKind::Table: {
        runs_ = putRows(document, 0, kLastLine, runs_);
        // The sets to process are those in the document now plus those held. With S and T held and
        // S and U present, S is exchanged, T gets its columns back, and U loses its columns but
        // has them recorded for the next apply.
        SetRuns current = allColumnRuns(document);
        // The sets held but no longer in use come back with their columns too.
        for (auto& [set, runs] : setRuns_)
            if (std::none_of(current.begin(), current.end(), [&set = set](const auto& entry) { return entry.first == set; }))
                current.emplace_back(set, LineFormatRuns());
        for (auto& [set, runs] : current) {
            const auto held = std::find_if(setRuns_.begin(), setRuns_.end(), [&set = set](const auto& entry) { return entry.first == set; });
            // A set without held runs is given an empty list, which removes its columns. The
            // assignment replaces the runs from allColumnRuns, or the empty ones of an added set,
            // with the state that putColumns found.
            runs = putColumns(document, *set, 0, kLastLine, held == setRuns_.end() ? LineFormatRuns() : held->second);
        }
        // This must wait until the loop is over, because held points into setRuns_.
        setRuns_ = std::move(current);
        break;
    }
    case AreaKind::Rows: runs_ = putRows(document, area_.minIndex(), area_.maxIndex(), runs_); break;
    case AreaKind::Columns: runs_ = putColumns(document, *set_, area_.minIndex(), area_.maxIndex(), runs_); break;
    case AreaKind::Rectangle: break;
    }
    toggleApplied();
    return isApplied();
}

uint32_t LineFormatsChangeRecord::firstAffectedIndex() const noexcept
{
    if (area_.kind() != AreaKind::Rows && area_.kind() != AreaKind::Rectangle) return 0;
    return static_cast<uint32_t>(area_.normalizedRect().top);
}

void LineFormatsChangeRecord::rebind(const UndoHistoryRemap& table)
{
    // The ids are replaced in place, so a second call would look up format indexes as if they were
    // stream ids.
    visitFormatIndexes([&table](uint64_t& index) { index = table.formatIndex(index); });
}

void LineFormatsChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    // Only values change here, so the order of the runs and the lines they cover stay valid even
    // when neighbours end up with equal values.
    runs_.visitValues(visit);
    for (auto& [set, runs] : setRuns_) runs.visitValues(visit);
}

void LineFormatsChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    putSettingsItem(context, area_);
    // This needs a record built from a document or already read, since the empty one has no column
    // set. The identifier is written for other kinds of area too, because readItems expects it in
    // every record.
    out.putGUID(set_->getUuid());
    runs_.writeListStream(context);
    out.putUInt64(setRuns_.size());
    for (const auto& [set, runs] : setRuns_) {
        out.putGUID(set->getUuid());
        runs.writeListStream(context);
    }
}

void LineFormatsChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    StreamDocument& document = context.document();
    const auto setOf = [&document](const GUID& id) { return document.findColumnSetById(id); };
    getSettingsItem(context, area_);
    set_ = setOf(in.getGUID());
    // Falling back to the default set keeps set_ filled, which apply relies on for a columns area
    // and writeItems for every area.
    if (!set_) set_ = document.getDefaultColumnSet();
    runs_.readListStream(context);
    setRuns_.clear();
    for (int32_t n = getStreamCount(in, "column-set"); n > 0; --n) {
        core::ComPtr<ColumnSet> set = setOf(in.getGUID());
        LineFormatRuns runs;
        // The runs are read even when the set was not found, to bring the stream to the next
        // entry.
        runs.readListStream(context);
        // The columns of a set the reading document lacks have nowhere to go.
        if (set) setRuns_.emplace_back(std::move(set), std::move(runs));
    }
}

}  // namespace tabra
