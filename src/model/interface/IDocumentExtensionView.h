#pragma once
// The view of the host's document extension: the extension class registered under the
// document-extension category is aggregated into every new document, and this interface of it is
// the document's attached view. The document tells it of loaded rows and cleared content and asks
// it for the window it shows. The operations are the host's; the document only calls them.
#include <cstdint>
#include <string>

#include "core/Com.h"

namespace tabra {

struct ITabraDocument;

// The document-extension category; the view interface has the same identifier.
inline constexpr GUID kDocumentExtensionCategory = core::guid("{810739F7-EF01-4C5D-9805-984E0201BD33}");

// The part of the sheet a view shows.
struct ViewWindow {
    int32_t rowCount = 0;
};

struct IDocumentExtensionView : IUnknown {
    static constexpr GUID iid = kDocumentExtensionCategory;

    // Once, when the document has aggregated the extension.
    virtual void attachDocument(ITabraDocument* document) = 0;
    // The document closes; printSettingsName is the key of its print settings.
    virtual void documentClosing(const std::u16string& printSettingsName) = 0;
    // Rows are about to be fetched from the row source, and were fetched.
    virtual void beginRowLoading() = 0;
    virtual void endRowLoading() = 0;
    // False when the view shows no window.
    virtual bool getViewWindow(ViewWindow& out) = 0;
    // The document's content was emptied; the view shows it again.
    virtual void documentCleared() = 0;
    virtual void refreshView() = 0;

protected:
    ~IDocumentExtensionView() = default;
};

}  // namespace tabra
