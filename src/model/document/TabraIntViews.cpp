// The document's dealings with its views: invalidating what they show, commands passed on to the
// attached view, the change listeners told, and the measuring contexts layout measures with.
// Without an attached view (or with a view that is not the host's full attached view) the calls
// to the view do nothing.
#include "model/document/AttachedView.h"
#include "model/document/ChangeListeners.h"
#include "model/document/TabraInt.h"
#include "model/measure/ImportMeasureContext.h"

namespace tabra {

namespace {

constexpr DeviceResolution kScreenResolution{96, 96};
constexpr DeviceResolution kPrintResolution{600, 600};

}  // namespace

IAttachedView* TabraInt::hostView() const noexcept
{
    return dynamic_cast<IAttachedView*>(attachedView_);
}

void TabraInt::invalidateViews()
{
    if (IAttachedView* view = hostView()) view->invalidateView();
    measureContext_.reset();
}

void TabraInt::forwardToView(int32_t command, IUnknown* argument)
{
    if (IAttachedView* view = hostView()) view->forwardedCommand(command, argument);
}

void TabraInt::notifyChangeListeners() { tellChangeListeners(listeners()); }

core::ComPtr<IMeasureContext> TabraInt::createMeasureContextForDocument()
{
    return createInitializedMeasureContext(styleDesign_.get(), kScreenResolution);
}

core::ComPtr<IMeasureContext> TabraInt::getMeasureContext()
{
    if (!measureContext_) measureContext_ = createInitializedMeasureContext(styleDesign_.get(), kPrintResolution);
    return measureContext_;
}

}  // namespace tabra
