#pragma once
// What the host attaches to a document: the host's document extension, the views of it the document
// is shown in, and the holder's file entries; and closing, which lets them go. The extension is
// made once, from the first class of the document-extension category, aggregated into the document,
// and answers the interfaces the document does not; its view, when it has one, becomes the
// attached view. The file entries (reading and writing by file type) are the holder's, the
// component's script object: a document the model makes alone (a nested document, the copy of an
// undo record, the original sheet of compact mode) has none and refuses them. Closing happens
// once: the view is told (up to platform compatibility version 1), the document releases its
// content, the view is detached and the extension let go. It reaches the document through
// HostLinksHost.
#include <cstdint>

#include "core/Com.h"
#include "model/host/DocumentFileEntries.h"
#include "model/host/DocumentViews.h"
#include "model/host/HostLinksHost.h"

namespace core {
struct IByteStream;
}  // namespace core

namespace tabra {

class DocumentHostLinks {
public:
    explicit DocumentHostLinks(HostLinksHost& host) noexcept : host_(host) {}
    DocumentHostLinks(const DocumentHostLinks&) = delete;
    DocumentHostLinks& operator=(const DocumentHostLinks&) = delete;

    // Aggregates the extension and attaches its view; nothing when one is there already, when no
    // process is current, when no extension class is registered or when it cannot be made.
    void aggregateExtension();
    // Blind aggregation: the interface as the extension answers it, or null.
    void* findInExtension(const IID& iid) const noexcept;

    DocumentViews& views() noexcept { return views_; }
    const DocumentViews& views() const noexcept { return views_; }

    // The holder's entries, not counted: the holder owns the document; null lets them go.
    void setFileEntries(DocumentFileEntries* entries) noexcept { fileEntries_ = entries; }
    // Carried out by the holder; without one, TabraException code 2 naming the operation.
    void readFile(core::IByteStream* stream, uint32_t mode, uint32_t type);
    void writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments);
    void readFileVariant(core::IByteStream* stream);
    // The holder hears that the pictures are about to be replaced; nobody without one.
    void notifyPicturesReplacing();

    // Closes the document once; later calls do nothing.
    void close();

private:
    DocumentFileEntries& requireFileEntries(const char16_t* operation);

    HostLinksHost& host_;
    core::ComPtr<IUnknown> extension_;
    DocumentViews views_;
    bool closed_ = false;
    DocumentFileEntries* fileEntries_ = nullptr;
};

}  // namespace tabra
