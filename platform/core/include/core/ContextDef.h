#pragma once
// Building blocks of type objects: default answers of IType and IContextDef, and the lookup of
// property and method names (cached for type objects, scanning for objects that define their
// own context). They are mixins: a type object derives from core::ObjectRoot, from these and from
// its further interfaces, and is made with the kit of core/Com.h or core/UncountedObject.h.
//
// Name matching: a name is found under every name the definition gives for it, properties in
// languages 0 to 3 (English, Russian and the two alias names), methods in languages 0 and 1,
// without regard to case (core::compare_nocase, Latin and Cyrillic alike). When two entries give
// the same name, the lower index wins.
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ScriptingInterfaces.h"
#include "core/String.h"

namespace core {

// The languages a name lookup asks a definition for.
inline constexpr int kPropNameLanguages = 4;
inline constexpr int kMethodNameLanguages = 2;

// IType defaults of a component's object type: values are component objects, mutable, with no
// constructor; the presentation is the type's name in the interface language.
class ObjectTypeCore : public IType {
public:
    TypeCode getTypeCode() override;
    void getString(std::u16string& out) override;
    bool isComponentObject() override;
    bool isMutable() override;
    bool hasCtor(int argumentCount) override;
    ComPtr<IValue> ctor(const ArgumentList& arguments) override;

protected:
    ~ObjectTypeCore() = default;
};

// IContextDef defaults: every parameter is passed in and none is written back.
class ContextDefCore : public IContextDef {
public:
    bool isParamIn(int methodIndex, int paramIndex) override;
    bool isParamOut(int methodIndex, int paramIndex) override;

protected:
    ~ContextDefCore() = default;
};

// The name cache of a definition: built once from the definition's names, then answers lookups by
// hashing, without scanning the rows.
class _ContextDefCached {
public:
    // The only matching rules value: names of every language, without regard to case.
    static constexpr int kDefaultRules = 0;

    // Other rules values raise IllegalArgumentException.
    explicit _ContextDefCached(int rules = kDefaultRules);

    // (Re)builds the property names from getNProps and getPropName of the source.
    void initPropsCache(IContextDef& source);
    // (Re)builds the method names from getNMethods and getMethodName of the source.
    void initMethodsCache(IContextDef& source);

    // The index for the name, or kNotFound.
    int findProp(std::u16string_view name) const;
    int findMethod(std::u16string_view name) const;

private:
    using NameMap = std::unordered_map<std::u16string, int, NoCaseHash, NoCaseEqual>;
    NameMap props_;
    NameMap methods_;
};

// A definition that finds names through a _ContextDefCached built from its own names. Base is the
// part the definition is built on: ContextDefCore for the definition of a type object, ContextCore
// for a context that is its own definition. The derived class calls initNameCache once its names
// are complete (in its final construction).
template <class Base>
class CachedNames : public Base {
public:
    int findProp(std::u16string_view name) override { return names_.findProp(name); }
    int findMethod(std::u16string_view name) override { return names_.findMethod(name); }

protected:
    ~CachedNames() = default;
    void initNameCache()
    {
        names_.initPropsCache(*this);
        names_.initMethodsCache(*this);
    }

private:
    _ContextDefCached names_{_ContextDefCached::kDefaultRules};
};

// A definition of properties only: no methods, hence no parameters, defaults or results.
template <class Base>
class NoMethods : public Base {
public:
    int getNMethods() override { return 0; }
    const char16_t* getMethodName(int, int) override { return nullptr; }
    int getNParams(int) override { return 0; }
    bool getParamDefValue(int, int, GenericValue*) override { return false; }
    bool hasRetVal(int) override { return false; }

protected:
    ~NoMethods() = default;
};

// The same lookups without a cache: every call scans the source's names.
class ContextDefNoncached {
public:
    static int findProp(IContextDef& source, std::u16string_view name);
    static int findMethod(IContextDef& source, std::u16string_view name);
};

}  // namespace core
