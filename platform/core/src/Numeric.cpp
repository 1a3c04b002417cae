#include "core/Numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {

namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr int kPrecision = Numeric::kPrecision;
// Exponent digits beyond this are not accumulated; any such number is out of range anyway.
constexpr int64_t kExponentTextCap = 1'000'000'000;
// Leading characters of a malformed text quoted in an error message.
constexpr size_t kQuotedTextLength = 64;

// A 256-bit unsigned integer, the working width of the arithmetic: two 38-digit coefficients
// multiply into it, and a 38-digit coefficient scaled by 10^39 still fits (10^77 < 2^256).
struct U256 {
    std::array<uint64_t, 4> w{};  // least significant word first

    constexpr U256() = default;
    constexpr explicit U256(uint128 value) : w{static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64), 0, 0}
    {
    }
    constexpr bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // The low 128 bits; callers use it where the value is known to fit.
    constexpr uint128 low128() const { return (static_cast<uint128>(w[1]) << 64) | w[0]; }
};

constexpr int compare(const U256& a, const U256& b)
{
    for (size_t i = 4; i-- > 0;)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// a + b; the callers keep sums below 2^256.
constexpr U256 add(const U256& a, const U256& b)
{
    U256 r;
    uint128 carry = 0;
    for (size_t i = 0; i < 4; ++i) {
        uint128 s = static_cast<uint128>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<uint64_t>(s);
        carry = s >> 64;
    }
    return r;
}

// a - b for a >= b.
constexpr U256 sub(const U256& a, const U256& b)
{
    U256 r;
    uint64_t borrow = 0;
    for (size_t i = 0; i < 4; ++i) {
        uint64_t d = a.w[i] - b.w[i] - borrow;
        borrow = (a.w[i] < b.w[i] || (a.w[i] == b.w[i] && borrow)) ? 1 : 0;
        r.w[i] = d;
    }
    return r;
}

// a * m; the callers keep products below 2^256.
constexpr U256 mulSmall(const U256& a, uint64_t m)
{
    U256 r;
    uint128 carry = 0;
    for (size_t i = 0; i < 4; ++i) {
        uint128 p = static_cast<uint128>(a.w[i]) * m + carry;
        r.w[i] = static_cast<uint64_t>(p);
        carry = p >> 64;
    }
    return r;
}

// a / d in place; returns a % d.
constexpr uint64_t divSmall(U256& a, uint64_t d)
{
    uint128 rem = 0;
    for (size_t i = 4; i-- > 0;) {
        uint128 cur = (rem << 64) | a.w[i];
        a.w[i] = static_cast<uint64_t>(cur / d);
        rem = cur % d;
    }
    return static_cast<uint64_t>(rem);
}

U256 mul(uint128 a, uint128 b)
{
    U256 lowPart = mulSmall(U256(a), static_cast<uint64_t>(b));
    U256 highPart = mulSmall(U256(a), static_cast<uint64_t>(b >> 64));
    U256 shifted;
    shifted.w = {0, highPart.w[0], highPart.w[1], highPart.w[2]};
    return add(lowPart, shifted);
}

// n / d in place by binary long division; returns n % d. d must be below 2^127.
uint128 divLarge(U256& n, uint128 d)
{
    U256 q;
    uint128 rem = 0;
    for (unsigned bit = 256; bit-- > 0;) {
        rem = (rem << 1) | ((n.w[bit / 64] >> (bit % 64)) & 1);
        if (rem >= d) {
            rem -= d;
            q.w[bit / 64] |= uint64_t{1} << (bit % 64);
        }
    }
    n = q;
    return rem;
}

constexpr std::array<uint128, kPrecision + 1> kPow10 = [] {
    std::array<uint128, kPrecision + 1> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

constexpr std::array<U256, 78> kPow10Wide = [] {
    std::array<U256, 78> t{};
    t[0] = U256(1);
    for (size_t i = 1; i < t.size(); ++i) t[i] = mulSmall(t[i - 1], 10);
    return t;
}();

constexpr std::array<uint64_t, 20> kPow10Small = [] {
    std::array<uint64_t, 20> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

// 10^k from the tables, for an exponent the caller keeps within them.
constexpr uint64_t smallPowerOfTen(int64_t k) { return kPow10Small[static_cast<size_t>(k)]; }
constexpr uint128 powerOfTen(int64_t k) { return kPow10[static_cast<size_t>(k)]; }

int digitCount(uint128 v)
{
    if (v >> 64 == 0) {
        const uint64_t small = static_cast<uint64_t>(v);
        int d = 0;
        while (d < 20 && small >= smallPowerOfTen(d)) ++d;
        return d;
    }
    int d = 0;
    while (d <= kPrecision && v >= powerOfTen(d)) ++d;
    return d;
}

int digitCount(const U256& v)
{
    auto it = std::upper_bound(kPow10Wide.begin(), kPow10Wide.end(), v,
                               [](const U256& a, const U256& b) { return compare(a, b) < 0; });
    return static_cast<int>(it - kPow10Wide.begin());
}

// c * 10^k for k up to 76 (the product must stay below 2^256).
U256 scaleUp(uint128 c, int64_t k)
{
    U256 r(c);
    for (; k > 0; k -= 19) r = mulSmall(r, smallPowerOfTen(std::min<int64_t>(k, 19)));
    return r;
}

[[noreturn]] void throwOverflow()
{
    throw Exception(u"Numeric overflow: the magnitude of a number must stay below 1e" +
                    utf8_to_utf16(std::to_string(Numeric::kMaxExponent + 1)));
}

[[noreturn]] void throwDivisionByZero() { throw Exception(u"Numeric division by zero"); }

std::u16string quoted(std::u16string_view text)
{
    std::u16string q(text.substr(0, kQuotedTextLength));
    if (text.size() > kQuotedTextLength) q += u"...";
    return u"\"" + q + u"\"";
}

}  // namespace

// The internal view of a Numeric for the arithmetic below.
class NumericBuilder {
public:
    static uint128 coefficient(const Numeric& n) { return (static_cast<uint128>(n.high_) << 64) | n.low_; }
    static int32_t exponent(const Numeric& n) { return n.exponent_; }
    static bool negative(const Numeric& n) { return n.negative_; }

    // Rounds negative * c * 10^e to kPrecision digits and to the exponent floor (halves away
    // from zero), normalises it and checks the range.
    static Numeric make(bool negative, U256 c, int64_t e)
    {
        if (c.isZero()) return {};
        if ((c.w[1] | c.w[2] | c.w[3]) == 0 && e >= Numeric::kMinExponent) return makeSmall(negative, c.w[0], e);
        const int digits = digitCount(c);
        const int64_t drop = std::max<int64_t>({0, digits - kPrecision, Numeric::kMinExponent - e});
        if (drop > 0) {
            if (drop > digits) return {};
            for (int64_t rest = drop - 1; rest > 0; rest -= 19)
                divSmall(c, smallPowerOfTen(std::min<int64_t>(rest, 19)));
            if (divSmall(c, 10) >= 5) c = add(c, U256(1));
            if (c.isZero()) return {};
            e += drop;
        }
        uint128 q = c.low128();
        while (q % 10 == 0) {
            q /= 10;
            ++e;
        }
        if (e + digitCount(q) - 1 > Numeric::kMaxExponent) throwOverflow();
        Numeric n;
        n.high_ = static_cast<uint64_t>(q >> 64);
        n.low_ = static_cast<uint64_t>(q);
        n.exponent_ = static_cast<int32_t>(e);
        n.negative_ = negative;
        return n;
    }

    // make() of a non-zero coefficient of at most 20 digits, nothing to round at the floor.
    static Numeric makeSmall(bool negative, uint64_t q, int64_t e)
    {
        while (q % 10 == 0) {
            q /= 10;
            ++e;
        }
        int digits = 1;
        while (digits < 20 && q >= smallPowerOfTen(digits)) ++digits;
        if (e + digits - 1 > Numeric::kMaxExponent) throwOverflow();
        Numeric n;
        n.low_ = q;
        n.exponent_ = static_cast<int32_t>(e);
        n.negative_ = negative;
        return n;
    }
    static Numeric withSign(const Numeric& n, bool negative)
    {
        Numeric r = n;
        r.negative_ = negative && !n.isZero();
        return r;
    }
};

namespace {

using B = NumericBuilder;

// The position of the leading digit: 0 for units, 1 for tens, -1 for tenths.
int64_t topPosition(const Numeric& n) { return B::exponent(n) + digitCount(B::coefficient(n)) - 1; }

int compareMagnitude(const Numeric& a, const Numeric& b)
{
    if (a.isZero() || b.isZero()) return a.isZero() ? (b.isZero() ? 0 : -1) : 1;
    const int64_t ta = topPosition(a), tb = topPosition(b);
    if (ta != tb) return ta < tb ? -1 : 1;
    uint128 ca = B::coefficient(a), cb = B::coefficient(b);
    // Same leading position: align to the same digit count (both stay within 38 digits).
    const int da = digitCount(ca), db = digitCount(cb);
    if (da < db) ca *= powerOfTen(db - da);
    if (db < da) cb *= powerOfTen(da - db);
    return ca == cb ? 0 : (ca < cb ? -1 : 1);
}

Numeric addSigned(const Numeric& a, bool aNegative, const Numeric& b, bool bNegative)
{
    if (a.isZero()) return B::withSign(b, bNegative);
    if (b.isZero()) return B::withSign(a, aNegative);
    struct Operand {
        bool negative;
        uint128 c;
        int64_t e;
        int64_t top;
    };
    Operand x{aNegative, B::coefficient(a), B::exponent(a), topPosition(a)};
    Operand y{bNegative, B::coefficient(b), B::exponent(b), topPosition(b)};
    if (x.top < y.top) std::swap(x, y);

    // Work at the lower exponent when the digits of both span at most 75 positions (exact).
    // Otherwise y lies far below x: keep y's digits from floor up, and stand for the rest (never
    // zero, as y's last digit is not 0) by a unit one position lower, which decides the rounding
    // exactly as the dropped digits would.
    const int64_t floor = x.top - 74;
    U256 X, Y;
    int64_t e = std::min(x.e, y.e);
    if (e >= floor) {
        X = scaleUp(x.c, x.e - e);
        Y = scaleUp(y.c, y.e - e);
    } else {
        e = floor - 1;
        X = scaleUp(x.c, x.e - e);
        const int64_t shift = floor - y.e;
        const bool wholeBelow = shift >= digitCount(y.c);
        const uint128 kept = wholeBelow ? 0 : y.c / powerOfTen(shift);
        Y = add(mulSmall(U256(kept), 10), U256(1));
    }
    if (x.negative == y.negative) return B::make(x.negative, add(X, Y), e);
    const int order = compare(X, Y);
    if (order == 0) return {};
    return order > 0 ? B::make(x.negative, sub(X, Y), e) : B::make(y.negative, sub(Y, X), e);
}

template <class Char>
bool isDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// Reads a number at the start of text (syntax of Numeric::parse). Returns the count of code
// units read, 0 when the text does not start with a number or the number is out of range.
template <class Char>
size_t scanNumber(std::basic_string_view<Char> text, Numeric& out) noexcept
{
    out = Numeric();
    text = text.substr(0, Numeric::kMaxTextLength + 1);
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // The coefficient keeps kPrecision + 1 significant digits: the last one decides the rounding
    // (halves away from zero); later digits only move the exponent.
    // The first digits gather in 64 bits, the arithmetic of 256 only past them.
    constexpr int kSmallDigits = 19;
    U256 c;
    uint64_t small = 0;
    int kept = 0;
    int64_t e = 0;
    bool sawDigit = false;
    auto takeDigit = [&](Char ch, bool inFraction) {
        sawDigit = true;
        const int d = ch - '0';
        if (kept == 0 && d == 0) {
            if (inFraction) --e;
        } else if (kept < kSmallDigits) {
            small = small * 10 + static_cast<uint64_t>(d);
            ++kept;
            if (inFraction) --e;
        } else if (kept <= kPrecision) {
            if (kept == kSmallDigits) c = U256(small);
            c = add(mulSmall(c, 10), U256(static_cast<uint128>(d)));
            ++kept;
            if (inFraction) --e;
        } else if (!inFraction) {
            ++e;
        }
    };
    for (; pos < text.size() && isDigit(text[pos]); ++pos) takeDigit(text[pos], false);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) takeDigit(text[pos], true);
    }
    if (!sawDigit) return 0;

    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t p = pos + 1;
        bool expNegative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) expNegative = text[p++] == '-';
        if (p < text.size() && isDigit(text[p])) {
            int64_t exp = 0;
            for (; p < text.size() && isDigit(text[p]); ++p) exp = std::min(exp * 10 + (text[p] - '0'), kExponentTextCap);
            e += expNegative ? -exp : exp;
            pos = p;
        }
    }
    if (pos > Numeric::kMaxTextLength) return 0;
    if (kept <= kSmallDigits) c = U256(small);
    try {
        out = B::make(negative, c, e);
    } catch (const Exception&) {
        out = Numeric();
        return 0;
    }
    return pos;
}

