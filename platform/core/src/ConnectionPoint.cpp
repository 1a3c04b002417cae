/*
 * Implements a connection point that registers listeners for one interface, and the container that
 * offers this single point. Advise and Unadvise change the listener table, while the enumerators
 * work on a copy made when they are created, so later changes do not disturb a running
 * enumeration. The point has no reference count of its own: its references count on the owner's
 * controlling unknown. Methods that build lists turn std::bad_alloc into E_OUTOFMEMORY, so it does
 * not cross the interface.
 */
#include "core/ConnectionPoint.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace core {

namespace {

// One connection as the enumerator keeps it.
struct ConnectionEntry {
    ComPtr<IUnknown> listener;
    uint32_t cookie;

    // The added reference belongs to the caller, who must release it; the entry keeps its own.
    CONNECTDATA handOut() const noexcept
    {
        listener->AddRef();
        return {listener.get(), cookie};
    }
};

// Offers the same handOut() as ConnectionEntry, which is all that SnapshotEnumerator asks of an
// entry type.
struct PointEntry {
    ComPtr<IConnectionPoint> point;

    IConnectionPoint* handOut() const noexcept
    {
        point->AddRef();
        return point.get();
    }
};

// An enumerator over a snapshot it owns. Next hands out items with a reference for the caller.
template <class Enum, class Entry, class Item>
class SnapshotEnumerator : public ObjectRoot, public Enum {
public:
    // The position must not exceed the number of entries, because Next and Skip subtract it from
    // the size.
    SnapshotEnumerator(std::vector<Entry> entries, size_t position) noexcept : entries_(std::move(entries)), position_(position) {}

    // Makes an enumerator over the entries at the position.
    static HRESULT make(std::vector<Entry> entries, size_t position, Enum** out) noexcept
    {
        return create_plain<SnapshotEnumerator>(Enum::iid, reinterpret_cast<void**>(out), std::move(entries), position);
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<Enum>(this, iid); }

    HRESULT Next(uint32_t count, Item* items, uint32_t* fetched) override
    {
        // Cleared before the pointer check, so the caller reads 0 even when the call fails.
        if (fetched) *fetched = 0;
        if (!items) return E_POINTER;
        // With three entries, position 2 and a count of 5, one item is given and the result is
        // S_FALSE.
        const size_t given = std::min<size_t>(count, entries_.size() - position_);
        for (size_t i = 0; i < given; ++i) items[i] = entries_[position_ + i].handOut();
        position_ += given;
        if (fetched) *fetched = static_cast<uint32_t>(given);
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(uint32_t count) override
    {
        // Skipping too far stops at the end and answers S_FALSE; a following Next then gives
        // nothing.
        const size_t skipped = std::min<size_t>(count, entries_.size() - position_);
        position_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    HRESULT Clone(Enum** out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        try {
            // The copy of entries_ is made while passing the argument, still inside this try
            // block; thrown within the noexcept make, bad_alloc would end the program. The clone
            // starts at the current position and then moves independently.
            return make(entries_, position_, out);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

private:
    std::vector<Entry> entries_;
    // Index of the next item to hand out, from 0 up to and including entries_.size().
    size_t position_;
};

using ConnectionEnumerator = SnapshotEnumerator<IEnumConnections, ConnectionEntry, CONNECTDATA>;
using PointEnumerator = SnapshotEnumerator<IEnumConnectionPoints, PointEntry, IConnectionPoint*>;

}  // namespace

// Answers for the point itself and does not forward other interfaces to the owner;
// GetConnectionPointContainer is the way there.
HRESULT ConnectionPoint::QueryInterface(const IID& iid, void** out)
{
    if (!out) return E_POINTER;
    if (iid != IUnknown::iid && iid != IConnectionPoint::iid) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    *out = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

// Counting on the owner means that a client holding only the point keeps the owner alive too.
uint32_t ConnectionPoint::AddRef() { return owner_.controllingUnknown()->AddRef(); }

// This may drop the owner's last reference, so nothing of the point may be used after the call.
uint32_t ConnectionPoint::Release() { return owner_.controllingUnknown()->Release(); }

HRESULT ConnectionPoint::GetConnectionInterface(IID* out)
{
    if (!out) return E_POINTER;
    *out = listenerIid_;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    // A successful QueryInterface brings the reference that the caller has to release.
    return owner_.controllingUnknown()->QueryInterface(IConnectionPointContainer::iid, reinterpret_cast<void**>(out));
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie)
{
    if (cookie) *cookie = 0;
    if (!sink || !cookie) return E_POINTER;
    void* listener = nullptr;
    const HRESULT hr = sink->QueryInterface(listenerIid_, &listener);
    // A sink lacking the listener interface gets the connection-specific error; other failures
    // reach the caller unchanged.
    if (hr == E_NOINTERFACE) return CONNECT_E_CANNOTCONNECT;
    if (failed(hr)) return hr;
    // Guards against a sink that reports success but supplies no pointer.
    if (!listener) return CONNECT_E_CANNOTCONNECT;
    // What is registered is the pointer obtained for listenerIid_, not the sink as passed in.
    return listeners_.add(static_cast<IUnknown*>(listener), *cookie);
}

HRESULT ConnectionPoint::Unadvise(uint32_t cookie) { return listeners_.remove(cookie); }

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        std::vector<ConnectionEntry> entries;
        // Walks every slot up to the capacity, since free slots, which give null, may lie between
        // used ones.
        for (int slot = 0; slot < listeners_.capacity(); ++slot) {
            IUnknown* listener = listeners_.at(slot);
            if (listener) entries.push_back({listener, listeners_.firstCookieOf(listener)});
        }
        return ConnectionEnumerator::make(std::move(entries), 0, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        return PointEnumerator::make({PointEntry{&point_}}, 0, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT ConnectionPointContainer::FindConnectionPoint(const IID& iid, IConnectionPoint** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    // The iid names the interface that listeners implement, not one of the point's own.
    if (iid != point_.listenerIid()) return CONNECT_E_NOCONNECTION;
    *out = &point_;
    // Counts on the owner, like any reference to the point.
    point_.AddRef();
    return S_OK;
}

}  // namespace core
