/*
 * Passes the document's notifications on to the attached view, finding out by dynamic_cast which
 * wider interface that view offers. A failed cast and a missing view both give null, so one test
 * covers the two cases. Apart from forwarding, the code keeps the repaint flag and caches the
 * print measuring context between invalidations.
 */
#include "model/host/DocumentViews.h"

#include "model/interface/AttachedView.h"
#include "model/interface/DocumentSettingsView.h"
#include "model/measure/ImportMeasureContext.h"

namespace tabra {

namespace {

constexpr DeviceResolution kPrintResolution{600, 600};

// The attached view when it keeps settings of the document, or null.
IDocumentSettingsView* settingsView(IDocumentExtensionView* view) noexcept
{
    return dynamic_cast<IDocumentSettingsView*>(view);
}

// The attached view when it shows the document in a file context, or null.
IDocumentSettingsView* fileContextView(IDocumentExtensionView* view)
{
    // A view that keeps settings but has no file context is treated like no view, so reading the
    // file name gives nothing and setting it answers false.
    IDocumentSettingsView* settings = settingsView(view);
    return settings && settings->hasFileContext() ? settings : nullptr;
}

}  // namespace

IAttachedView* DocumentViews::hostView() const noexcept { return dynamic_cast<IAttachedView*>(attachedView_); }

void DocumentViews::invalidate()
{
    if (IAttachedView* view = hostView()) view->invalidateView();
    // The context is dropped even without a host view, because printMeasureContext would otherwise
    // go on returning the old one.
    printMeasureContext_.reset();
}

void DocumentViews::tellCleared()
{
    // Both calls belong to the basic view interface, so a view that is not the host's full view is
    // told as well.
    if (!attachedView_) return;
    attachedView_->documentCleared();
    attachedView_->refreshView();
}

void DocumentViews::forward(int32_t command, IUnknown* argument)
{
    if (IAttachedView* view = hostView()) view->forwardedCommand(command, argument);
}

void DocumentViews::rowsChanged(int32_t row)
{
    // The flag is set whether or not a view is there to be told.
    dirty_ = true;
    if (IAttachedView* view = hostView()) view->rowsChanged(row);
}

std::optional<std::u16string> DocumentViews::usedFileName() const
{
    if (IDocumentSettingsView* view = fileContextView(attachedView_)) return view->viewGetUsedFileName();
    return std::nullopt;
}

bool DocumentViews::setUsedFileName(std::u16string_view name) const
{
    IDocumentSettingsView* view = fileContextView(attachedView_);
    if (view) view->viewSetUsedFileName(name);
    return view != nullptr;
}

void DocumentViews::takeSettingsFrom(ITabraDocument& source) const
{
    if (IDocumentSettingsView* view = settingsView(attachedView_)) view->takeSettingsFromDocument(&source);
}

core::ComPtr<IMeasureContext> DocumentViews::printMeasureContext(IUnknown* styleDesign)
{
    // styleDesign counts only when the context is made: a later call with another design still
    // gets the cached context until invalidate has run.
    if (!printMeasureContext_) printMeasureContext_ = createInitializedMeasureContext(styleDesign, kPrintResolution);
    return printMeasureContext_;
}

}  // namespace tabra
