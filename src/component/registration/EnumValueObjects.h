#pragma once
// Objects of the scripting enumerations' classes made through a process: the type object of a
// value type or factory type, or the value object of a class that makes values.
#include "core/Com.h"
#include "core/Process.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

// A new object of the class answering core::IType; null when process is null or refuses.
core::ComPtr<core::IType> createEnumValueObjectFromProcess(core::ZOKA_Process* process, const GUID& classId);
// A new object of the class answering core::IValue; null when process is null or refuses.
core::ComPtr<core::IValue> createEnumValueObjectExFromProcess(core::ZOKA_Process* process, const GUID& classId);

}  // namespace tabra
