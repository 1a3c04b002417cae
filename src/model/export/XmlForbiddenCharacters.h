#pragma once
// Texts made safe for an XML part: the writers of XML packages keep a text's length and mark what
// XML 1.0 cannot hold, rather than drop it.
#include <string>
#include <string_view>

namespace tabra {

// The text with every code unit XML 1.0 forbids (controls other than tab, line feed and carriage
// return, U+FFFE, U+FFFF and unpaired surrogates) replaced by U+FFFD.
std::u16string replaceForbiddenXmlCharacters(std::u16string_view text);

// Whether the text holds a code unit that replaceForbiddenXmlCharacters replaces.
bool hasForbiddenXmlCharacters(std::u16string_view text) noexcept;

}  // namespace tabra
