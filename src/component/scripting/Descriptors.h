#pragma once
// The rows of the static tables that describe a table-driven scripting type: one property row per
// property and one method row per method, in index order, and the parameter descriptions handed
// to the script editor. A row's operations are member operations of the instance class, which
// derives from ScriptObjectBase.
//
//   const tabra::PropertyDescriptor kProps[] = {
//       {0, kWidthTerm, &Sheet::getWidth, core::TypeDomainPattern(core::kNumberTypeId)},
//       {1, kTitleTerm, &Sheet::getTitle, &Sheet::setTitle, {}, tabra::kNotOnClient},
//   };
//   const tabra::MethodDescriptor kMethods[] = {
//       {0, kFindTerm, &Sheet::find, true, {}, false, 2, {}, tabra::DefaultArgument::of(core::Value(true))},
//   };
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ContextInfo.h"
#include "core/Term.h"
#include "core/TypeDomain.h"
#include "core/Value.h"

namespace tabra {

class ScriptObjectBase;

// A member operation of an instance class (derived from ScriptObjectBase), called on the
// instance's ScriptObjectBase part. The call goes through the instance class, so the operation
// runs on an object of its own class.
template <class R, class... Args>
class MemberOperation {
public:
    MemberOperation() = default;
    template <class T>
    explicit MemberOperation(R (T::*member)(Args...)) noexcept
        : member_(static_cast<Stored>(member)), invoke_(&invokeAs<T>)
    {
        static_assert(std::is_base_of_v<ScriptObjectBase, T>, "row operations are members of a ScriptObjectBase class");
    }

    R operator()(ScriptObjectBase& self, Args... args) const { return invoke_(self, member_, std::forward<Args>(args)...); }
    explicit operator bool() const noexcept { return invoke_ != nullptr; }

private:
    using Stored = R (ScriptObjectBase::*)(Args...);

    template <class T>
    static R invokeAs(ScriptObjectBase& self, Stored member, Args... args)
    {
        return (static_cast<T&>(self).*static_cast<R (T::*)(Args...)>(member))(std::forward<Args>(args)...);
    }

    Stored member_ = nullptr;
    R (*invoke_)(ScriptObjectBase&, Stored, Args...) = nullptr;
};

using PropertyGetter = MemberOperation<bool, int, core::GenericValue&>;
using PropertySetter = MemberOperation<bool, int, const core::GenericValue&>;
using MethodImplementation = MemberOperation<bool, int, core::GenericValue*, const core::ArgumentList&>;

// Flags of a property row.
inline constexpr unsigned kNoPropertyFlags = 0;
// The value is an object of the component that describes itself (getPropContextDefBase reads it).
inline constexpr unsigned kContextFromValue = 1;
// Reading or writing is refused while the component runs on the client.
inline constexpr unsigned kNotOnClient = 2;

// A name term that names nothing: the alias of rows without one.
inline constexpr core::Term kNoAlias{nullptr, nullptr};
constexpr bool hasName(const core::Term& term) noexcept { return term.english || term.russian; }

struct PropertyDescriptor {
    PropertyGetter getter;
    PropertySetter setter;
    core::Term name{nullptr, nullptr};
    core::Term alias = kNoAlias;  // answered for languages 2 and 3
    bool readable = true;
    bool writable = false;
    uint32_t index = 0;
    core::TypeDomainPattern types;  // empty: any type
    bool contextFromValue = false;
    bool notOnClient = false;

    PropertyDescriptor() = default;

    // A read-only row: its setter is the stub ScriptObjectBase::ignoreWrite.
    template <class T>
    PropertyDescriptor(uint32_t rowIndex, const core::Term& rowName, bool (T::*get)(int, core::GenericValue&),
                       core::TypeDomainPattern valueTypes, unsigned flags = kNoPropertyFlags,
                       const core::Term& rowAlias = kNoAlias);

    // A read-write row.
    template <class T, class U>
    PropertyDescriptor(uint32_t rowIndex, const core::Term& rowName, bool (T::*get)(int, core::GenericValue&),
                       bool (U::*set)(int, const core::GenericValue&), core::TypeDomainPattern valueTypes,
                       unsigned flags = kNoPropertyFlags, const core::Term& rowAlias = kNoAlias);
};

// The default of one method parameter: a value, and whether there is one; and whether the
// parameter only gives an answer back (the caller passes a variable, which the method assigns).
struct DefaultArgument {
    core::GenericValue value;
    bool present = false;
    bool outputOnly = false;

