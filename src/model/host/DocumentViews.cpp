#include "model/host/DocumentViews.h"

#include "model/interface/AttachedView.h"
#include "model/measure/ImportMeasureContext.h"

namespace tabra {

namespace {

constexpr DeviceResolution kPrintResolution{600, 600};

}  // namespace

IAttachedView* DocumentViews::hostView() const noexcept { return dynamic_cast<IAttachedView*>(attachedView_); }

void DocumentViews::invalidate()
{
    if (IAttachedView* view = hostView()) view->invalidateView();
    printMeasureContext_.reset();
}

void DocumentViews::tellCleared()
{
    if (!attachedView_) return;
    attachedView_->documentCleared();
    attachedView_->refreshView();
}

void DocumentViews::forward(int32_t command, IUnknown* argument)
{
    if (IAttachedView* view = hostView()) view->forwardedCommand(command, argument);
}

core::ComPtr<IMeasureContext> DocumentViews::printMeasureContext(IUnknown* styleDesign)
{
    if (!printMeasureContext_) printMeasureContext_ = createInitializedMeasureContext(styleDesign, kPrintResolution);
    return printMeasureContext_;
}

}  // namespace tabra
