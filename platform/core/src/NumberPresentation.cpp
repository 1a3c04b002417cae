#include "NumberPresentation.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/NumericFormat.h"
#include "core/Utf.h"

namespace core {

namespace {

// The first size of a list of group sizes ("3,0": groups of three); beyond kMaxGroupingSize,
// nothing.
std::optional<int> groupSize(const std::u16string* sizes)
{
    if (!sizes) return std::nullopt;
    const std::u16string first = sizes->substr(0, sizes->find(u','));
    const std::optional<int> size = cappedCount(&first, NumericFormat::kMaxGroupingSize + 1);
    if (!size || *size > NumericFormat::kMaxGroupingSize) return std::nullopt;
    return size;
}

// The separators and the group size: those set, else the locale's, else the calling thread's.
// Leading zeros are grouped only by a group size that is set.
NumericFormat numericFormat(const FormatSettings& settings)
{
    NumericFormat base = Thread::getNumericFormat();
    if (const std::u16string* locale = settings.value(kLocaleName); locale && !locale->empty()) {
        try {
            base = NumericFormat::fromLocale(utf16_to_utf8(*locale).c_str());
        } catch (const Exception&) {
            // a locale ICU cannot read: the thread's format
        }
    }
    const std::u16string* decimal = settings.value(kNumDecSeparator);
    const std::u16string* group = settings.value(kNumGroupSeparator);
    std::optional<int> size = groupSize(settings.value(kNumGrouping));
    if (!size && settings.has(kNumLeadingZeroes)) size = 0;
    if (!decimal && !group && !size) return base;
    std::u16string decimalText = decimal ? *decimal : base.getDecimalSeparator();
    std::u16string groupText = group ? *group : base.getGroupingSeparator();
    // A separator set to the other one of the base format takes that one's place ("," as the
    // decimal separator makes "." the group separator).
    if (!group && groupText == decimalText) groupText = base.getDecimalSeparator();
    if (!decimal && decimalText == groupText) decimalText = base.getGroupingSeparator();
    try {
        return NumericFormat(std::move(decimalText), std::move(groupText), size ? *size : base.getGroupingSize());
    } catch (const Exception&) {
        return base;  // separators that cannot work together: the base format's
    }
}

}  // namespace

std::u16string formatNumber(const Numeric& number, const FormatSettings& settings)
{
    if (number.isZero())
        if (const std::u16string* zero = settings.value(kNumZero)) return *zero;
    int shift = boundedInteger(settings.value(kNumShift), kMaxDecimalShift).value_or(0);
    Numeric shown = number;
    if (shift != 0) {
        try {
            shown = number * Numeric::pow10(-shift);
        } catch (const Exception&) {
            shift = 0;  // beyond the range of numbers: shown unshifted
        }
    }
    constexpr int kMaxDigits = NumericFormat::kMaxFormatDigits;
    const std::optional<int> fixed = cappedCount(settings.value(kNumFractDigits), kMaxDigits);
    const std::optional<int> total = cappedCount(settings.value(kNumDigits), kMaxDigits);
    const NumericDigits own = shown.lengthAndPrecision();
    int fraction = fixed ? *fixed : std::min(own.precision, kMaxDigits);
    // All digits counted: what the integer part leaves of them are fraction digits.
    if (total && !fixed) fraction = std::min(fraction, std::max(*total - (own.length - own.precision), 0));
    const int integer = total && settings.has(kNumLeadingZeroes) ? std::max(*total - fraction, 1) : 1;
    std::u16string text = numericFormat(settings).format(shown, integer, 0, fraction, fraction);
    if (shift == kPercentShift) text += u'%';
    return text;
}

}  // namespace core