// The decimal digits of c written at out; the end of them.
template <class Char>
Char* writeCoefficient(uint128 c, Char* out)
{
    Char digits[kPrecision + 1];
    size_t n = sizeof digits / sizeof digits[0];
    // A coefficient of 64 bits by 64-bit division, a wider one by the wider division.
    if (c >> 64 == 0) {
        uint64_t small = static_cast<uint64_t>(c);
        do {
            digits[--n] = static_cast<Char>('0' + static_cast<int>(small % 10));
            small /= 10;
        } while (small != 0);
    } else {
        do {
            digits[--n] = static_cast<Char>('0' + static_cast<int>(c % 10));
            c /= 10;
        } while (c != 0);
    }
    return std::copy(digits + n, digits + sizeof digits / sizeof digits[0], out);
}

}  // namespace

Numeric::Numeric(int32_t value) : Numeric(static_cast<int64_t>(value)) {}
Numeric::Numeric(uint32_t value) : Numeric(static_cast<uint64_t>(value)) {}
Numeric::Numeric(int64_t value)
{
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    *this = B::make(value < 0, U256(magnitude), 0);
}
Numeric::Numeric(uint64_t value) { *this = B::make(false, U256(value), 0); }

bool Numeric::smallParts(uint64_t& digits, int32_t& exponent, bool& negative) const noexcept
{
    if (high_ != 0) return false;
    digits = low_;
    exponent = exponent_;
    negative = negative_;
    return true;
}

