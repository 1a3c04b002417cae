#pragma once
// The platform's mutex interface: an object that guards shared state answers it, so that a caller
// can hold the object's lock across several of its operations. Every lock is matched by one
// unlock on the same thread.
#include "core/Com.h"

namespace core {

struct IMutex : IUnknown {
    static constexpr GUID iid = core::guid("{DC58CCB0-0F6B-11D4-9853-008048DA1252}");

    virtual void lock() = 0;
    virtual void unlock() = 0;

protected:
    ~IMutex() = default;
};

}  // namespace core
