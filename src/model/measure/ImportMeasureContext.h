#pragma once
// The concrete class of every measuring context of the component, registered with the process as
// kMeasureContextClassId, and the ways to get one.
#include "core/Com.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/MeasureContext.h"

namespace tabra {

inline constexpr GUID kMeasureContextClassId = core::guid("{0C233DA4-CB9F-45A7-AD67-78E8B796C707}");

class ImportMeasureContext : public MeasureContext {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IMeasureContext, IMeasureContextInit>(this, iid);
    }
};

// The creator of the class record of kMeasureContextClassId: a new context, plain or aggregated,
// queried for iid. E_POINTER for a null out, E_OUTOFMEMORY when it cannot be made.
HRESULT createMeasureContext(IUnknown* outer, const IID& iid, void** out) noexcept;

// A new context made by the current process's class of kMeasureContextClassId; null without a
// process or when the process refuses. Callers initialize it through IMeasureContextInit.
core::ComPtr<IMeasureContext> createProcessMeasureContext();

// A new context initialized with styleSource (may be null), resolution and flag, ready for
// measuring. A resolution that is not positive raises core::IllegalArgumentException; a context
// whose initialization fails is never handed out: TabraException (TabraException::kFailure) says
// why instead.
core::ComPtr<IMeasureContext> createInitializedMeasureContext(IUnknown* styleSource, const DeviceResolution& resolution,
                                                              bool flag = true);

// A new context that measures as model does, for measuring on another thread: initialized as
// createInitializedMeasureContext initializes one, with model's resolution, flag, plain layout,
// zoom and scale. Raises what createInitializedMeasureContext raises.
core::ComPtr<IMeasureContext> createMeasureContextLike(IMeasureContext& model, IUnknown* styleSource);

}  // namespace tabra
