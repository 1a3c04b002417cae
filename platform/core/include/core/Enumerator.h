#pragma once
// For-each over a collection: the collection makes an enumerator, which hands out its items one
// by one.
#include <cstdint>

#include "core/Com.h"

namespace core {

class GenericValue;

struct IEnumerator : IUnknown {
    static constexpr GUID iid = core::guid("{A4DE49F0-62BE-11D4-941D-008048DA11F9}");
    // A new enumerator over the same collection at the same position; it replaces what out held.
    virtual bool clone(ComPtr<IEnumerator>& out) = 0;
    // The next item into out; false at the end.
    virtual bool next(GenericValue& out) = 0;
    // Back to the first item.
    virtual bool reset() = 0;
    // Moves n items on; false (and no move) when that would reach the end.
    virtual bool skip(uint32_t n) = 0;

protected:
    ~IEnumerator() = default;
};

// A collection that scripts can walk with for-each.
struct IEnumerable : IUnknown {
    static constexpr GUID iid = core::guid("{487A8C70-62D4-11D4-941D-008048DA11F9}");
    // A new enumerator at the first item; null when none can be made.
    virtual ComPtr<IEnumerator> createEnumerator() = 0;

protected:
    ~IEnumerable() = default;
};

}  // namespace core
