#pragma once
// A holder of one document that carries it through a list stream: saving a holder that holds
// nothing writes a new empty document, loading holds a new document read from the stream. The
// document hands one out (createHolder), made through the process by the holder's class; the
// component's DocumentHolder class implements it.
#include "core/Com.h"
#include "core/ListStreamPersist.h"

namespace tabra {

struct ITabraDocument;

inline constexpr GUID kDocumentHolderClassId = core::guid("{30B2C03A-9B01-4467-919E-7C8EC1107B3F}");

struct IDocumentHolder : core::IListStreamPersist {
    static constexpr GUID iid = core::guid("{55E1776D-C6B7-41B1-805A-0331BF0E0F2A}");

    // The held document; null while none is held.
    virtual core::ComPtr<ITabraDocument> getDocument() = 0;
    // Holds the document (a further reference) in place of the one held before; null holds none.
    virtual void holdDocument(ITabraDocument* document) = 0;

protected:
    ~IDocumentHolder() = default;
};

}  // namespace tabra
