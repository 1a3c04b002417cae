/*
 * Ties records and their cache together with uncounted pointers in both directions, so whichever
 * side goes first must clear the other's pointer. A released record removes its entry through
 * forget, and a dying cache detaches its records through orphanAll.
 */
#include "component/range/RangeChildObject.h"

namespace tabra {

void* RangeChildObject::findInterface(const IID& iid) noexcept
{
    return core::findIn<IRangeRecordHandle, IRangeRecord>(this, iid);
}

void RangeChildObject::finalRelease() noexcept
{
    // An orphan has no owner and skips this, so it never reaches a destroyed cache.
    if (owner_) owner_->forget(index_, this);
}

RangeChildObject* RangeChildObject::of(IUnknown* object, const RangeRecordCache& owner) noexcept
{
    const core::ComPtr<IRangeRecord> record = core::query<IRangeRecord>(object);
    if (!record) return nullptr;
    // Found by identity among the owner's records: another object may answer the interface too.
    auto found = owner.records_.find(record->getIndex());
    if (found == owner.records_.end() || static_cast<IRangeRecord*>(found->second) != record.get()) return nullptr;
    return found->second;
}

RangeRecordCache::~RangeRecordCache() { orphanAll(); }

core::ComPtr<IRangeRecordHandle> RangeRecordCache::recordAt(uint64_t index)
{
    auto found = records_.find(index);
    if (found != records_.end()) return core::ComPtr<IRangeRecordHandle>(found->second);
    core::ComPtr<IRangeRecord> made;
    if (failed(core::create_plain<RangeChildObject>(IRangeRecord::iid, made.putVoid(), *this, index))) return nullptr;
    auto* record = static_cast<RangeChildObject*>(made.get());
    records_.emplace(index, record);
    // The new reference is taken before made gives up its own; the map entry alone would not keep
    // the record alive.
    return core::ComPtr<IRangeRecordHandle>(record);
}

void RangeRecordCache::orphanAll() noexcept
{
    for (auto& [index, record] : records_) record->orphan();
    records_.clear();
}

void RangeRecordCache::forget(uint64_t index, const RangeChildObject* record) noexcept
{
    auto found = records_.find(index);
    // The pointer is compared as well as the index, so a record can remove only its own entry.
    if (found != records_.end() && found->second == record) records_.erase(found);
}

}  // namespace tabra
