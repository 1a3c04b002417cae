// The numbers of the format translation: fractions, rounding to decimals and mantissas.
#include <algorithm>

#include "core/Numeric.h"
#include "model/excel/ExcelFormatCodeParser.h"

namespace tabra {

namespace {

size_t decimalPlaces(std::u16string_view text)
{
    const size_t point = text.find(u'.');
    return point == std::u16string_view::npos ? 0 : text.size() - point - 1;
}

}  // namespace

namespace excel {

ExcelFraction ExcelFraction::fromNumeric(const core::Numeric& value)
{
    ExcelFraction f;
    f.whole = value.floor();
    f.denominator = core::Numeric::pow10(value.lengthAndPrecision().precision);
    f.numerator = ((value - f.whole) * f.denominator).floor();
    return f;
}

ExcelFraction approximateFraction(const ExcelFraction& f, int maxDigits)
{
    const double x = f.toDouble();
    const core::Numeric limit = core::Numeric::pow10(std::clamp(maxDigits, 0, kMaxFractionDenominatorDigits));
    ExcelFraction lower{f.whole, core::Numeric(), core::Numeric(1)};
    ExcelFraction upper{f.whole, core::Numeric(1), core::Numeric(1)};
    while (lower.denominator < limit && upper.denominator < limit && lower.toDouble() < x && x < upper.toDouble()) {
        ExcelFraction mediant{f.whole, lower.numerator + upper.numerator, lower.denominator + upper.denominator};
        if (!(mediant.denominator < limit)) break;
        (mediant.toDouble() > x ? upper : lower) = std::move(mediant);
    }
    ExcelFraction result = x - lower.toDouble() >= upper.toDouble() - x ? upper : lower;
    if (result.numerator == result.denominator) {
        result.whole += core::Numeric(1);
        result.numerator = core::Numeric();
    }
    return result;
}

void roundToDecimals(std::u16string& text, int decimals)
{
    text = core::Numeric::fromString(text).round(decimals).toString();
    const size_t places = decimalPlaces(text);
    if (places >= static_cast<size_t>(decimals)) return;
    if (text.find(u'.') == std::u16string::npos) text += u'.';
    text.append(static_cast<size_t>(decimals) - places, u'0');
}

int normalizeMantissa(std::u16string& text)
{
    core::Numeric x;
    if (!core::Numeric::parse(text, x) || x.isZero()) {
        text = u"0";
        return 0;
    }
    const core::Numeric ten(10), one(1);
    int exponent = 0;
    while (x >= ten) x /= ten, ++exponent;
    while (x < one) x *= ten, --exponent;
    text = x.toString();
    return exponent;
}

}  // namespace excel

}  // namespace tabra
