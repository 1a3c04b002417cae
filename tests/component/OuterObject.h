#pragma once
// An object to aggregate others into: it answers IUnknown only and counts its references.
#include "core/Com.h"

namespace tabra::testing {

class OuterObject : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }

    static core::ComPtr<IUnknown> create()
    {
        core::ComPtr<IUnknown> outer;
        core::create_plain<OuterObject>(IUnknown::iid, outer.putVoid());
        return outer;
    }
};

}  // namespace tabra::testing
