#pragma once
// Type objects of the two common shapes of table-driven types, for the class records
// (core::creator_uncounted<...>):
//   NewableTypeDef: New X() makes an empty instance, filled through its properties afterwards.
//   OpenableTypeDef: New X() makes an instance without source and New X(source) one opened as its
//   Open method opens it (Instance::open); its methods' parameters are described by a table.
#include "component/scripting/ContextDef.h"
#include "component/scripting/MethodParamTable.h"

namespace tabra {

template <class Instance, const ScriptType& Type, TypeTables (*Tables)() noexcept>
class NewableTypeDef : public ContextDef {
public:
    NewableTypeDef() noexcept : ContextDef(Type, Tables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<Instance>(); }
    bool hasCtor(int argumentCount) override { return argumentCount == 0; }
    core::ComPtr<core::IValue> ctor(const core::ArgumentList&) override { return createIValue(); }
};

template <class Instance, const ScriptType& Type, TypeTables (*Tables)() noexcept, const MethodParamTable& (*Params)()>
class OpenableTypeDef : public ContextDef {
public:
    OpenableTypeDef() noexcept : ContextDef(Type, Tables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<Instance>(); }
    bool hasCtor(int argumentCount) override { return argumentCount == 0 || argumentCount == 1; }
    core::ComPtr<core::IValue> ctor(const core::ArgumentList& arguments) override
    {
        core::ComPtr<core::IValue> value = createIValue();
        if (value) static_cast<Instance*>(static_cast<ScriptObjectBase*>(value.get()))->open(arguments);
        return value;
    }
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override
    {
        return Params().describe(*this, methodIndex, variantIndex, variant);
    }
};

}  // namespace tabra
