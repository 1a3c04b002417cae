#pragma once
// A document's link to its row source (model/sheet/RowSource.h): the provider it fetches rows
// from, the link factory that keeps distributed documents by key, the document's key at the
// source, and whether the source takes part in tracking changes. The rows of a distributed
// document (DistributedRows) own one and fetch through it.
#include "core/Com.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/RowSource.h"

namespace tabra {

class RowSourceLink {
public:
    // Takes the row provider (twice: the one fetched from and a second reference) and whether the
    // source is active from a row source object, and the link factory from a link source; what
    // the object does not offer stays as it was.
    void attach(IUnknown* source);

    const core::ComPtr<IRowProvider>& provider() const noexcept { return provider_; }
    const core::ComPtr<ILinkFactory>& linkFactory() const noexcept { return linkFactory_; }
    const ByteString& key() const noexcept { return key_; }
    void setKey(const ByteString& key) { key_ = key; }
    // A provider and a key: the rows the document has not fetched yet live at the source.
    bool isDistributed() const noexcept { return provider_ && !key_.empty(); }
    // Drops the key and the provider, unless a link factory keeps the document linked.
    void releaseUnlessLinked() noexcept;

private:
    core::ComPtr<IRowProvider> provider_;
    core::ComPtr<IRowProvider> providerAux_;
    core::ComPtr<ILinkFactory> linkFactory_;
    ByteString key_;
    bool active_ = false;  // the source declared itself active and a link factory is present
};

}  // namespace tabra
