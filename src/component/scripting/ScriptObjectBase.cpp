/*
 * Runs property reads, property writes and method calls by finding the table row for the index,
 * checking that it has the operation, refusing it on the client if the row says so, and then
 * calling the row's function with this instance. Questions about types and parameters take another
 * path: they are forwarded to the extended interface of the instance's definition, with a neutral
 * answer when there is none. The two paths meet in getPropContextDef, which picks by row and reads
 * through getPropVal.
 */
#include "component/scripting/ScriptObjectBase.h"

#include "component/scripting/ClientSide.h"
#include "component/scripting/ContextExceptions.h"

namespace tabra {

namespace {

constexpr const char* kPropertyRefusedOnClient = "IDS_TABRA_PROPERTYNOTAVAILABLEONCLIENT";
constexpr const char* kMethodRefusedOnClient = "IDS_TABRA_METHODNOTAVAILABLEONCLIENT";

// Returns normally when the operation may go on. Otherwise the raised error leaves the calling
// dispatcher, so the row's function is not reached.
void refuseOnClient(bool notOnClient, const char* textId)
{
    if (notOnClient && runsOnClient()) raiseScriptError(textId);
}

// Clears the caller's record so that nothing from an earlier query is taken for an answer; variant
// may be null.
int describeNothing(core::ContextVariantInfo* variant)
{
    if (variant) variant->clear();
    return kNothingDescribed;
}

}  // namespace

ScriptObjectBase::ScriptObjectBase(const ScriptType& type, TypeTables tables) noexcept : type_(type), tables_(tables) {}

bool ScriptObjectBase::getPropVal(int propIndex, core::GenericValue& out)
{
    const PropertyDescriptor* row = tableRow(tables_.properties, propIndex);
    // Tested before the client check: a row without a getter answers false on the client too, and
    // does not raise.
    if (!row || !row->getter) return false;
    refuseOnClient(row->notOnClient, kPropertyRefusedOnClient);
    return row->getter(*this, propIndex, out);
}

bool ScriptObjectBase::setPropVal(int propIndex, const core::GenericValue& value)
{
    const PropertyDescriptor* row = tableRow(tables_.properties, propIndex);
    if (!row || !row->setter) return false;
    refuseOnClient(row->notOnClient, kPropertyRefusedOnClient);
    return row->setter(*this, propIndex, value);
}

bool ScriptObjectBase::call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const MethodDescriptor* row = tableRow(tables_.methods, methodIndex);
    if (!row || !row->implementation) return false;
    refuseOnClient(row->notOnClient, kMethodRefusedOnClient);
    return row->implementation(*this, methodIndex, result, arguments);
}

const GUID* ScriptObjectBase::getTypeGuid() { return &type_.typeId; }

bool ScriptObjectBase::isCollection()
{
    core::ComPtr<core::IContextDefExt> extension = typeExtension();
    return extension && extension->isCollection();
}

void ScriptObjectBase::getCollectionItemInfo(core::ContextValueInfo& out)
{
    // The interface is queried again on each call and not kept, so the answer follows the
    // definition the instance is bound to at that moment.
    if (core::ComPtr<core::IContextDefExt> extension = typeExtension())
        extension->getCollectionItemInfo(out);
    else
        out.anyType = true;
}

void ScriptObjectBase::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    if (core::ComPtr<core::IContextDefExt> extension = typeExtension())
        extension->getPropInfo(propIndex, out);
    else
        describeUnknown(out);
}

void ScriptObjectBase::getMethodReturnInfo(int methodIndex, core::ContextValueInfo& out)
{
    if (core::ComPtr<core::IContextDefExt> extension = typeExtension())
        extension->getMethodReturnInfo(methodIndex, out);
    else
        describeUnknown(out);
}

int ScriptObjectBase::getCtrParamInfos(int variantIndex, core::ContextVariantInfo* variant)
{
    core::ComPtr<core::IContextDefExt> extension = typeExtension();
    return extension ? extension->getCtrParamInfos(variantIndex, variant) : describeNothing(variant);
}

int ScriptObjectBase::getMethodParamInfos(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    core::ComPtr<core::IContextDefExt> extension = typeExtension();
    return extension ? extension->getMethodParamInfos(methodIndex, variantIndex, variant) : describeNothing(variant);
}

int ScriptObjectBase::getEventParamInfos(int eventIndex, core::ContextVariantInfo* variant)
{
    core::ComPtr<core::IContextDefExt> extension = typeExtension();
    return extension ? extension->getEventParamInfos(eventIndex, variant) : describeNothing(variant);
}

core::ComPtr<IUnknown> ScriptObjectBase::getPropContextDef(int propIndex)
{
    const PropertyDescriptor* row = tableRow(tables_.properties, propIndex);
    if (!row || !row->contextFromValue) return nullptr;
    // The local value keeps the object alive until the query below has taken its own reference.
    // Because getPropVal is virtual, a derived class's override supplies the value, and the base
    // version may raise the client refusal from here.
    core::GenericValue value;
    if (!getPropVal(propIndex, value)) return nullptr;
    return core::query<IUnknown>(value.getIValue());
}

bool ScriptObjectBase::ignoreWrite(int, const core::GenericValue&) { return true; }

void* ScriptObjectBase::findScriptInterface(const IID& iid) noexcept
{
    // The order matters for IUnknown: it is answered as the IValue part, so a class that adds
    // interfaces should ask here first to keep one identity for the object.
    return core::findIn<core::IValue, core::IContext, core::IContextDefExt>(this, iid);
}

core::ComPtr<core::IContextDefExt> ScriptObjectBase::typeExtension()
{
    return core::query<core::IContextDefExt>(getIContextDef());
}

}  // namespace tabra
