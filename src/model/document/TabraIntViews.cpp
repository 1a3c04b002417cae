// The document's dealings with its views (model/document/DocumentViews.h): invalidating what they
// show, commands passed on to the attached view, the change listeners told, and the measuring
// contexts layout measures with.
#include "model/document/ChangeListeners.h"
#include "model/document/TabraInt.h"
#include "model/measure/ImportMeasureContext.h"

namespace tabra {

namespace {

constexpr DeviceResolution kScreenResolution{96, 96};

}  // namespace

void TabraInt::invalidateViews() { views_.invalidate(); }

void TabraInt::forwardToView(int32_t command, IUnknown* argument) { views_.forward(command, argument); }

void TabraInt::notifyChangeListeners() { tellChangeListeners(listeners()); }

core::ComPtr<IMeasureContext> TabraInt::createMeasureContextForDocument()
{
    return createInitializedMeasureContext(styleDesign_.get(), kScreenResolution);
}

core::ComPtr<IMeasureContext> TabraInt::getMeasureContext() { return views_.printMeasureContext(styleDesign_.get()); }

}  // namespace tabra
