/*
 * Stands in for a host's document extension so that tests can see which operations a document
 * calls and in what order. An operation appends its name to a shared call log and then returns a
 * constant or the current value of a public field. A test registers the class with a process,
 * creates a document, and gets back from the document to the double through extensionOf. From then
 * on it reads the log and changes the answers directly on the object.
 */
#pragma once
// A host document extension for tests: every operation is logged by name, answers are fixed
// values the test may change. Register it with registerDocumentExtensionDouble; a document made
// afterwards aggregates it and answers IDocumentExtension through it.
#include <string>
#include <vector>

#include "component/registration/IDocumentExtension.h"
#include "core/Process.h"

namespace tabra::testing {

class DocumentExtensionDouble : public core::ObjectRoot, public IDocumentExtension {
public:
    // Names the class at registration; tests never create the double by this id themselves, they
    // reach it through a document.
    static constexpr GUID kClassId = core::guid("{E659B053-8D10-4EC4-8185-FCA83FDABEB9}");

    // IDocumentExtension is the one interface listed here, so another interface that should be
    // reachable through the double has to be added to this list.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentExtension>(this, iid); }

    // The view part.
    void attachDocument(ITabraDocument* document) override { attached = document; log("attachDocument"); }
    void documentClosing(const std::u16string&) override { log("documentClosing"); }
    void beginRowLoading() override { log("beginRowLoading"); }
    void endRowLoading() override { log("endRowLoading"); }
    // Returns false and leaves the caller's ViewWindow untouched, so its contents mean nothing
    // after this call.
    bool getViewWindow(ViewWindow&) override { log("getViewWindow"); return false; }
    void documentCleared() override { log("documentCleared"); }
    void refreshView() override { log("refreshView"); }

    void readFromStream(core::IByteStream&) override { log("readFromStream"); }
    void readFromUrl(std::u16string_view) override { log("readFromUrl"); }
    void writeToStream(core::IByteStream&, int32_t, IUnknown*) override { log("writeToStream"); }
    void writeToUrl(std::u16string_view, int32_t) override { log("writeToUrl"); }
    void show(const std::u16string&, const std::u16string*, bool) override { log("show"); }
    // The flag goes into the logged text so that a test can tell the two calls apart; print(true)
    // logs "print(true)", not "print".
    void print(bool flag) override { log(flag ? "print(true)" : "print(false)"); }
    void hide() override { log("hide"); }
    void picturesReplacing() override { log("picturesReplacing"); }
    DoublePair getPrinterLeftTopMargins() override { log("getPrinterLeftTopMargins"); return leftTopMargins; }
    DoublePair getPrinterRightBottomMargins() override { log("getPrinterRightBottomMargins"); return rightBottomMargins; }
    core::ComPtr<IDocumentCurrentView> currentView() override { log("currentView"); return view; }
    void settingsChanged() override { log("settingsChanged"); }
    void backgroundPictureChanged(const core::Y4Picture&) override { log("backgroundPictureChanged"); }
    void setTemplateMode(bool) override { log("setTemplateMode"); }
    void printerChanged() override { log("printerChanged"); }
    void viewsInvalidated() override { log("viewsInvalidated"); }
    // The conversions ignore their input and return value-initialised results, so no test can rely
    // on real coordinates here.
    IntPair millimetresToUnits(const DoublePair&) override { log("millimetresToUnits"); return {}; }
    DoublePair unitsToMillimetres(const IntPair&) override { log("unitsToMillimetres"); return {}; }
    IntPair screenPixelsToUnits(const IntPair&) override { log("screenPixelsToUnits"); return {}; }
    IntPair unitsToScreenPixels(const IntPair&) override { log("unitsToScreenPixels"); return {}; }
    int32_t scaleBy21(double) override { log("scaleBy21"); return 0; }
    double divideBy21(int32_t) override { log("divideBy21"); return 0; }
    // The output point keeps whatever the caller had in it, since neither argument is read or
    // written.
    void cellToDocumentPoint(core::Point&, const core::Point&) override { log("cellToDocumentPoint"); }
    void documentPointToCell(core::Point&, const core::Point&) override { log("documentPointToCell"); }
    core::ComPtr<IUnknown> getExtensionObject() override { log("getExtensionObject"); return extensionObject; }
    core::ComPtr<ITabraDocumentHandle> documentHandleFor(const core::ArgumentList&) override
    {
        log("documentHandleFor");
        return nullptr;
    }
    bool acceptInsertArea(const AreaRef&, bool) override { log("acceptInsertArea"); return acceptsInsertArea; }

    // Borrowed, not counted: the document owns the double it aggregates, so a counted reference
    // back would keep both alive. documentClosing does not clear it, so do not follow it once the
    // document is gone.
    ITabraDocument* attached = nullptr;
    // Holds names in call order with repeats kept, so count() tells how often an operation ran and
    // back() tells which came last.
    std::vector<std::string> calls;
    DoublePair leftTopMargins{0, 0};
    DoublePair rightBottomMargins{0, 0};
    core::ComPtr<IDocumentCurrentView> view;
    core::ComPtr<IUnknown> extensionObject;
    bool acceptsInsertArea = true;

private:
    void log(const char* call) { calls.emplace_back(call); }
};

// Registers the double under the document-extension category; the host's extension can only be
// made aggregated into a document.
inline void registerDocumentExtensionDouble(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = DocumentExtensionDouble::kClassId,
                           .creator = core::creator_aggregated_only<DocumentExtensionDouble>,
                           .categories = {kDocumentExtensionCategory}});
}

// The double a document aggregated, or null when it aggregated none.
inline DocumentExtensionDouble* extensionOf(IUnknown* document)
{
    // The counted reference ends with this function, so the returned pointer is borrowed and valid
    // only while the document lives.
    core::ComPtr<IDocumentExtension> extension = core::query<IDocumentExtension>(document);
    // The cast is not checked at run time: the document's extension must be this double. A null
    // pointer stays null through the cast.
    return static_cast<DocumentExtensionDouble*>(extension.get());
}

}  // namespace tabra::testing
