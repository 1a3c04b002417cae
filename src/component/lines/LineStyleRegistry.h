#pragma once
// The platform's line-style registry, a process service, as the component uses it.
#include "component/lines/LineStyleClass.h"

namespace tabra {

struct LineStyleRegistry : IUnknown {
    static constexpr GUID iid = core::guid("{4CD40C05-627A-4C45-92A6-5BE0F2E3DC9F}");
    // Takes a family; the registry keeps its own reference.
    virtual void registerLineStyleClass(LineStyleClass* lineClass) = 0;

protected:
    ~LineStyleRegistry() = default;
};

}  // namespace tabra
