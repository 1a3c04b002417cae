#pragma once
// What the host's extension object (the first class registered under the extension category,
// made by createExtensionObject) does with cell and drawing values: it may stand for a value by a
// reference number of its own, which pages and streams then carry instead of the value.
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct IValueReferences : IUnknown {
    static constexpr GUID iid = kExtensionObjectIid;

    // True, with the reference number in reference, when the value is to be carried as a reference.
    virtual bool referenceOf(const core::Value& value, int64_t& reference) = 0;

protected:
    ~IValueReferences() = default;
};

// The extension object of the first class registered under the extension category; null when
// none is registered or it lacks the interface.
core::ComPtr<IValueReferences> createValueReferences();

}  // namespace tabra
