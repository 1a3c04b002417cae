#pragma once
// The type object of SpreadsheetDocumentDrawingCollection: a collection of SpreadsheetDocumentDrawing
// items with the collection's method rows; it makes collections bound to no document.
#include "component/scripting/ContextDef.h"

namespace tabra {

class SpreadsheetDocumentDrawingCollectionDef : public ContextDef {
public:
    SpreadsheetDocumentDrawingCollectionDef() noexcept;

    core::ComPtr<core::IValue> createIValue() override;
    bool isCollection() override;
    void getCollectionItemInfo(core::ContextValueInfo& out) override;
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
};

}  // namespace tabra
