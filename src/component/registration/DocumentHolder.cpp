/*
 * Keeps one document and carries it through list streams by asking it for its own
 * IListStreamPersist form, so the holder adds no data of its own to the stream. Saving and loading
 * both obtain the document from makeDocument when they need a new one, and failures to make it
 * surface as TabraException.
 */
#include "component/registration/DocumentHolder.h"

#include "component/document/DocumentScriptObject.h"
#include "component/registration/ClassRecord.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(DocumentHolder::kClassId, &DocumentHolder::creator, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

// A new standalone document, final-constructed.
core::ComPtr<ITabraDocument> makeDocument()
{
    core::ComPtr<ITabraDocument> document = newTabraDocument();
    if (!document) throw TabraException(TabraException::kFailure, u"document holder: a new document cannot be made");
    return document;
}

core::ComPtr<core::IListStreamPersist> persistenceOf(const core::ComPtr<ITabraDocument>& document)
{
    core::ComPtr<core::IListStreamPersist> persist = core::query<core::IListStreamPersist>(document);
    if (!persist) throw TabraException(TabraException::kFailure, u"document holder: the document has no list-stream form");
    return persist;
}

}  // namespace

HRESULT DocumentHolder::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DocumentHolder>(outer, iid, out);
}

core::ComPtr<DocumentHolder> DocumentHolder::create(ITabraDocument* document)
{
    core::ComPtr<core::IListStreamPersist> persist;
    if (failed(core::create_plain<DocumentHolder>(core::IListStreamPersist::iid, persist.putVoid())))
        throw TabraException(TabraException::kFailure, u"document holder: the holder cannot be made");
    // The downcast holds because create_plain has just made exactly a DocumentHolder, with no
    // outer object that could answer the interface in its place.
    core::ComPtr<DocumentHolder> holder(static_cast<DocumentHolder*>(persist.get()));
    holder->holdDocument(document);
    return holder;
}

void DocumentHolder::persistSave(core::ListOutStream& out, bool forView)
{
    // The document made here stays held, so a later getDocument returns the one that was written.
    if (!document_) document_ = makeDocument();
    persistenceOf(document_)->persistSave(out, forView);
}

void DocumentHolder::loadFromListStream(core::ListInStream& in)
{
    core::ComPtr<ITabraDocument> document = makeDocument();
    // The order matters: makeDocument may throw, and then the former document is still held; from
    // here on the new one is held even if reading it fails midway.
    document_ = document;
    persistenceOf(document)->loadFromListStream(in);
}

}  // namespace tabra
