#pragma once
// The base of table-driven scripting instances: a value object (core::ObjectValueCore) whose
// context (core::IContext) takes names, counts and defaults from its type object and dispatches
// property reads, property writes and method calls through the rows of the type's static tables.
// Rows marked notOnClient are refused while the component runs on the client, before the row's
// operation is called. The extended type information is the type object's, reached through the
// definition; the instance itself answers only the context of contextFromValue properties.
//
// The derived class adds core::ObjectRoot (directly or through a base of its own), lists the
// interfaces of findScriptInterface in its interface table, and is bound to its type object by
// the type object (ContextDef::createBound) or by whoever creates it.
#include "component/scripting/ContextExt.h"
#include "component/scripting/Descriptors.h"
#include "component/scripting/TypeNames.h"
#include "core/ContextImpl.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

class ScriptObjectBase : public core::ObjectValueCore, public core::IContextExtImplBase, public ContextExt {
public:
    ScriptObjectBase(const ScriptType& type, TypeTables tables) noexcept;

    // ---- IContext: dispatch through the rows; false outside the tables or for a row without
    // its operation ----
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;
    bool call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments) override;
    // IContext and IValue.
    const GUID* getTypeGuid() override;

    // ---- IContextDefExt: the type object's answers ----
    // When the definition offers no extended information: no collection, records of any type
    // without names, and kNothingDescribed with an emptied variant record.
    bool isCollection() override;
    void getCollectionItemInfo(core::ContextValueInfo& out) override;
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    void getMethodReturnInfo(int methodIndex, core::ContextValueInfo& out) override;
    int getCtrParamInfos(int variantIndex, core::ContextVariantInfo* variant) override;
    int getMethodParamInfos(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
    int getEventParamInfos(int eventIndex, core::ContextVariantInfo* variant) override;
    // For a contextFromValue row: the object the property holds now (read through getPropVal), as
    // IUnknown; otherwise none, without reading.
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // The setter of read-only rows: does nothing and answers true.
    bool ignoreWrite(int propIndex, const core::GenericValue& value);

protected:
    ~ScriptObjectBase() = default;

    // IValue, IContext and IContextDefExt; IUnknown as the IValue part.
    void* findScriptInterface(const IID& iid) noexcept;

private:
    // The extended information of the definition, or null.
    core::ComPtr<core::IContextDefExt> typeExtension();

    const ScriptType& type_;
    TypeTables tables_;
};

}  // namespace tabra