Numeric Numeric::fromSmallParts(uint64_t digits, int32_t exponent, bool negative) noexcept
{
    Numeric n;
    n.low_ = digits;
    n.exponent_ = exponent;
    n.negative_ = negative;
    return n;
}

Numeric Numeric::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw IllegalArgumentException(u"value", u"core", u"Numeric::fromDouble", u"a number cannot be NaN or infinite");
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Numeric n;
    scanNumber(std::string_view(buf, static_cast<size_t>(result.ptr - buf)), n);
    return n;
}

Numeric Numeric::pow10(int exponent) { return B::make(false, U256(1), exponent); }

bool Numeric::parse(std::u16string_view text, Numeric& out) noexcept
{
    const size_t read = scanNumber(text, out);
    if (read != 0 && read == text.size()) return true;
    out = Numeric();
    return false;
}

Numeric Numeric::fromString(std::u16string_view text)
{
    Numeric n;
    if (!parse(text, n))
        throw IllegalArgumentException(u"text", u"core", u"Numeric::fromString", u"not a number: " + quoted(text));
    return n;
}

size_t Numeric::parsePrefix(std::u16string_view text, Numeric& out) noexcept { return scanNumber(text, out); }

std::u16string Numeric::toString() const
{
    char16_t digits[kPrecision + 1];
    const size_t count = static_cast<size_t>(writeCoefficient(B::coefficient(*this), digits) - digits);
    std::u16string text;
    if (negative_) text += u'-';
    if (exponent_ >= 0) {
        text.append(digits, count);
        if (!isZero()) text.append(static_cast<size_t>(exponent_), u'0');
        return text;
    }
    const size_t fraction = static_cast<size_t>(-static_cast<int64_t>(exponent_));
    if (count > fraction) {
        text.append(digits, count - fraction);
        text += u'.';
        text.append(digits + count - fraction, fraction);
        return text;
    }
    text += u"0.";
    text.append(fraction - count, u'0');
    text.append(digits, count);
    return text;
}

