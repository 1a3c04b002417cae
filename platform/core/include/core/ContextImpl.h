#pragma once
// Building blocks of scripting instances (mixins, combined with core::ObjectRoot and the kit of
// core/Com.h):
// - ValueImplBase: the IValue part bound to a type object (getIType, the presentation);
// - ObjectValueCore: ValueImplBase plus the defaults of an object value (no data, no
//   conversions, equality by identity);
// - IContextExtImplBase: IContext whose names, counts and parameter facts come from the
//   definition handed over with setIContextDef (table-driven instances);
// - ContextCore: IContext defaults for instances that define their own context.
// The derived class supplies getTypeGuid and, for contexts, getPropVal, setPropVal and call.
#include <string>
#include <string_view>

#include "core/ScriptingInterfaces.h"

namespace core {

class ValueImplBase : public IValue {
public:
    // Takes a reference to the type object.
    void setIType(IType* type) noexcept { type_ = type; }

    // The bound type; an unbound value looks its type object up once through the process, by the
    // class identifier its getTypeGuid answers.
    IType* getIType() override;
    // The type's presentation; empty without a type.
    void getString(std::u16string& out) override;

protected:
    ~ValueImplBase() = default;
    ComPtr<IType> type_;
};

class ObjectValueCore : public ValueImplBase {
public:
    const void* getDataPtr() override;
    bool getBoolean(bool& out) override;
    bool getNumeric(Numeric& out) override;
    bool getDate(Date& out) override;
    // The same object.
    bool isEqual(IValue* other) override;
    size_t hashCode() override;

protected:
    ~ObjectValueCore() = default;
};

class IContextExtImplBase : public IContext {
public:
    // Takes a reference to the definition.
    void setIContextDef(IContextDef* definition) noexcept { definition_ = definition; }

    // Answered by the definition; without one there are no properties and no methods.
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    int getNMethods() override;
    const char16_t* getMethodName(int methodIndex, int language) override;
    int getNParams(int methodIndex) override;
    bool isParamIn(int methodIndex, int paramIndex) override;
    bool isParamOut(int methodIndex, int paramIndex) override;
    bool getParamDefValue(int methodIndex, int paramIndex, GenericValue* out) override;
    bool hasRetVal(int methodIndex) override;
    int findMethod(std::u16string_view name) override;
    IContextDef* getIContextDef() override { return definition_.get(); }

protected:
    ~IContextExtImplBase() = default;
    ComPtr<IContextDef> definition_;
};

class ContextCore : public IContext {
public:
    // No property can be written and no method called unless the derived class says otherwise.
    bool setPropVal(int propIndex, const GenericValue& value) override;
    bool call(int methodIndex, GenericValue* result, const ArgumentList& arguments) override;

protected:
    ~ContextCore() = default;
};

}  // namespace core
