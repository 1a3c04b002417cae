#pragma once
// What a host's attached view may keep of a document's settings besides IDocumentExtensionView:
// the file name when the view shows the document in a file context, and the settings the view
// takes over from another document. A view that does not offer it leaves them to the document.
#include <string>
#include <string_view>

namespace tabra {

struct ITabraDocument;

struct IDocumentSettingsView {
    // Whether the view shows the document in a file context; the view keeps the file name then.
    virtual bool hasFileContext() = 0;
    virtual std::u16string viewGetUsedFileName() = 0;
    virtual void viewSetUsedFileName(std::u16string_view name) = 0;
    // The document took its settings from the other document (copySettingsFromDocument).
    virtual void takeSettingsFromDocument(ITabraDocument* other) = 0;

protected:
    ~IDocumentSettingsView() = default;
};

}  // namespace tabra