double Numeric::toDouble() const
{
    // Digits and a power of ten that doubles hold exactly give the correctly rounded result in one
    // operation.
    constexpr uint64_t kExactDigits = uint64_t{1} << 53;
    constexpr int kExactPowers = 22;
    if (high_ == 0 && low_ <= kExactDigits && exponent_ >= -kExactPowers && exponent_ <= kExactPowers) {
        static constexpr std::array<double, kExactPowers + 1> kPowers = [] {
            std::array<double, kExactPowers + 1> t{};
            t[0] = 1;
            for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
            return t;
        }();
        const double digits = static_cast<double>(low_);
        const double value = exponent_ >= 0 ? digits * kPowers[static_cast<size_t>(exponent_)] : digits / kPowers[static_cast<size_t>(-exponent_)];
        return negative_ ? -value : value;
    }
    // Digits and exponent in scientific form; from_chars rounds correctly and ignores the locale.
    char text[kPrecision + 16];
    char* end = text;
    if (negative_) *end++ = '-';
    end = writeCoefficient(B::coefficient(*this), end);
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, exponent_).ptr;
    double value = 0;
    const auto result = std::from_chars(text, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        value = topPosition(*this) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative_) value = -value;
    }
    return value;
}

int64_t Numeric::toInt64() const
{
    const uint128 c = B::coefficient(*this);
    const int digits = digitCount(c);
    uint128 magnitude = 0;
    bool fits = true;
    if (exponent_ >= 0) {
        fits = digits + exponent_ <= 19;
        if (fits) magnitude = c * powerOfTen(exponent_);
    } else if (-exponent_ < digits) {
        magnitude = c / powerOfTen(-exponent_);
    }
    const uint128 limit = static_cast<uint128>(std::numeric_limits<int64_t>::max()) + (negative_ ? 1 : 0);
    if (!fits || magnitude > limit)
        throw IllegalArgumentException(u"number", u"core", u"Numeric::toInt64",
                                       u"the number " + quoted(toString()) + u" does not fit a 64-bit integer");
    const uint64_t bits = static_cast<uint64_t>(magnitude);
    return static_cast<int64_t>(negative_ ? 0 - bits : bits);
}

