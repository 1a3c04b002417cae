#pragma once
// The template parameters of template output as the document reads them: the value of a
// parameter by its name. The scripting object of the parameters answers it (next to its full
// interface, ITemplateParameterLookup).
#include <string_view>

#include "core/Com.h"
#include "core/Value.h"

namespace tabra {

struct ITemplateParameterLookup : IUnknown {
    static constexpr GUID iid = core::guid("{3C9E5D27-8B41-4F6A-9D02-7A1E6B4C3F58}");

    // False (out cleared when given) when there is no parameter of that name; otherwise out (when
    // given) receives its value.
    virtual bool getParameterValue(std::u16string_view name, core::Value* out) = 0;

protected:
    ~ITemplateParameterLookup() = default;
};

}  // namespace tabra
