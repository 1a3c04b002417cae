/*
 * Finds a type by its registration data alone, so no object is made until a name matches.
 */
#include "ScriptTypes.h"

#include <algorithm>

#include "core/String.h"

namespace host {

core::ComPtr<core::IType> findScriptType(core::ZOKA_Process& process, std::u16string_view name)
{
    for (const auto& c : process.registeredClasses()) {
        // Script types are registered under IType's own interface id as category.
        if (std::find(c.categories.begin(), c.categories.end(), core::IType::iid) == c.categories.end()) continue;
        for (const auto& typeName : c.typeNames) {
            if (core::compare_nocase(typeName, name) == 0) return process.createObject<core::IType>(c.clsid);
        }
    }
    return nullptr;
}

}  // namespace host