int32_t Numeric::toInt() const
{
    const int64_t v = toInt64();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw IllegalArgumentException(u"number", u"core", u"Numeric::toInt",
                                       u"the number " + quoted(toString()) + u" does not fit a 32-bit integer");
    return static_cast<int32_t>(v);
}

Numeric Numeric::abs() const { return B::withSign(*this, false); }
Numeric Numeric::operator-() const { return B::withSign(*this, !negative_); }

Numeric Numeric::round(int fractionDigits, RoundMode mode) const
{
    const int64_t target = -static_cast<int64_t>(fractionDigits);
    if (isZero() || exponent_ >= target) return *this;
    const int64_t drop = target - exponent_;
    const uint128 c = B::coefficient(*this);
    // Below a tenth of the target unit: less than half of it in every mode.
    if (drop > digitCount(c)) return {};
    // Coefficients of 64 bits divide in 64 bits.
    constexpr int64_t kSmallDrop = 19;
    const bool small = high_ == 0 && drop <= kSmallDrop;
    const uint128 unit = small ? smallPowerOfTen(drop) : powerOfTen(drop);
    uint128 q = small ? low_ / static_cast<uint64_t>(unit) : c / unit;
    const uint128 rest = small ? low_ % static_cast<uint64_t>(unit) : c % unit;
    const uint128 half = unit / 2;
    bool up = false;
    switch (mode) {
    case RoundMode::HalfAwayFromZero: up = rest >= half; break;
    case RoundMode::HalfEven: up = rest > half || (rest == half && q % 2 == 1); break;
    case RoundMode::Truncate: up = false; break;
    }
    if (up) ++q;
    return B::make(negative_, U256(q), target);
}

