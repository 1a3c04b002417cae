#pragma once
// The three-way merge of a base document and two versions changed from it: settings, content
// (formats, column sets, rows, cells, merged and named areas), drawings, groups and page breaks,
// each by the rule that the third version's change stands where it made one and the second
// version's elsewhere, and that a deletion by either version wins. Every merge builds a new
// result and starts from empty maps; the inputs are only read.
#include "core/Com.h"
#include "model/interface/IDocumentMerger.h"

namespace tabra {

class DocumentMerger : public core::ObjectRoot, public IDocumentMerger {
public:
    static constexpr GUID kClassId = kDocumentMergerClassId;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentMerger>(this, iid); }

    core::ComPtr<IUnknown> merge(IUnknown* base, IUnknown* second, IUnknown* third) override;
};

}  // namespace tabra
