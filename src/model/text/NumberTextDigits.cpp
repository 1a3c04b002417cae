#include "model/text/NumberTextDigits.h"

#include <string>

#include "core/NumericFormat.h"

namespace tabra {

void countNumberTextDigits(std::u16string_view text, uint64_t& integerDigits, uint64_t& fractionDigits)
{
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    core::Numeric parsed;
    const bool local = format.parse(text, parsed);
    const std::u16string separator = local ? format.getDecimalSeparator() : u".";
    const size_t split = text.find(separator);
    const std::u16string_view integerPart = split == std::u16string_view::npos ? text : text.substr(0, split);
    uint64_t groupCharacters = 0;
    const std::u16string& group = format.getGroupingSeparator();
    if (local && !group.empty())
        for (size_t at = integerPart.find(group); at != std::u16string_view::npos; at = integerPart.find(group, at + group.size()))
            groupCharacters += group.size();
    integerDigits = integerPart.size() - groupCharacters;
    fractionDigits = split == std::u16string_view::npos ? 0 : text.size() - split - separator.size();
}

}  // namespace tabra
