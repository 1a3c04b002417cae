#pragma once
// The type object of SpreadsheetDocumentDrawing: the drawing's tables, the parameter descriptions
// of its methods, and new unbound drawing objects (which show no properties until bound).
#include "component/scripting/ContextDef.h"

namespace tabra {

class SpreadsheetDocumentDrawingDef : public ContextDef {
public:
    SpreadsheetDocumentDrawingDef() noexcept;

    core::ComPtr<core::IValue> createIValue() override;
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
};

}  // namespace tabra
