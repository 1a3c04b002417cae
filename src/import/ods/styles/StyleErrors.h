#pragma once
// The wrong-format error of the style readers and appliers: core::FileException code 8 with the
// source "ImportODS" and a text that says which value or style is wrong; the importer replaces it
// by the one that names the package.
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
