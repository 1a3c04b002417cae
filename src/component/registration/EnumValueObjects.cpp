/*
 * Both functions ask the process for an object by class identifier and differ only in the
 * interface requested; a null process yields null without a call.
 */
#include "component/registration/EnumValueObjects.h"

namespace tabra {

core::ComPtr<core::IType> createEnumValueObjectFromProcess(core::ZOKA_Process* process, const GUID& classId)
{
    return process ? process->createObject<core::IType>(classId) : nullptr;
}

core::ComPtr<core::IValue> createEnumValueObjectExFromProcess(core::ZOKA_Process* process, const GUID& classId)
{
    return process ? process->createObject<core::IValue>(classId) : nullptr;
}

}  // namespace tabra
