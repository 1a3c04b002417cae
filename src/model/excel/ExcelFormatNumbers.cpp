// The numbers of the format translation: fractions, rounding to decimals and mantissas.
#include <algorithm>
#include <cstdint>

#include "core/Numeric.h"
#include "model/excel/ExcelFormatCodeParser.h"

namespace tabra {

namespace {

size_t decimalPlaces(std::u16string_view text)
{
    const size_t point = text.find(u'.');
    return point == std::u16string_view::npos ? 0 : text.size() - point - 1;
}

// A fraction of the search for the nearest one.
struct Ratio {
    int64_t numerator = 0;
    int64_t denominator = 1;
};

double valueOf(double whole, const Ratio& r) { return whole + static_cast<double>(r.numerator) / static_cast<double>(r.denominator); }

// The largest k from 1 to most for which holds(k), 0 when none does; holds is true up to some k
// and false after it.
template <class Holds>
int64_t lastHolding(int64_t most, Holds holds)
{
    int64_t low = 0, high = most;
    while (low < high) {
        const int64_t middle = low + (high - low + 1) / 2;
        if (holds(middle)) low = middle;
        else high = middle - 1;
    }
    return low;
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
    const double whole = f.whole.toDouble();
    int64_t limit = 1;
    for (int i = std::clamp(maxDigits, 0, kMaxFractionDenominatorDigits); i > 0; --i) limit *= 10;
    // The walk of mediants toward x, each run of steps to one side taken at once: step k of a run
    // that moves upper is upper + k lower (numerators and denominators), of one that moves lower
    // lower + k upper. A run's values move one way, so its last step is found by halving.
    Ratio lower{0, 1}, upper{1, 1};
    while (lower.denominator < limit && upper.denominator < limit && valueOf(whole, lower) < x && x < valueOf(whole, upper)) {
        if (lower.denominator + upper.denominator >= limit) break;
        if (valueOf(whole, {lower.numerator + upper.numerator, lower.denominator + upper.denominator}) > x) {
            const Ratio from = upper;
            const auto step = [&](int64_t k) { return Ratio{from.numerator + k * lower.numerator, from.denominator + k * lower.denominator}; };
            upper = step(lastHolding((limit - 1 - from.denominator) / lower.denominator, [&](int64_t k) { return valueOf(whole, step(k)) > x; }));
        } else {
            // A step onto x itself ends the walk.
            const Ratio from = lower;
            const auto step = [&](int64_t k) { return Ratio{from.numerator + k * upper.numerator, from.denominator + k * upper.denominator}; };
            const int64_t below = lastHolding((limit - 1 - from.denominator) / upper.denominator, [&](int64_t k) { return valueOf(whole, step(k)) < x; });
            lower = step(below == 0 ? 1 : below);
        }
    }
    const Ratio& nearest = x - valueOf(whole, lower) >= valueOf(whole, upper) - x ? upper : lower;
    ExcelFraction result{f.whole, core::Numeric(nearest.numerator), core::Numeric(nearest.denominator)};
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
