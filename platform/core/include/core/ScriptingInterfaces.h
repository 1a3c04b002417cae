#pragma once
// The interfaces through which the platform's scripting language reaches objects: a type
// (IType), a context definition (IContextDef: names and counts of properties and methods), a
// context (IContext: a definition plus property access and method calls), a value object (IValue)
// and the extended type information of a definition (IContextDefExt).
//
// Conventions: indexes and counts are int; a name operation answers a zero-terminated string that
// the object keeps alive, or null for none; a language index selects the name: 0 English,
// 1 Russian, and for properties 2 and 3 the English and Russian alias. Pointers to interfaces
// that an operation answers carry no reference unless the type is ComPtr.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"

namespace core {

class Value;
class GenericValue;
class Numeric;
class Date;
class TypeDomainPattern;
struct ContextValueInfo;
struct ContextVariantInfo;
enum class TypeCode : int32_t;  // core/Value.h

struct IType;
struct IValue;

// The arguments of a method call, one per parameter, in parameter order.
using ArgumentList = std::vector<GenericValue*>;

// The answer of findProp and findMethod for a name that is not there.
inline constexpr int kNotFound = -1;

// Names, counts and parameter facts of a scripting type's properties and methods.
struct IContextDef : IUnknown {
    static constexpr GUID iid = core::guid("{FD7B6CC1-DC8E-11D2-B8D0-008048DA0335}");
    virtual int getNProps() = 0;
    virtual const char16_t* getPropName(int propIndex, int language) = 0;
    virtual bool isPropReadable(int propIndex) = 0;
    virtual bool isPropWritable(int propIndex) = 0;
    virtual int findProp(std::u16string_view name) = 0;
    virtual int getNMethods() = 0;
    virtual const char16_t* getMethodName(int methodIndex, int language) = 0;
    virtual int getNParams(int methodIndex) = 0;
    virtual bool isParamIn(int methodIndex, int paramIndex) = 0;
    virtual bool isParamOut(int methodIndex, int paramIndex) = 0;
    // Whether the parameter has a default; copies it into out when out is given.
    virtual bool getParamDefValue(int methodIndex, int paramIndex, GenericValue* out) = 0;
    virtual bool hasRetVal(int methodIndex) = 0;
    virtual int findMethod(std::u16string_view name) = 0;

protected:
    ~IContextDef() = default;
};

// A scripting object's context: its definition's operations, then property access, calls and the
// identifier of its type.
struct IContext : IContextDef {
    static constexpr GUID iid = core::guid("{FD7B6CC2-DC8E-11D2-B8D0-008048DA0335}");
    virtual IContextDef* getIContextDef() = 0;
    virtual bool getPropVal(int propIndex, GenericValue& out) = 0;
    virtual bool setPropVal(int propIndex, const GenericValue& value) = 0;
    // result is null when the caller takes no result.
    virtual bool call(int methodIndex, GenericValue* result, const ArgumentList& arguments) = 0;
    virtual const GUID* getTypeGuid() = 0;

protected:
    ~IContext() = default;
};

// A value object: what a core::Value of kind Object holds.
struct IValue : IUnknown {
    static constexpr GUID iid = core::guid("{FD7B6CC3-DC8E-11D2-B8D0-008048DA0335}");
    virtual IType* getIType() = 0;
    // The presentation of the value.
    virtual void getString(std::u16string& out) = 0;
    // The object's data for callers that know its type (an enumeration value: its int32_t code).
    virtual const void* getDataPtr() = 0;
    // Conversions to the primitive kinds; false when the object has none.
    virtual bool getBoolean(bool& out) = 0;
    virtual bool getNumeric(Numeric& out) = 0;
    virtual bool getDate(Date& out) = 0;
    virtual bool isEqual(IValue* other) = 0;
    virtual size_t hashCode() = 0;
    virtual const GUID* getTypeGuid() = 0;

protected:
    ~IValue() = default;
};

// The category of the classes whose objects offer names to scripts without an object before them
// (the enumerations, for one): each property of such an object's context is one name.
inline constexpr GUID kGlobalNamesCategory = core::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");

// A scripting type: names, presentation, and the making of its values. Type objects are
// registered under the category IType::iid with their type identifier as class identifier.
struct IType : IUnknown {
    static constexpr GUID iid = core::guid("{FD7B6CC0-DC8E-11D2-B8D0-008048DA0335}");
    virtual TypeCode getTypeCode() = 0;
    virtual const GUID* getTypeGuid() = 0;
    virtual const char16_t* getTypeString(int language) = 0;
    // The presentation of the type.
    virtual void getString(std::u16string& out) = 0;
    // Whether the type is implemented by a component (not one of the platform's own kinds).
    virtual bool isComponentObject() = 0;
    // Whether values of the type can change after they are made.
    virtual bool isMutable() = 0;
    // A new value of the type bound to this type object; null when none can be made.
    virtual ComPtr<IValue> createIValue() = 0;
    virtual bool hasCtor(int argumentCount) = 0;
    // A value made by the constructor with these arguments; null when there is none.
    virtual ComPtr<IValue> ctor(const ArgumentList& arguments) = 0;

protected:
    ~IType() = default;
};

// Extended type information of a context definition, for the script editor and type checks.
// Parameter information answers the number of variants when no record is given, else fills the
// record and answers the index of the variant described; -1 means nothing is described.
struct IContextDefExt : IUnknown {
    static constexpr GUID iid = core::guid("{D74E91C1-6F7C-4D4F-A8C8-6C109BDAA941}");
    virtual bool isCollection() = 0;
    virtual void getCollectionItemInfo(ContextValueInfo& out) = 0;
    virtual bool propIndexAccessDisabled(int propIndex) = 0;
    virtual void getPropInfo(int propIndex, ContextValueInfo& out) = 0;
    virtual void getMethodReturnInfo(int methodIndex, ContextValueInfo& out) = 0;
    virtual int getCtrParamInfos(int variantIndex, ContextVariantInfo* variant) = 0;
    virtual int getMethodParamInfos(int methodIndex, int variantIndex, ContextVariantInfo* variant) = 0;
    virtual int getEventParamInfos(int eventIndex, ContextVariantInfo* variant) = 0;
    // The object that describes the property's value, counted; null when there is none.
    virtual ComPtr<IUnknown> getPropContextDefBase(int propIndex) = 0;
    virtual ComPtr<IUnknown> getMethodReturnContextDefBase(int methodIndex) = 0;
    // Whether the property (method result) supplies the default type; the pattern goes into out.
    virtual bool isPropDefaultTypeProvider(int propIndex, TypeDomainPattern& out) = 0;
    virtual bool isMethodDefaultTypeProvider(int methodIndex, TypeDomainPattern& out) = 0;
    // Membership in the platform's categories 0, 1 and 2 (the platform's spelling).
    virtual bool getPropCatagory(int propIndex, int category) = 0;
    virtual bool getMethodCatagory(int methodIndex, int category) = 0;

protected:
    ~IContextDefExt() = default;
};

}  // namespace core
