/*
 * Makes measuring contexts in different states of readiness. The class creator and the process
 * route hand out a context that still has to be initialized. createInitializedMeasureContext
 * builds on the creator and adds initialization, turning failures into exceptions, and
 * createMeasureContextLike builds on that and then copies the settings of an existing context.
 */
#include "model/measure/ImportMeasureContext.h"

#include "core/Exception.h"
#include "core/Process.h"
#include "core/String.h"
#include "model/common/TabraException.h"

namespace tabra {

HRESULT createMeasureContext(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<ImportMeasureContext>(outer, iid, out);
}

core::ComPtr<IMeasureContext> createProcessMeasureContext()
{
    core::ComPtr<IMeasureContext> context;
    if (core::ZOKA_Process* process = core::current_process())
        process->createObject(kMeasureContextClassId, IMeasureContext::iid, context.putVoid());
    return context;
}

core::ComPtr<IMeasureContext> createInitializedMeasureContext(IUnknown* styleSource, const DeviceResolution& resolution,
                                                              bool flag)
{
    // Checked before an object is made; one bad direction is enough, so 96 x 0 is refused as well.
    if (resolution.x <= 0 || resolution.y <= 0)
        throw core::IllegalArgumentException(u"resolution", u"tabra", u"createInitializedMeasureContext",
                                             u"a measuring context needs a positive resolution, not " +
                                                 core::string_ito(resolution.x) + u" x " +
                                                 core::string_ito(resolution.y) + u" dots per inch");
    core::ComPtr<IMeasureContext> context;
    // Calls the creator directly, so this route does not depend on the class being registered with
    // a process.
    if (failed(createMeasureContext(nullptr, IMeasureContext::iid, context.putVoid())))
        throw TabraException(TabraException::kFailure, u"measuring context: the context cannot be made");
    // A second interface of the same object, not a second object: what init binds is what context
    // measures with.
    core::ComPtr<IMeasureContextInit> init = core::query<IMeasureContextInit>(context);
    if (!init->initialize(styleSource, resolution, flag))
        throw TabraException(TabraException::kFailure,
                             u"measuring context: the platform gives no measuring graphics context "
                             u"(no graphics factory in the current process)");
    return context;
}

core::ComPtr<IMeasureContext> createMeasureContextLike(IMeasureContext& model, IUnknown* styleSource)
{
    // A reference to the model's live record, not a copy, so the model must stay alive and
    // unchanged until the last setter below has run.
    const ZoomScale& scale = model.getZoomScale();
    core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(
        styleSource, {scale.horizontalResolution, scale.verticalResolution}, model.getInitFlag());
    context->setPlainLayout(model.isPlainLayout());
    // Set after initialization, which measures the default font at 100 %. Each setter recomputes
    // the effective scale, so the last one leaves a value based on all three settings.
    context->setZoom(scale.zoom);
    context->setScale(scale.scale);
    context->setEnlargedScale(scale.enlarged);
    return context;
}

}  // namespace tabra
