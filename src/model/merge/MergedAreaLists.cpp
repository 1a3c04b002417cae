#include "model/merge/MergedAreaLists.h"

#include <algorithm>

#include "core/ListStream.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

const MergedLines& lines(const MergedAreas& merges, MergedLineStore store) noexcept
{
    return store == MergedLineStore::Rows ? merges.rowMerges() : merges.columnMerges();
}

MergedLines& lines(MergedAreas& merges, MergedLineStore store) noexcept
{
    return store == MergedLineStore::Rows ? merges.rowMerges() : merges.columnMerges();
}

// Widens the entries of the row under the record's left column that have its kind and column
// set; false when there is none.
bool widenMatching(std::multimap<int32_t, MergeEntry>& row, const MergeEntry& record)
{
    bool widened = false;
    const auto [first, last] = row.equal_range(record.rect.left);
    for (auto it = first; it != last; ++it) {
        MergeEntry& entry = it->second;
        if (entry.kind != record.kind || entry.columnSet != record.columnSet) continue;
        entry.rect.right = std::max(entry.rect.right, record.rect.right);
        entry.rect.bottom = std::max(entry.rect.bottom, record.rect.bottom);
        widened = true;
    }
    return widened;
}

// Begin of list and the count; the records follow.
uint64_t beginList(core::ListInStream& in)
{
    in.getBeginOfList();
    return in.getUInt64();
}

void endList(core::ListInStream& in)
{
    in.skipListContent();
    in.getEndOfList();
}

}  // namespace

void writeAreaList(IStreamContext& context, const MergedAreas& merges)
{
    core::ListOutStream& out = context.listOut();
    uint64_t count = 0;
    for (const auto& [top, row] : merges.rectangles()) count += row.size();
    out.putBeginOfList();
    out.putUInt64(count);
    for (const auto& [top, row] : merges.rectangles())
        for (const auto& [left, entry] : row) writeMergeEntry(context, entry);
    out.putEndOfList();
}

void writeAreaSet(IStreamContext& context, const MergedAreas& merges, MergedLineStore store)
{
    core::ListOutStream& out = context.listOut();
    const MergedLines& entries = lines(merges, store);
    out.putBeginOfList();
    out.putUInt64(entries.size());
    for (const auto& [key, entry] : entries) writeMergeEntry(context, entry);
    out.putEndOfList();
}

void readAreaList(IStreamContext& context, MergedAreas& merges)
{
    core::ListInStream& in = context.listIn();
    const uint64_t count = beginList(in);
    // Stale before the first record: a stream fault may end the read between two of them.
    merges.markExtentsStale();
    // Every record takes items of the stream, so a hostile count ends at the stream's end.
    for (uint64_t i = 0; i < count; ++i) {
        MergeEntry record;
        if (!readMergeEntry(context, record)) continue;
        auto& row = merges.rectangles()[record.rect.top];
        if (!widenMatching(row, record)) row.emplace(record.rect.left, std::move(record));
    }
    endList(in);
}

void readAreaSet(IStreamContext& context, MergedAreas& merges, MergedLineStore store)
{
    core::ListInStream& in = context.listIn();
    const uint64_t count = beginList(in);
    MergedLines& entries = lines(merges, store);
    merges.markExtentsStale();
    for (uint64_t i = 0; i < count; ++i) {
        MergeEntry record;
        if (!readMergeEntry(context, record)) continue;
        const int32_t key = record.rect.top == MergeEntry::kAllLines ? record.rect.left : record.rect.top;
        entries.emplace(key, std::move(record));
    }
    endList(in);
}

}  // namespace tabra
