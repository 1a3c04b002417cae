#pragma once
// The enumeration container: the global object through which scripts reach every enumeration by
// its name (SpreadsheetDocumentFileType.PDF). Its properties are those of its definition
// (EnumsContainerDef); reading one gives the enumeration's manager.
#include "core/Com.h"
#include "core/ContextImpl.h"

namespace tabra::enums {

inline constexpr GUID kEnumsContainerClassId = core::guid("{F38A89C4-6477-4DDB-83A9-97FB39C1FB54}");
// The category under which the process lists the objects that offer global names to scripts.
using core::kGlobalNamesCategory;

class EnumsContainer : public core::ObjectRoot, public core::IContextExtImplBase {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IContext>(this, iid); }
    // Binds the definition the process gives; E_FAIL without one.
    HRESULT finalConstruct() override;

    // The manager of enumeration propIndex, made through the process (out empty when that fails);
    // an index outside the enumerations leaves out unchanged. Always true.
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;
    bool call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments) override;
    const GUID* getTypeGuid() override;
};

}  // namespace tabra::enums