Numeric Numeric::floor() const
{
    Numeric whole = round(0, RoundMode::Truncate);
    if (negative_ && whole != *this) whole -= Numeric(1);
    return whole;
}

NumericDigits Numeric::lengthAndPrecision() const
{
    if (isZero()) return {};
    const int precision = exponent_ < 0 ? -exponent_ : 0;
    const int integerDigits = std::max(0, digitCount(B::coefficient(*this)) + exponent_);
    return {integerDigits + precision, precision};
}

size_t Numeric::hash() const
{
    size_t h = std::hash<uint64_t>{}(high_);
    for (uint64_t part : {low_, static_cast<uint64_t>(static_cast<uint32_t>(exponent_)), uint64_t{negative_}})
        h ^= std::hash<uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

Numeric operator+(const Numeric& a, const Numeric& b) { return addSigned(a, B::negative(a), b, B::negative(b)); }
Numeric operator-(const Numeric& a, const Numeric& b) { return addSigned(a, B::negative(a), b, !B::negative(b)); }

Numeric operator*(const Numeric& a, const Numeric& b)
{
    if (a.isZero() || b.isZero()) return {};
    return B::make(B::negative(a) != B::negative(b), mul(B::coefficient(a), B::coefficient(b)),
                   static_cast<int64_t>(B::exponent(a)) + B::exponent(b));
}

Numeric operator/(const Numeric& a, const Numeric& b)
{
    if (b.isZero()) throwDivisionByZero();
    if (a.isZero()) return {};
    const uint128 ca = B::coefficient(a), cb = B::coefficient(b);
    // Scale the dividend so that the quotient has kPrecision + 1 or + 2 digits: the digit after
    // the kept ones decides the rounding. The scaled dividend has at most 77 digits.
    const int k = digitCount(cb) + kPrecision + 1 - digitCount(ca);
    U256 q = scaleUp(ca, k);
    divLarge(q, cb);
    return B::make(B::negative(a) != B::negative(b), q, static_cast<int64_t>(B::exponent(a)) - B::exponent(b) - k);
}

Numeric operator%(const Numeric& a, const Numeric& b)
{
    if (b.isZero()) throwDivisionByZero();
    if (compareMagnitude(a, b) < 0) return a;
    const uint128 ca = B::coefficient(a), cb = B::coefficient(b);
    const int32_t ea = B::exponent(a), eb = B::exponent(b);
    if (ea < eb) {
        // |b| <= |a|, so b's coefficient at a's exponent still has at most 38 digits.
        return B::make(B::negative(a), U256(ca % (cb * powerOfTen(eb - ea))), ea);
    }
    // (ca * 10^(ea - eb)) mod cb, taking the power of ten in steps of 10^19.
    uint128 rest = ca % cb;
    for (int k = ea - eb; k > 0; k -= 19) {
        U256 t = mulSmall(U256(rest), smallPowerOfTen(std::min(k, 19)));
        rest = divLarge(t, cb);
    }
    return B::make(B::negative(a), U256(rest), eb);
}

std::strong_ordering operator<=>(const Numeric& a, const Numeric& b)
{
    const int sa = a.sign(), sb = b.sign();
    if (sa != sb) return sa <=> sb;
    const int magnitude = compareMagnitude(a, b);
    return sa >= 0 ? magnitude <=> 0 : 0 <=> magnitude;
}

}  // namespace core
