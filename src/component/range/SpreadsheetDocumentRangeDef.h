#pragma once
// The type object of SpreadsheetDocumentRange: the one object of the type that the process keeps.
// It describes the type from the range's tables and the methods' parameters; scripts cannot make
// ranges with "new": they come from documents.
#include "component/scripting/ContextDef.h"

namespace tabra {

class SpreadsheetDocumentRangeDef : public ContextDef {
public:
    SpreadsheetDocumentRangeDef() noexcept;

    // ---- IType ----
    core::ComPtr<core::IValue> createIValue() override;
    bool hasCtor(int argumentCount) override;
    core::ComPtr<core::IValue> ctor(const core::ArgumentList& arguments) override;

    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
};

}  // namespace tabra
