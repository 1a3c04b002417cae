#pragma once
// The view state of a document: the view of the host's document extension it is shown in, whether
// a repaint is pending, the view settings record it remembers, and the print measuring context
// that layout measures with until the views are invalidated. The document's host links
// (DocumentHostLinks) hold one, and the document forwards its view operations to it. Without an
// attached view (or with a view that is not the host's full attached view) the calls to the view
// do nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/measure/IMeasureContext.h"
#include "model/settings/ViewSettings.h"

namespace tabra {

struct IAttachedView;
struct ITabraDocument;

class DocumentViews {
public:
    // The extension's view, kept uncounted: the host links hold the extension for as long as its
    // view is attached.
    IDocumentExtensionView* attachedView() const noexcept { return attachedView_; }
    void attach(IDocumentExtensionView* view) noexcept { attachedView_ = view; }
    void detach() noexcept { attachedView_ = nullptr; }
    // The attached view as the host's full view, or null.
    IAttachedView* hostView() const noexcept;

    // What the views show is no longer valid: the host's view is told, and the print measuring
    // context is made anew when next asked for.
    void invalidate();
    // The attached view is told the document was emptied, and shows it anew.
    void tellCleared();
    // Passes a command and its argument on to the host's view.
    void forward(int32_t command, IUnknown* argument);
    void setDirty(bool dirty) noexcept { dirty_ = dirty; }
    // The rows from row on changed: a repaint is pending and the host's view is told.
    void rowsChanged(int32_t row);

    ViewSettings& settings() noexcept { return settings_; }

    // The used file name kept by an attached view that shows the document in a file context:
    // read (nothing without such a view) and set (false without one).
    std::optional<std::u16string> usedFileName() const;
    bool setUsedFileName(std::u16string_view name) const;
    // An attached view that keeps settings of the document takes those of source.
    void takeSettingsFrom(ITabraDocument& source) const;

    // The print measuring context (600 dots per inch, on the style design), made when missing.
    core::ComPtr<IMeasureContext> printMeasureContext(IUnknown* styleDesign);

private:
    IDocumentExtensionView* attachedView_ = nullptr;
    bool dirty_ = false;  // a repaint is pending
    ViewSettings settings_;
    core::ComPtr<IMeasureContext> printMeasureContext_;
};

}  // namespace tabra
