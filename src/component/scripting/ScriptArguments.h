#pragma once
// Reading the arguments of a scripting method call (one value per parameter, in parameter order)
// and trimming the names scripts pass. None of these raise: an argument that is missing, holds no
// object or has another type gives none or false, and the caller decides which error to raise.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

// The object held by argument n, queried for iid (counted); none when the argument is missing or
// holds no object, or the object does not answer iid.
core::ComPtr<IUnknown> queryArgumentInterface(const core::ArgumentList& arguments, int n, const IID& iid);
template <class T>
core::ComPtr<T> queryArgumentInterface(const core::ArgumentList& arguments, int n)
{
    core::ComPtr<IUnknown> found = queryArgumentInterface(arguments, n, T::iid);
    return core::ComPtr<T>::adopt(static_cast<T*>(found.detach()));
}

// When argument n is a value of exactly the type typeId (an enumeration value): its 32-bit code
// into code, true. Otherwise false and code untouched.
bool getTypedArgumentCode(const core::ArgumentList& arguments, int n, const GUID& typeId, int32_t& code);

// Whether argument n is Undefined (an omitted optional argument); a missing argument counts as
// Undefined.
bool isArgumentUndefined(const core::ArgumentList& arguments, int n);

// The text without the core::is_space characters at its start and its end.
std::u16string trimSpaces(std::u16string_view text);
// The text without the core::is_space characters at its end.
std::u16string trimRight(std::u16string_view text);

}  // namespace tabra
