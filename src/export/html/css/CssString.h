#pragma once
// Document texts inside CSS: a quoted string that stays one inert value wherever the CSS lands,
// in a STYLE element or in a style attribute.
#include <string>
#include <string_view>

namespace tabra::html {

// text in single quotes; quotes, the backslash, "<", ">", "&" and control characters as hex
// escapes ("\22 "), NUL as the replacement character.
std::u16string cssQuotedString(std::u16string_view text);

}  // namespace tabra::html