    // No default: the parameter is required.
    DefaultArgument() = default;
    static DefaultArgument none() { return {}; }
    // The Undefined value as default.
    static DefaultArgument undefined() { return of(core::Value()); }
    static DefaultArgument of(const core::Value& value)
    {
        DefaultArgument argument;
        argument.value = value;
        argument.present = true;
        return argument;
    }
    // An output-only parameter: nothing is passed in, the Undefined default receives the answer.
    static DefaultArgument output()
    {
        DefaultArgument argument = undefined();
        argument.outputOnly = true;
        return argument;
    }
};

struct MethodDescriptor {
    // The constructor takes defaults for the first parameters only.
    static constexpr uint32_t kMaxConstructorDefaults = 7;

    MethodImplementation implementation;
    core::Term name{nullptr, nullptr};
    uint32_t parameterCount = 0;
    bool hasResult = false;
    std::vector<DefaultArgument> defaults;  // exactly parameterCount entries
    uint32_t index = 0;
    core::TypeDomainPattern resultTypes;  // empty: any type
    bool notOnClient = false;

    MethodDescriptor() = default;

    // The defaults vector gets parameterCount entries without default; default k goes into entry k
    // for k below min(parameterCount, 7).
    template <class T>
    MethodDescriptor(uint32_t rowIndex, const core::Term& rowName,
                     bool (T::*body)(int, core::GenericValue*, const core::ArgumentList&), bool withResult,
                     core::TypeDomainPattern resultPattern, bool refusedOnClient, uint32_t parameters,
                     DefaultArgument default1 = {}, DefaultArgument default2 = {}, DefaultArgument default3 = {},
                     DefaultArgument default4 = {}, DefaultArgument default5 = {}, DefaultArgument default6 = {},
                     DefaultArgument default7 = {});

private:
    void setDefaults(std::array<DefaultArgument, kMaxConstructorDefaults> given);
};

// One parameter of a parameter variant, as the script editor shows it.
struct ParamDescriptor : core::ContextParamInfo {
    // Copies both names out of the term; the third flag is cleared.
    ParamDescriptor(const core::Term& term, bool isRequired, bool second, core::TypeDomainPattern accepted);
};

// The static tables of a type: either may be empty.
struct TypeTables {
    std::span<const PropertyDescriptor> properties;
    std::span<const MethodDescriptor> methods;
};

// The row at index, or null outside the table.
template <class Row>
const Row* tableRow(std::span<const Row> rows, int index) noexcept
{
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}

// ---- Member templates ----------------------------------------------------------------------

template <class T>
PropertyDescriptor::PropertyDescriptor(uint32_t rowIndex, const core::Term& rowName,
                                       bool (T::*get)(int, core::GenericValue&), core::TypeDomainPattern valueTypes,
                                       unsigned flags, const core::Term& rowAlias)
    : PropertyDescriptor(rowIndex, rowName, get, &T::ignoreWrite, std::move(valueTypes), flags, rowAlias)
{
    writable = false;
}

template <class T, class U>
PropertyDescriptor::PropertyDescriptor(uint32_t rowIndex, const core::Term& rowName,
                                       bool (T::*get)(int, core::GenericValue&),
                                       bool (U::*set)(int, const core::GenericValue&),
                                       core::TypeDomainPattern valueTypes, unsigned flags, const core::Term& rowAlias)
    : getter(get),
      setter(set),
      name(rowName),
      alias(rowAlias),
      readable(true),
      writable(true),
      index(rowIndex),
      types(std::move(valueTypes)),
      contextFromValue((flags & kContextFromValue) != 0),
      notOnClient((flags & kNotOnClient) != 0)
{
}

template <class T>
MethodDescriptor::MethodDescriptor(uint32_t rowIndex, const core::Term& rowName,
                                   bool (T::*body)(int, core::GenericValue*, const core::ArgumentList&),
                                   bool withResult, core::TypeDomainPattern resultPattern, bool refusedOnClient,
                                   uint32_t parameters, DefaultArgument default1, DefaultArgument default2,
                                   DefaultArgument default3, DefaultArgument default4, DefaultArgument default5,
                                   DefaultArgument default6, DefaultArgument default7)
    : implementation(body),
      name(rowName),
      parameterCount(parameters),
      hasResult(withResult),
      index(rowIndex),
      resultTypes(std::move(resultPattern)),
      notOnClient(refusedOnClient)
{
    setDefaults({std::move(default1), std::move(default2), std::move(default3), std::move(default4),
                 std::move(default5), std::move(default6), std::move(default7)});
}

}  // namespace tabra
