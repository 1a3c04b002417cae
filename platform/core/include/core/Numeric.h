#pragma once
// An exact decimal number: a sign, a coefficient of at most kPrecision (38) decimal digits and a
// power-of-ten exponent. No binary floating point is used inside.
//
// Precision rules:
// - +, -, * are exact while the exact result has at most kPrecision significant digits; a longer
//   result is rounded to kPrecision digits, halves away from zero. Division rounds the same way.
// - Parsing keeps kPrecision significant digits and rounds the rest away the same way.
// - Magnitudes range from 10^kMinExponent up to below 10^(kMaxExponent + 1). A result at or above
//   the top raises core::Exception; digits below 10^kMinExponent are rounded off (halves away from
//   zero), so a result too small for the range becomes 0.
// - Values are kept normalised (no trailing zeros in the coefficient, no negative zero), so equal
//   numbers compare, hash and print the same: 1.50 is 1.5, -0 is 0.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class RoundMode { HalfAwayFromZero, HalfEven, Truncate };

// The digits of a number's plain decimal text: `length` counts the integer digits without leading
// zeros plus the fraction digits, `precision` the fraction digits (0.05 gives 2 and 2, 100 gives 3
// and 0, 0 gives 0 and 0).
struct NumericDigits {
    int length = 0;
    int precision = 0;
    friend bool operator==(const NumericDigits&, const NumericDigits&) = default;
};

class Numeric {
public:
    static constexpr int kPrecision = 38;
    static constexpr int kMaxExponent = 999;
    static constexpr int kMinExponent = -999;
    // Texts longer than this are not numbers (the longest plain text of a Numeric is shorter).
    static constexpr size_t kMaxTextLength = 1100;

    Numeric() = default;  // 0
    Numeric(int32_t value);
    Numeric(uint32_t value);
    Numeric(int64_t value);
    Numeric(uint64_t value);

    // The shortest decimal that reads back as the double; NaN and infinities raise
    // IllegalArgumentException.
    static Numeric fromDouble(double value);
    // 10 to the power exponent, exactly; out of range raises core::Exception.
    static Numeric pow10(int exponent);

    // The whole text must be a number: an optional sign, digits with an optional '.' (at least one
    // digit on either side of it), an optional exponent "e"/"E" with an optional sign and digits.
    // Nothing else, no spaces. False for anything else and for numbers out of range.
    static bool parse(std::u16string_view text, Numeric& out) noexcept;
    // parse(), raising IllegalArgumentException for a malformed or out-of-range text.
    static Numeric fromString(std::u16string_view text);
    // Reads the longest number at the start of the text (same syntax as parse) and ignores the
    // rest. Returns how many code units it read: 0, with out = 0, when the text does not start
    // with a number or the number is out of range.
    static size_t parsePrefix(std::u16string_view text, Numeric& out) noexcept;

    // Plain decimal text: '-' for negatives, '.' as the point, no exponent, no trailing zeros.
    std::u16string toString() const;
    // The nearest double (correctly rounded); beyond the double range: +-infinity or +-0.
    double toDouble() const;
    // Truncate toward zero; a value out of the target range raises IllegalArgumentException.
    int64_t toInt64() const;
    int32_t toInt() const;

    // The parts of a number whose digits fit 64 bits: value = (-1)^negative * digits * 10^exponent.
    // False for larger numbers. fromSmallParts of the parts gives back the same number.
    bool smallParts(uint64_t& digits, int32_t& exponent, bool& negative) const noexcept;
    static Numeric fromSmallParts(uint64_t digits, int32_t exponent, bool negative) noexcept;

    bool isZero() const { return high_ == 0 && low_ == 0; }
    int sign() const { return isZero() ? 0 : (negative_ ? -1 : 1); }
    Numeric abs() const;
    Numeric operator-() const;

    // Rounds to fractionDigits digits after the point (negative: to tens, hundreds, ...).
    Numeric round(int fractionDigits, RoundMode mode = RoundMode::HalfAwayFromZero) const;
    // The largest integer not above the value.
    Numeric floor() const;
    NumericDigits lengthAndPrecision() const;
    size_t hash() const;

    friend Numeric operator+(const Numeric& a, const Numeric& b);
    friend Numeric operator-(const Numeric& a, const Numeric& b);
    friend Numeric operator*(const Numeric& a, const Numeric& b);
    // Division by zero raises core::Exception.
    friend Numeric operator/(const Numeric& a, const Numeric& b);
    // The exact remainder of truncating division: a - trunc(a / b) * b, with the sign of a.
    // Division by zero raises core::Exception.
    friend Numeric operator%(const Numeric& a, const Numeric& b);
    Numeric& operator+=(const Numeric& b) { return *this = *this + b; }
    Numeric& operator-=(const Numeric& b) { return *this = *this - b; }
    Numeric& operator*=(const Numeric& b) { return *this = *this * b; }
    Numeric& operator/=(const Numeric& b) { return *this = *this / b; }

    friend bool operator==(const Numeric& a, const Numeric& b) = default;
    friend std::strong_ordering operator<=>(const Numeric& a, const Numeric& b);

private:
    friend class NumericBuilder;

    // value = (-1)^negative_ * (high_ * 2^64 + low_) * 10^exponent_, normalised.
    uint64_t high_ = 0;
    uint64_t low_ = 0;
    int32_t exponent_ = 0;
    bool negative_ = false;
};

struct NumericHash {
    size_t operator()(const Numeric& value) const { return value.hash(); }
};

}  // namespace core
