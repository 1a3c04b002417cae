#pragma once
// Texts made safe for XML 1.0 without changing their length: every code unit XML forbids becomes
// U+FFFD, the replacement character a reader shows for it. The package writers pass document
// texts through it, since the platform's XML writer would drop such characters.
#include <string>
#include <string_view>

namespace tabra {

// Whether the text holds a code unit XML 1.0 forbids: a control other than tab, line feed and
// carriage return, U+FFFE, U+FFFF or an unpaired surrogate.
bool hasForbiddenXmlCharacters(std::u16string_view text) noexcept;
// The text with every such code unit replaced by U+FFFD.
std::u16string replaceForbiddenXmlCharacters(std::u16string_view text);

}  // namespace tabra
