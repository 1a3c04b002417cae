#pragma once
// The scripting types of the components registered in a process, by name, as `new` in a script
// finds them.
#include <string_view>

#include "core/Process.h"
#include "core/ScriptingInterfaces.h"

namespace host {

// The type object whose English or Russian name is name (any case); null when there is none.
core::ComPtr<core::IType> findScriptType(core::ZOKA_Process& process, std::u16string_view name);

}  // namespace host
