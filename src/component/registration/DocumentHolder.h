#pragma once
// The document holder: keeps one document (none at creation) and carries it through a list
// stream. Saving a holder that holds nothing writes a new empty document; loading makes a new
// document, holds it in place of the one held before and reads it from the stream.
#include "core/Com.h"
#include "core/ListStreamPersist.h"
#include "model/interface/IDocumentHolder.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class DocumentHolder : public core::ObjectRoot, public IDocumentHolder {
public:
    static constexpr GUID kClassId = kDocumentHolderClassId;

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    // A new plain holder of the document (a further reference; may be null).
    static core::ComPtr<DocumentHolder> create(ITabraDocument* document);

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IListStreamPersist, IDocumentHolder>(this, iid);
    }

    GUID getPersistClassId() override { return kClassId; }
    // Passes on the exceptions of the document's list-stream writer; a document that cannot be
    // made raises TabraException (kFailure).
    void persistSave(core::ListOutStream& out, bool forView) override;
    // Passes on the exceptions of the document's list-stream reader, with the new document held;
    // a document that cannot be made raises TabraException (kFailure) and keeps the held one.
    void loadFromListStream(core::ListInStream& in) override;

    core::ComPtr<ITabraDocument> getDocument() override { return document_; }
    void holdDocument(ITabraDocument* document) override { document_ = document; }

private:
    core::ComPtr<ITabraDocument> document_;
};

}  // namespace tabra
