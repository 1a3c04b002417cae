#pragma once
// The names a document adds to the host's set of names of its parts.
#include <string>
#include <unordered_set>

#include "core/Com.h"
#include "core/String.h"

namespace tabra {

// Names compared and hashed without regard to case.
using NoCaseNameSet = std::unordered_set<std::u16string, core::NoCaseHash, core::NoCaseEqual>;

struct IDocumentTemplateName : IUnknown {
    static constexpr GUID iid = core::guid("{2B7D5102-E9F4-4E38-970D-6AB8C1A1BC0D}");

    // Up to the platform compatibility version kLastVersionNamingTemplate, "Template" joins the
    // names (unless it is there in any case); later versions add nothing.
    virtual void writeTemplateName(NoCaseNameSet& names) = 0;

protected:
    ~IDocumentTemplateName() = default;
};

}  // namespace tabra
