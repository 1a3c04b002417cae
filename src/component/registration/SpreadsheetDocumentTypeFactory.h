#pragma once
// The type-information provider of SpreadsheetDocument: it tells the platform that the type is
// offered in the client, form, form-controller, mobile-application and user-defined
// environments and in the common one, under its name in the asked language. It creates no
// document. The platform hands it the type-information service through the service-consumer
// interface; the records it fills then carry the interface that service gives.
#include <vector>

#include "component/registration/ITypeInfoProvider.h"
#include "model/interface/IDocumentCopyTarget.h"

namespace tabra {

class SpreadsheetDocumentTypeFactory : public core::ObjectRoot, public ITypeInfoProvider, public IDocumentCopyTarget {
public:
    static constexpr GUID kClassId = core::guid("{F175FE70-0D6F-4E2E-8EB9-1AD0391ACD8B}");
    // typePatternRank of a pattern that lists SpreadsheetDocument.
    static constexpr int kDocumentPatternRank = 20;

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<ITypeInfoProvider, IDocumentCopyTarget>(this, iid);
    }

    void collectTypeInfos(const GUID& category, int language, std::vector<core::TypeInfo>& out) override;
    bool getTypeInfo(const GUID& typeId, int language, core::TypeInfo& out) override;
    bool queryAtPlace6() override { return false; }
    int typePatternRank(const core::TypeDomainPattern& pattern) override;
    IUnknown* objectAtPlace8() override { return nullptr; }
    IUnknown* objectAtPlace9() override { return nullptr; }
    bool queryAtPlace10() override { return false; }
    bool queryAtPlace11() override { return false; }
    bool queryAtPlace12() override { return false; }

    // Keeps object's ITypeInfoService for that service's identifier (a null object, or one
    // without the interface, keeps none); other identifiers change nothing.
    void registerService(IUnknown* object, const GUID& key) override;

private:
    void fill(core::TypeInfo& record, int language);

    core::ComPtr<ITypeInfoService> service_;
};

}  // namespace tabra
