#pragma once
// Binding a table-driven instance that the process made by its class identifier (not through its
// type object) to the type object of the current process: its type and its definition.
#include "component/scripting/ScriptObjectBase.h"

namespace tabra {

// Leaves the instance unbound when the process has no type object for the type.
void bindToProcessType(ScriptObjectBase& instance, const ScriptType& type);

}  // namespace tabra
