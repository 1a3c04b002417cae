#pragma once
// The event interface of change notifications: documents and embedded objects call the
// listeners connected at their connection point for it when their content changed.
#include "core/Com.h"

namespace tabra {

struct IChangeEventListener : IUnknown {
    static constexpr GUID iid = core::guid("{2BE72336-2A69-460C-9969-02FA982C8249}");

    virtual void changed() = 0;

protected:
    ~IChangeEventListener() = default;
};

}  // namespace tabra
