#pragma once
// Text put between the single quotes of a JavaScript string literal inside an HTML script
// element: backslash, both quotes, CR, LF, U+2028 and U+2029 are escaped, other control
// characters as \xHH, and "<" is written as \x3C, so that no text can end the string or the
// script element.
#include <string>
#include <string_view>

namespace tabra {

std::u16string escapeJavaScriptString(std::u16string_view text);

}  // namespace tabra
