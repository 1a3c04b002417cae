/*
 * Finds the process's type object by the type's identifier and gives it to the instance as its
 * type and, queried, as its definition.
 */
#include "component/scripting/TypeBinding.h"

#include "model/services/ServiceAccess.h"

namespace tabra {

void bindToProcessType(ScriptObjectBase& instance, const ScriptType& type)
{
    const core::ComPtr<core::IType> typeObject = createByIds<core::IType>(type.typeId, core::IType::iid);
    if (!typeObject) return;
    instance.setIType(typeObject.get());
    instance.setIContextDef(core::query<core::IContextDef>(typeObject).get());
}

}  // namespace tabra
