#pragma once
// Merging three versions of a document: a base and two versions changed from it independently.
// The merge answers a new document that carries the changes of both versions; where both changed
// the same thing, the third version's change stands, and a deletion by either version wins.
// Needs nothing but the platform's object model, so the host sees it without linking the
// component.
#include "core/Com.h"

namespace tabra {

inline constexpr GUID kDocumentMergerClassId = core::guid("{B2DCAC37-1B01-43AD-8021-5DCFF5B42B3E}");

struct IDocumentMerger : IUnknown {
    static constexpr GUID iid = core::guid("{9DD57981-2D08-4E89-B838-7B7F3AA02027}");

    // The three documents in the order base, second version, third version; each must answer the
    // main document interface. The result is a new document; the inputs are only read. When the
    // third version's extension method is 0 ("Replace") the result is a copy of it.
    virtual core::ComPtr<IUnknown> merge(IUnknown* base, IUnknown* second, IUnknown* third) = 0;

protected:
    ~IDocumentMerger() = default;
};

}  // namespace tabra
