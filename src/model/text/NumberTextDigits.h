#pragma once
// The digits of a number as a user typed it.
#include <cstdint>
#include <string_view>

namespace tabra {

// Splits the text at the thread's decimal separator when the text reads as a number in the
// thread's numeric format, else at "."; integerDigits counts the characters before the separator
// without the group separators among them (the whole text without a separator), fractionDigits
// the characters after it (0 without a separator).
void countNumberTextDigits(std::u16string_view text, uint64_t& integerDigits, uint64_t& fractionDigits);

}  // namespace tabra
