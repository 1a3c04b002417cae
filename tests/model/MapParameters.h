#pragma once
// Template parameters answered from a map, as the template-parameters object of a script holds them.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Value.h"
#include "model/text/ITemplateParameterLookup.h"

namespace tabra::test {

class MapParameters : public core::ObjectRoot, public ITemplateParameterLookup {
public:
    std::map<std::u16string, core::Value, std::less<>> values;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITemplateParameterLookup>(this, iid); }
    bool getParameterValue(std::u16string_view name, core::Value* out) override
    {
        const auto found = values.find(name);
        if (found == values.end()) {
            if (out) out->clear();
            return false;
        }
        if (out) *out = found->second;
        return true;
    }
};

}  // namespace tabra::test
