#pragma once
// The platform's type-information provider: a class registered under the category of this
// interface's identifier tells the platform, per environment (category) and language, about the
// scripting types it offers. Operations without a name of their own are named by their place in
// the interface, counting the three IUnknown operations as places 1 to 3.
#include <vector>

#include "core/Com.h"
#include "core/TypeDomain.h"
#include "core/TypeInfo.h"

namespace tabra {

struct ITypeInfoProvider : IUnknown {
    static constexpr GUID iid = core::guid("{56898F54-FF42-4894-9232-C001C82A5581}");

    // Appends the records of the types offered in the environment.
    virtual void collectTypeInfos(const GUID& category, int language, std::vector<core::TypeInfo>& out) = 0;
    // Fills the record of the type; false for a type the provider does not offer.
    virtual bool getTypeInfo(const GUID& typeId, int language, core::TypeInfo& out) = 0;
    virtual bool queryAtPlace6() = 0;
    // The rank of the provider for values of the pattern; 0 when it offers none of its types.
    virtual int typePatternRank(const core::TypeDomainPattern& pattern) = 0;
    virtual IUnknown* objectAtPlace8() = 0;
    virtual IUnknown* objectAtPlace9() = 0;
    virtual bool queryAtPlace10() = 0;
    virtual bool queryAtPlace11() = 0;
    virtual bool queryAtPlace12() = 0;

protected:
    ~ITypeInfoProvider() = default;
};

// The service a provider hands its type records' interface from.
struct ITypeInfoService : IUnknown {
    static constexpr GUID iid = core::guid("{20B8D103-CFD5-44A1-B936-83F055730E67}");

    // The interface for the records of a type; argument may be null (providers pass none).
    virtual core::ComPtr<IUnknown> typeObject(IUnknown* argument) = 0;

protected:
    ~ITypeInfoService() = default;
};

}  // namespace tabra
