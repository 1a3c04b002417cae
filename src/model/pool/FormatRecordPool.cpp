/*
 * Keeps distinct format records as a list of shared holders plus a lookup from record to index,
 * which add, reset and compact change together. New records go to the end of the list, so existing
 * indexes hold, while reset, replacement and compaction can shift them and therefore finish in
 * renumbered, which draws a fresh epoch. Reset and compaction assemble their containers locally
 * and move them in last, so an exception while building them leaves the pool's own members as they
 * were.
 */
#include "model/pool/FormatRecordPool.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "model/services/TraceEvent.h"

namespace tabra {

namespace {

constexpr char16_t kPoolName[] = u"format";
constexpr char16_t kFormatIndexFault[] = u"FormatIndexOutOfBounds";

RefPtr<CellFormatHolder> emptyHolder() { return makeRef<CellFormatHolder>(CellFormat()); }

template <class Range, class Holder>
void refuseNullHolders(const Range& range, Holder holderOf, const char16_t* operation)
{
    if (std::any_of(range.begin(), range.end(), [&](const auto& entry) { return !holderOf(entry); }))
        throw core::IllegalArgumentException(u"formats", u"tabra", operation, u"a format holder is null");
}

}  // namespace

FormatRecordPool::FormatRecordPool() { reset(); }

FormatRecordPool::FormatRecordPool(FormatRecordPool&& other) noexcept
    : formats_(std::move(other.formats_)), lookup_(std::move(other.lookup_)), revision_(other.revision_),
      epoch_(other.epoch_)
{
    // The records leave with their epoch, so the pool moved from must draw another; otherwise a
    // cached translation could match it by epoch.
    other.renumbered();
}

FormatRecordPool& FormatRecordPool::operator=(FormatRecordPool&& other) noexcept
{
    formats_ = std::move(other.formats_);
    lookup_ = std::move(other.lookup_);
    revision_ = other.revision_;
    epoch_ = other.epoch_;
    other.renumbered();
    return *this;
}

void FormatRecordPool::reset()
{
    FormatList formats{emptyHolder()};
    FormatSet lookup{{formats.front(), 0}};
    formats_ = std::move(formats);
    lookup_ = std::move(lookup);
    renumbered();
}

PoolAddResult FormatRecordPool::add(const CellFormat& record)
{
    if (auto it = lookup_.find(record); it != lookup_.end()) {
        // The detour through uint32_t turns a negative index into a huge one, so -1 becomes
        // 4294967295 and fails the size test instead of reaching the list.
        const auto found = static_cast<size_t>(static_cast<uint32_t>(it->second));
        if (found < formats_.size() && formats_[found]->format() == record) return {it->second, false};
        // A lookup set by a loader that does not fit its pool: the record is pooled anew.
        lookup_.erase(it);
    }
    checkPoolRoom(formats_.size(), 1, kPoolName);
    RefPtr<CellFormatHolder> holder = makeRef<CellFormatHolder>(record);
    const auto index = static_cast<int32_t>(formats_.size());
    formats_.push_back(holder);
    // The holder is already in the list here; if the lookup insert throws, it is taken out again
    // so that neither container knows the record.
    try {
        lookup_.emplace(std::move(holder), index);
    } catch (...) {
        formats_.pop_back();
        throw;
    }
    ++revision_;
    return {index, true};
}

const CellFormat& FormatRecordPool::get(uint64_t index) const noexcept
{
    if (index < formats_.size()) return formats_[index]->format();
    static const CellFormat kEmptyRecord;
    return kEmptyRecord;
}

void FormatRecordPool::replaceItems(FormatList formats)
{
    refuseNullHolders(formats, [](const auto& holder) { return holder.get(); }, u"FormatRecordPool::replaceItems");
    if (formats.empty() || formats.front()->format() != CellFormat())
        throw core::IllegalArgumentException(u"formats", u"tabra", u"FormatRecordPool::replaceItems",
                                             u"the first format must be the empty record");
    checkPoolRoom(0, formats.size(), kPoolName);
    formats_ = std::move(formats);
    renumbered();
}

void FormatRecordPool::replaceLookup(FormatSet lookup)
{
    refuseNullHolders(lookup, [](const auto& entry) { return entry.first.get(); }, u"FormatRecordPool::replaceLookup");
    lookup_ = std::move(lookup);
    renumbered();
}

FormatRenumbering FormatRecordPool::compact(FormatIndexUsers& users)
{
    FormatRenumbering renumbering;
    // Numbers are handed out on first sight and repeated after: users holding 7, 0, 3, 7 end with
    // 1, 0, 2, 1, and renumbering maps 3 to 2 and 7 to 1.
    users.forEachFormatIndex([&renumbering](int32_t& index) {
        if (index == 0) return;
        const auto next = core::narrow<int32_t>(renumbering.size() + 1);
        index = renumbering.try_emplace(index, next).first->second;
    });

    FormatList formats(renumbering.size() + 1);
    FormatSet lookup;
    formats[0] = emptyHolder();
    lookup.emplace(formats[0], 0);
    // This walks old indexes in ascending order, not in order of first use, so records are placed
    // by their new index. formats_ must still be the old list here.
    for (const auto& [oldIndex, newIndex] : renumbering) {
        // Indexes are read as unsigned: a negative one lies beyond the pool like any other.
        const auto old = static_cast<uint32_t>(oldIndex);
        RefPtr<CellFormatHolder>& slot = formats[static_cast<size_t>(newIndex)];
        if (old < formats_.size()) {
            slot = formats_[old];
            // Among equal records the one with the highest old index decides the lookup's value.
            lookup.insert_or_assign(slot, newIndex);
        } else {
            // This filler is not entered in the lookup, so it does not displace index 0 as the
            // answer for an empty record.
            slot = emptyHolder();
            traceSheetError(kFormatIndexFault);
        }
    }
    formats_ = std::move(formats);
    lookup_ = std::move(lookup);
    renumbered();
    return renumbering;
}

void FormatRecordPool::renumbered() noexcept
{
    // Epochs of every pool in the process; 0 is never given.
    static std::atomic<uint64_t> nextEpoch{1};
    ++revision_;
    epoch_ = nextEpoch.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tabra
