#pragma once
// The listeners connected at a connection point: counted pointers in numbered slots. A listener's
// cookie is its slot number plus 1. The first four slots are kept inline; when every slot is
// taken the capacity doubles, up to kMaxCapacity.
#include <array>
#include <cstdint>
#include <memory>

#include "core/Com.h"

namespace core {

class ListenerList {
public:
    static constexpr int kInlineSlots = 4;
    static constexpr int kMaxCapacity = 4096;

    ListenerList() noexcept = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    // Releases every listener.
    ~ListenerList();

    // Takes over the caller's reference to the listener and puts it into the first empty slot
    // (E_POINTER for null).
    // When no slot is left (kMaxCapacity reached, or no storage), the listener is released, cookie
    // is 0 and the answer CONNECT_E_ADVISELIMIT.
    HRESULT add(IUnknown* listener, uint32_t& cookie) noexcept;
    // Empties the cookie's slot and releases its listener; CONNECT_E_NOCONNECTION when the cookie
    // names no taken slot.
    HRESULT remove(uint32_t cookie) noexcept;

    int capacity() const noexcept { return capacity_; }
    // The listener in the slot (no added reference), null for an empty slot or outside the list.
    IUnknown* at(int slot) const noexcept;
    // The cookie of the first slot holding the listener; 0 when none does.
    uint32_t firstCookieOf(IUnknown* listener) const noexcept;

    // Calls tell(listener) for every listener, once each, in slot order. A notification asked for
    // while one runs (a listener changing the owner again) is dropped. The capacity and the storage
    // are read anew for every slot: a listener may connect or disconnect while it is told.
    template <class Tell>
    void notifyEach(Tell tell);

private:
    bool grow() noexcept;

    std::array<IUnknown*, kInlineSlots> inline_{};
    std::unique_ptr<IUnknown*[]> grown_;
    IUnknown** slots_ = inline_.data();
    int capacity_ = kInlineSlots;
    bool idle_ = true;  // false while notifyEach runs
};

template <class Tell>
void ListenerList::notifyEach(Tell tell)
{
    if (!idle_) return;
    idle_ = false;
    struct Restore {
        bool& idle;
        ~Restore() { idle = true; }
    } restore{idle_};
    for (int slot = 0; slot < capacity(); ++slot)
        if (IUnknown* listener = at(slot)) tell(listener);
}

}  // namespace core
