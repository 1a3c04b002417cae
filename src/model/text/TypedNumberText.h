#pragma once
// A number typed as text, in canonical form.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra {

// out is the text with its number rewritten in canonical form, its surrounding spaces kept; empty
// when the text reads as no number or is in that form already. Up to compatibility version 80308
// the form is the plain form of the number (and a text that starts with "0" or "-0" stays as it
// is); later ones keep the digits typed before and after the separator.
std::u16string& normalizeNumberText(std::u16string& out, std::u16string_view text, int32_t compatibilityVersion);

}  // namespace tabra
