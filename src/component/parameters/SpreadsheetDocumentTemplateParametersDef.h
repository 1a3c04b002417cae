#pragma once
// The type object of SpreadsheetDocumentTemplateParameters: no static properties (the parameters
// are the instances' own), the methods Count, Fill, Get and Set with their parameter descriptions.
#include "component/scripting/ContextDef.h"

namespace tabra {

class SpreadsheetDocumentTemplateParametersDef : public ContextDef {
public:
    SpreadsheetDocumentTemplateParametersDef() noexcept;

    core::ComPtr<core::IValue> createIValue() override;
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
};

}  // namespace tabra
