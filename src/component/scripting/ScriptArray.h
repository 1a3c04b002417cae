#pragma once
// The platform's array object as the component reads it: its elements in order.
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"

namespace tabra {

struct IScriptArray : IUnknown {
    static constexpr GUID iid = core::guid("{920E4923-2CAF-4E62-9618-C80B9C3D75EC}");

    virtual uint32_t count() = 0;
    // The element at index; false when index is not below the count.
    virtual bool getAt(uint32_t index, core::Value& out) = 0;

protected:
    ~IScriptArray() = default;
};

}  // namespace tabra
