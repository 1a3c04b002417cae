#pragma once
// The wrong-format errors of the style readers and appliers (import/ods/OdsErrors.h),
// with a text that says which value or style is wrong.
#include <string>
#include <string_view>

namespace tabra::ods {

inline constexpr int kLineStyleValue = 20100;      // an attribute value outside its list
inline constexpr int kLineStyleKind = 20101;       // a style name that finds a record of another kind

// "ATTRIBUTE: "VALUE" is not a known value".
[[noreturn]] void raiseUnknownStyleValue(std::u16string_view attribute, std::u16string_view value);
// "style "NAME" is not a WHAT".
[[noreturn]] void raiseWrongStyleKind(std::u16string_view name, std::u16string_view what);

}  // namespace tabra::ods
