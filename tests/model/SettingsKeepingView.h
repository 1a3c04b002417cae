#pragma once
// A host view for tests that keeps what a document may leave to its view: the file name (while
// it shows the document in a file context), the selection, and the documents it took settings
// from. Registered as the document-extension class, it becomes the attached view of every new
// document.
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Process.h"
#include "model/area/NamedAreas.h"
#include "model/interface/DocumentSettingsView.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/SelectionView.h"

namespace tabra::test {

class SettingsKeepingView : public core::ObjectRoot,
                            public IDocumentExtensionView,
                            public IDocumentSettingsView,
                            public ISelectionView {
public:
    static constexpr GUID kClassId = core::guid("{0E5B7C21-6A4D-4F38-9C1E-2D7B8A6F4E13}");

    static void registerIn(core::ZOKA_Process& process)
    {
        process.registerClass({.clsid = kClassId,
                               .creator = core::creator_plain_or_aggregated<SettingsKeepingView>,
                               .categories = {kDocumentExtensionCategory}});
    }
    // The view attached to the document.
    static SettingsKeepingView& of(ITabraDocument& document)
    {
        return *dynamic_cast<SettingsKeepingView*>(document.getAttachedView());
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentExtensionView>(this, iid); }

    // IDocumentExtensionView
    void attachDocument(ITabraDocument*) override {}
    void documentClosing(const std::u16string&) override {}
    void beginRowLoading() override {}
    void endRowLoading() override {}
    bool getViewWindow(ViewWindow&) override { return false; }
    void documentCleared() override {}
    void refreshView() override {}

    // IDocumentSettingsView
    bool hasFileContext() override { return fileContext; }
    std::u16string viewGetUsedFileName() override { return fileName; }
    void viewSetUsedFileName(std::u16string_view name) override { fileName = name; }
    void takeSettingsFromDocument(ITabraDocument* other) override { settingsFrom.push_back(other); }

    // ISelectionView
    void getSelectedAreas(NamedAreaRefList& out) override { out.insert(out.end(), selection.begin(), selection.end()); }
    void setSelection(const NamedAreaRefList& areas) override { selection = areas; }

    bool fileContext = false;
    std::u16string fileName;
    std::vector<ITabraDocument*> settingsFrom;
    NamedAreaRefList selection;
};

}  // namespace tabra::test
