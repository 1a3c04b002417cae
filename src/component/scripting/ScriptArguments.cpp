/*
 * Looks up a script argument by position, reads an object, a code or its absence from it, and
 * trims text. The argument readers share one bounds-checked lookup, and both trims share one
 * search for the end of the text.
 */
#include "component/scripting/ScriptArguments.h"

#include "core/String.h"
#include "core/Value.h"

namespace tabra {

namespace {

const core::GenericValue* argumentAt(const core::ArgumentList& arguments, int n) noexcept
{
    return n >= 0 && static_cast<size_t>(n) < arguments.size() ? arguments[static_cast<size_t>(n)] : nullptr;
}

size_t endWithoutSpaces(std::u16string_view text) noexcept
{
    size_t end = text.size();
    while (end > 0 && core::is_space(text[end - 1])) --end;
    return end;
}

}  // namespace

core::ComPtr<IUnknown> queryArgumentInterface(const core::ArgumentList& arguments, int n, const IID& iid)
{
    const core::GenericValue* argument = argumentAt(arguments, n);
    core::IValue* object = argument ? argument->getIValue() : nullptr;
    // The QueryInterface result is not tested, since found stays null on failure. On success it
    // holds the pointer for iid itself, which the header's template relies on when it casts to T.
    core::ComPtr<IUnknown> found;
    if (object) object->QueryInterface(iid, found.putVoid());
    return found;
}

bool getTypedArgumentCode(const core::ArgumentList& arguments, int n, const GUID& typeId, int32_t& code)
{
    const core::GenericValue* argument = argumentAt(arguments, n);
    core::IValue* object = argument ? argument->getIValue() : nullptr;
    // The type must match before the data is read as a 32-bit code.
    if (!object || argument->type().getCLSID() != typeId) return false;
    const void* data = object->getDataPtr();
    if (!data) return false;
    code = *static_cast<const int32_t*>(data);
    return true;
}

bool isArgumentUndefined(const core::ArgumentList& arguments, int n)
{
    const core::GenericValue* argument = argumentAt(arguments, n);
    return !argument || argument->type().getTypeCode() == core::TypeCode::Undefined;
}

std::u16string trimSpaces(std::u16string_view text)
{
    // The end bounds the search for the start: two spaces, "ab" and one space give end 4 and begin
    // 2; a text of spaces gives 0 and 0.
    const size_t end = endWithoutSpaces(text);
    size_t begin = 0;
    while (begin < end && core::is_space(text[begin])) ++begin;
    return std::u16string(text.substr(begin, end - begin));
}

std::u16string trimRight(std::u16string_view text) { return std::u16string(text.substr(0, endWithoutSpaces(text))); }

}  // namespace tabra
