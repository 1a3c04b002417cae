/*
 * Ties a document to its extension, its views and its holder, and undoes the first two on closing.
 * The extension is created with the document as its outer object, and a view it offers is attached
 * without a count of its own. That makes the order in close() important: the view has to be
 * detached while the extension still exists. File requests pass straight to the holder's entries.
 */
#include "model/host/DocumentHostLinks.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Process.h"
#include "model/common/TabraException.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Up to this platform compatibility version the view is told that the document closes.
constexpr int32_t kLastVersionTellingViewOfClosing = 1;

}  // namespace

void DocumentHostLinks::aggregateExtension()
{
    if (extension_) return;
    core::ZOKA_Process* process = core::current_process();
    if (!process) return;
    const std::vector<GUID> classes = process->classesInCategory(kDocumentExtensionCategory);
    // Each early return up to the creation leaves the extension empty, so a later call tries
    // again.
    if (classes.empty()) return;
    ITabraDocument& document = host_.hostLinksDocument();
    IUnknown* inner = nullptr;
    if (!process->createAggregated(classes.front(), &document, &inner)) return;
    extension_ = core::ComPtr<IUnknown>::adopt(inner);
    void* view = nullptr;
    // An extension without this view is kept all the same, for the interfaces it answers.
    if (failed(inner->QueryInterface(IDocumentExtensionView::iid, &view)) || !view) return;
    // The links hold the extension for as long as its view is attached, so the view is kept uncounted.
    auto* extensionView = static_cast<IDocumentExtensionView*>(view);
    // Under COM aggregation this count is the document's own; keeping it would let the document
    // hold itself alive.
    extensionView->Release();
    views_.attach(extensionView);
    extensionView->attachDocument(&document);
}

void* DocumentHostLinks::findInExtension(const IID& iid) const noexcept
{
    return core::find_in_inner(extension_.get(), iid);
}

DocumentFileEntries& DocumentHostLinks::requireFileEntries(const char16_t* operation)
{
    if (!fileEntries_)
        throw TabraException(TabraException::kFailure,
                             std::u16string(operation) +
                                 u": a document made by the model alone reads and writes no files by type");
    return *fileEntries_;
}

void DocumentHostLinks::readFile(core::IByteStream* stream, uint32_t mode, uint32_t type)
{
    requireFileEntries(u"readFile").readFile(stream, mode, type);
}

void DocumentHostLinks::writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments)
{
    requireFileEntries(u"writeFile").writeFile(stream, type, attachments);
}

void DocumentHostLinks::readFileVariant(core::IByteStream* stream)
{
    requireFileEntries(u"readFileVariant").readFileVariant(stream);
}

void DocumentHostLinks::notifyPicturesReplacing()
{
    // A notification may go unheard, so a missing holder is no error here, unlike in the file
    // calls.
    if (fileEntries_) fileEntries_->notifyPicturesReplacing();
}

void DocumentHostLinks::close()
{
    if (closed_) return;
    // Set before anything is called, so that a close() arriving from one of the calls below
    // returns at once.
    closed_ = true;
    if (IDocumentExtensionView* view = views_.attachedView()) {
        core::IPlatformEnvironment* environment = getPlatformEnvironment();
        if (environment && environment->getCompatibilityVersion() <= kLastVersionTellingViewOfClosing)
            view->documentClosing(host_.closingPrintSettingsName());
    }
    // The view has been told by now but is still attached while the content goes.
    host_.releaseContentOnClose();
    views_.detach();
    // The member is empty before the extension goes, so that nothing its release runs finds it.
    core::ComPtr<IUnknown> extension = std::move(extension_);
    extension.reset();
}

}  // namespace tabra
