#pragma once
// Reading, writing and calling a scripting object by name, as a script does, with the error text
// of a refusal for the tests that expect one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ResourceBundle.h"
#include "core/ScriptingInterfaces.h"
#include "core/String.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/common/ResourceText.h"

namespace tabra::test {

inline core::ComPtr<core::IContext> contextOf(const core::Value& value)
{
    return core::query<core::IContext>(value.getIValue());
}

inline core::Value readProperty(core::IContext& object, std::u16string_view name)
{
    const int prop = object.findProp(name);
    if (prop == core::kNotFound) throw std::runtime_error("no property " + core::utf16_to_utf8(name));
    core::GenericValue value;
    if (!object.getPropVal(prop, value)) throw std::runtime_error("reading failed: " + core::utf16_to_utf8(name));
    return value;
}

// False when the object refuses quietly (the write answers false or the property is read-only).
inline bool writeProperty(core::IContext& object, std::u16string_view name, const core::Value& value)
{
    const int prop = object.findProp(name);
    if (prop == core::kNotFound) throw std::runtime_error("no property " + core::utf16_to_utf8(name));
    return object.isPropWritable(prop) && object.setPropVal(prop, core::GenericValue(value));
}

// Omitted trailing arguments take their defaults.
inline core::Value callMethod(core::IContext& object, std::u16string_view name, std::vector<core::Value> arguments = {})
{
    const int method = object.findMethod(name);
    if (method == core::kNotFound) throw std::runtime_error("no method " + core::utf16_to_utf8(name));
    std::vector<core::GenericValue> values;
    for (const core::Value& a : arguments) values.emplace_back(a);
    for (int i = static_cast<int>(values.size()); i < object.getNParams(method); ++i) {
        values.emplace_back();
        object.getParamDefValue(method, i, &values.back());
    }
    core::ArgumentList list;
    for (core::GenericValue& v : values) list.push_back(&v);
    core::GenericValue result;
    if (!object.call(method, object.hasRetVal(method) ? &result : nullptr, list))
        throw std::runtime_error("call failed: " + core::utf16_to_utf8(name));
    return result;
}

// The text of the core::Exception that f raises; "<no error>" when it raises none.
template <class F>
std::u16string refusalOf(F&& f)
{
    try {
        f();
    } catch (const core::Exception& e) {
        return e.descr();
    }
    return u"<no error>";
}

// The texts of the platform's errors and of the component's refusals, for comparison.
inline std::u16string platformText(const char* textId) { return core::load_wstring("velkor", textId); }
inline std::u16string componentText(const char* textId) { return loadResourceString(textId); }
// The parameter error's text for the 0-based argument n.
inline std::u16string parameterText(const char* textId, int n)
{
    return core::replace_all(platformText(textId), u"%d", core::string_ito(static_cast<int64_t>(n) + 1));
}

}  // namespace tabra::test
