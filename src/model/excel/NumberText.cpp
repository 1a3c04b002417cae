#include "model/excel/NumberText.h"

#include <cmath>

#include "core/NumericFormat.h"
#include "core/String.h"

namespace tabra::excel {

namespace {

// A double keeps 15 decimal digits.
constexpr uint32_t kMaxDigits = 15;

class Scanner {
public:
    Scanner(std::u16string_view text, const NumberTextSeparators& separators) : text_(text), separators_(separators) {}

    bool atEnd() const { return position_ >= text_.size(); }
    char16_t at(size_t offset) const
    {
        return position_ + offset < text_.size() ? text_[position_ + offset] : char16_t{0};
    }
    bool digitAt(size_t offset) const { return position_ + offset < text_.size() && core::is_digit(text_[position_ + offset]); }
    bool isGroupSeparator(char16_t c) const
    {
        if (separators_.group == 0) return false;
        return c == separators_.group || (separators_.group == u' ' && c == u'\u00A0');
    }
    void skipSpaces()
    {
        while (!atEnd() && core::is_space(text_[position_])) ++position_;
    }
    // The digit at the position, added to the number read so far.
    void takeDigit(uint64_t& number, uint32_t& count)
    {
        number = number * 10 + static_cast<uint64_t>(text_[position_] - u'0');
        ++count;
        ++position_;
    }
    size_t position() const { return position_; }
    void moveTo(size_t position) { position_ = position; }
    void skip(size_t count) { position_ += count; }
    std::u16string_view rest() const { return text_.substr(std::min(position_, text_.size())); }

private:
    std::u16string_view text_;
    const NumberTextSeparators& separators_;
    size_t position_ = 0;
};

// The integer part in groups: one to three digits, then groups of a separator and three digits.
// False, the scanner back at the first digit, when no group follows the first digits.
bool readGroupedInteger(Scanner& scan, uint64_t& integer, uint32_t& digits)
{
    const size_t start = scan.position();
    uint64_t number = 0;
    uint32_t count = 0;
    while (count < 3 && scan.digitAt(0)) scan.takeDigit(number, count);
    auto groupFollows = [&scan] { return scan.isGroupSeparator(scan.at(0)) && scan.digitAt(1) && scan.digitAt(2) && scan.digitAt(3); };
    if (!groupFollows()) {
        scan.moveTo(start);
        return false;
    }
    while (groupFollows()) {
        scan.skip(1);
        for (int i = 0; i < 3; ++i) scan.takeDigit(number, count);
    }
    integer = number;
    digits = count;
    return true;
}

// What may follow the number: spaces, then nothing or one word that does not start with a digit
// and is one character long or has a second character that is neither a digit nor a space; then
// spaces to the end.
bool isSuffix(std::u16string_view rest)
{
    size_t i = 0;
    while (i < rest.size() && core::is_space(rest[i])) ++i;
    if (i == rest.size()) return true;
    if (core::is_digit(rest[i])) return false;
    if (i + 1 == rest.size()) return true;
    if (core::is_digit(rest[i + 1]) || core::is_space(rest[i + 1])) return false;
    i += 2;
    while (i < rest.size() && !core::is_space(rest[i])) ++i;
    while (i < rest.size() && core::is_space(rest[i])) ++i;
    return i == rest.size();
}

}  // namespace

NumberTextSeparators NumberTextSeparators::ofCallingThread()
{
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    NumberTextSeparators separators;
    const std::u16string& decimal = format.getDecimalSeparator();
    const std::u16string& group = format.getGroupingSeparator();
    separators.decimal = decimal.empty() ? char16_t{0} : decimal.front();
    separators.group = group.empty() || format.getGroupingSize() == 0 ? char16_t{0} : group.front();
    return separators;
}

std::optional<NumberText> parseNumberText(std::u16string_view text, bool allowSuffix, const NumberTextSeparators& separators)
{
    if (text.empty()) return std::nullopt;
    Scanner scan(text, separators);
    NumberText result;
    scan.skipSpaces();
    if (scan.at(0) == u'-') {
        result.negative = true;
        scan.skip(1);
        scan.skipSpaces();
    }
    if (!scan.digitAt(0)) return std::nullopt;
    result.leadingZero = scan.at(0) == u'0';

    uint64_t integer = 0;
    uint32_t integerDigits = 0;
    if (readGroupedInteger(scan, integer, integerDigits)) {
        result.grouped = true;
    } else {
        while (scan.digitAt(0)) scan.takeDigit(integer, integerDigits);
    }
    result.integerDigits = integerDigits;

    uint64_t fraction = 0;
    uint32_t fractionDigits = 0;
    if (separators.decimal != 0 && !scan.atEnd() && scan.at(0) == separators.decimal) {
        scan.skip(1);
        if (!scan.digitAt(0)) return std::nullopt;
        while (scan.digitAt(0)) scan.takeDigit(fraction, fractionDigits);
        result.hasFraction = true;
        result.fractionDigits = fractionDigits;
    }

    if (!scan.atEnd()) {
        if (!allowSuffix || !isSuffix(scan.rest())) return std::nullopt;
        result.suffix = std::u16string(scan.rest());
    }

    if (integerDigits + fractionDigits > kMaxDigits) return std::nullopt;
    uint64_t scale = 1;
    for (uint32_t i = 0; i < fractionDigits; ++i) scale *= 10;
    const uint64_t digits = integer * scale + fraction;
    // Both operands are exact doubles (below 2^53), so the one division rounds the exact
    // quotient correctly, as the decimal quotient's nearest double does.
    const double value = static_cast<double>(digits) / static_cast<double>(scale);
    if (std::floor(value * static_cast<double>(scale) + 0.5) != static_cast<double>(digits)) return std::nullopt;
    result.value = result.negative ? -value : value;
    return result;
}

}  // namespace tabra::excel
