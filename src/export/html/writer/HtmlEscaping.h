#pragma once
// Escaping of document strings where they land in a page: a text node, an attribute value, a
// CSS font family. Every document string goes through one of these; the ampersand is escaped
// first, so that an escape already in the text is shown as written.
#include <string>
#include <string_view>

namespace tabra {

// "&", "<" and ">" as references, in that order.
void appendEscapedText(std::u16string& out, std::u16string_view text);
std::u16string escapedText(std::u16string_view text);

// The text-node escapes and both quotes, for a value between quotes of either kind.
void appendEscapedAttribute(std::u16string& out, std::u16string_view text);
std::u16string escapedAttribute(std::u16string_view text);

// A font face as one quoted CSS string: quotes, backslashes, angle brackets, ampersands and
// control characters become CSS escapes, so that the face can neither end the string, the
// declaration nor a STYLE element, and the result is also safe inside a quoted attribute.
std::u16string quotedCssFontFamily(std::u16string_view face);

}  // namespace tabra
