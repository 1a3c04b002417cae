#pragma once
// The platform's interface of scripting collections whose items are reached by position (the
// platform's iteration object and data consumers walk collections through it).
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"

namespace core {

struct IIndexedCollection : IUnknown {
    static constexpr GUID iid = guid("{920E4923-2CAF-4E62-9618-C80B9C3D75EC}");

    virtual int32_t getCount() = 0;
    // The item at index, from 0; Undefined outside 0 to getCount() - 1.
    virtual Value getItem(int32_t index) = 0;

protected:
    ~IIndexedCollection() = default;
};

}  // namespace core
