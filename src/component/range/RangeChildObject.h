#pragma once
// A record of a range's record view, and the cache in which the range keeps its live records.
// The cache holds no reference: a record lives as long as its users, and while it lives every
// request for its index gives the same object. A record that goes leaves the cache; when the
// cache goes first, its records are orphaned (no owner, index 0) and no longer touch it.
#include <cstdint>
#include <map>

#include "component/range/RangeRecordInterfaces.h"
#include "core/Com.h"

namespace tabra {

class RangeRecordCache;

class RangeChildObject : public core::ObjectRoot, public IRangeRecordHandle, public IRangeRecord {
public:
    RangeChildObject(RangeRecordCache& owner, uint64_t index) noexcept : owner_(&owner), index_(index) {}

    void* findInterface(const IID& iid) noexcept override;
    // Leaves the owner's cache.
    void finalRelease() noexcept override;

    uint64_t getIndex() override { return index_; }

    // The record object behind an object, when it is one of owner's records (an orphan or a
    // record of another range is not).
    static RangeChildObject* of(IUnknown* object, const RangeRecordCache& owner) noexcept;

private:
    friend class RangeRecordCache;
    void orphan() noexcept
    {
        owner_ = nullptr;
        index_ = 0;
    }

    RangeRecordCache* owner_;
    uint64_t index_;
};

class RangeRecordCache {
public:
    RangeRecordCache() = default;
    RangeRecordCache(const RangeRecordCache&) = delete;
    RangeRecordCache& operator=(const RangeRecordCache&) = delete;
    // Orphans every live record.
    ~RangeRecordCache();

    // The live record of the index, or a new one entered in the cache; null when none can be made.
    core::ComPtr<IRangeRecordHandle> recordAt(uint64_t index);
    // Orphans every live record and empties the cache.
    void orphanAll() noexcept;
    size_t liveCount() const noexcept { return records_.size(); }

private:
    friend class RangeChildObject;
    void forget(uint64_t index, const RangeChildObject* record) noexcept;

    std::map<uint64_t, RangeChildObject*> records_;
};

}  // namespace tabra
