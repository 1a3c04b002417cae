/*
 * Holds listener pointers in an array of slots and names each by a cookie, the slot index plus
 * one, which leaves 0 free to mean no listener. Adding fills the first empty slot and doubles the
 * array when there is none. Removing empties a slot without moving the others, so cookies already
 * given out stay valid.
 */
#include "core/ListenerList.h"

#include <algorithm>
#include <new>
#include <utility>

namespace core {

ListenerList::~ListenerList()
{
    for (int slot = 0; slot < capacity_; ++slot)
        if (IUnknown* listener = std::exchange(slots_[slot], nullptr)) listener->Release();
}

HRESULT ListenerList::add(IUnknown* listener, uint32_t& cookie) noexcept
{
    cookie = 0;
    if (!listener) return E_POINTER;
    IUnknown** end = slots_ + capacity_;
    IUnknown** empty = std::find(slots_, end, nullptr);
    if (empty == end) {
        const int firstNew = capacity_;
        if (!grow()) {
            // The list takes over the caller's reference without adding one, so it must be dropped
            // on this failure too.
            listener->Release();
            return CONNECT_E_ADVISELIMIT;
        }
        // With 4 full slots growth gives 8, the listener lands in slot 4 and its cookie is 5.
        empty = slots_ + firstNew;
    }
    *empty = listener;
    cookie = static_cast<uint32_t>(empty - slots_) + 1;
    return S_OK;
}

HRESULT ListenerList::remove(uint32_t cookie) noexcept
{
    if (cookie == 0 || cookie > static_cast<uint32_t>(capacity_) || !slots_[cookie - 1]) return CONNECT_E_NOCONNECTION;
    // The slot is emptied before Release, so a listener that calls back into the list while being
    // released is no longer found there.
    std::exchange(slots_[cookie - 1], nullptr)->Release();
    return S_OK;
}

IUnknown* ListenerList::at(int slot) const noexcept { return slot >= 0 && slot < capacity_ ? slots_[slot] : nullptr; }

uint32_t ListenerList::firstCookieOf(IUnknown* listener) const noexcept
{
    if (!listener) return 0;
    IUnknown** end = slots_ + capacity_;
    IUnknown** found = std::find(slots_, end, listener);
    return found == end ? 0 : static_cast<uint32_t>(found - slots_) + 1;
}

bool ListenerList::grow() noexcept
{
    if (capacity_ > kMaxCapacity / 2) return false;
    const int capacity = capacity_ * 2;
    std::unique_ptr<IUnknown*[]> storage(new (std::nothrow) IUnknown*[static_cast<size_t>(capacity)]);
    if (!storage) return false;
    std::copy(slots_, slots_ + capacity_, storage.get());
    std::fill(storage.get() + capacity_, storage.get() + capacity, nullptr);
    // This frees any block grown earlier, so the pointers must have been copied out by now.
    grown_ = std::move(storage);
    slots_ = grown_.get();
    capacity_ = capacity;
    return true;
}

}  // namespace core
