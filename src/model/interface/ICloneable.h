#pragma once
// An independent copy of an object: answered by the document, the drawing item and the
// enumeration managers.
#include "core/Com.h"

namespace tabra {

struct ICloneable : IUnknown {
    static constexpr GUID iid = core::guid("{099EDA64-C2A5-11D4-9438-004095E12FC7}");

    // A new object of the same class with the same state, one reference for the caller; null
    // when no copy can be made.
    virtual core::ComPtr<IUnknown> clone() = 0;

protected:
    ~ICloneable() = default;
};

}  // namespace tabra
