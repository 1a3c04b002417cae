// Numeric against Python's decimal module, case by case: parsing, the four operations and the
// remainder, rounding in every mode, comparison, conversion to and from double and to integers, and
// formatting with separators. The cases are hard ones by construction (halves at the 38th digit and
// at the ends of the exponent range, cancellation, far-apart operands, runs of nines) plus seeded
// random operands of every length and magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "core/Exception.h"
#include "core/Numeric.h"
#include "core/NumericFormat.h"
#include "core/Utf.h"

namespace {

using core::Numeric;
using core::RoundMode;

// Reads lines "op arg..." and prints one result line each. The context is the one Numeric
// promises: 38 digits, halves away from zero, magnitudes below 1e1000, digits below 1e-999
// rounded off (Emin -962 with subnormals gives the smallest exponent -999).
constexpr const char* kReference = R"(import decimal, re, struct, sys
from decimal import Decimal, ROUND_HALF_UP, ROUND_HALF_EVEN, ROUND_DOWN
ctx = decimal.Context(prec=38, rounding=ROUND_HALF_UP, Emax=999, Emin=-962,
                      traps=[decimal.Overflow, decimal.DivisionByZero, decimal.InvalidOperation])
wide = decimal.Context(prec=5000, Emax=10**7, Emin=-10**7, traps=[decimal.InvalidOperation])
grammar = re.compile(r'[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?')
modes = {'half': ROUND_HALF_UP, 'even': ROUND_HALF_EVEN, 'trunc': ROUND_DOWN}

def plain(d):
    if d.is_zero():
        return '0'
    return '{:f}'.format(d.normalize(wide))

def checked(d):
    # A result rounded outside the context (quantize, remainder) must still fit the range.
    if not d.is_zero() and d.adjusted() > 999:
        return 'overflow'
    return plain(d)

def run(op, args):
    try:
        if op == 'parse':
            if len(args[0]) > 1100 or not grammar.fullmatch(args[0]):
                return 'invalid'
            try:
                return plain(ctx.create_decimal(args[0]))
            except decimal.Overflow:
                return 'invalid'  # out of range is not a number
        if op == 'bits':
            value = struct.unpack('>d', bytes.fromhex(args[0]))[0]
            return plain(Decimal(repr(value)))
        # Operands are read as Numeric reads them (its parsing is checked on its own above).
        a = ctx.create_decimal(args[0])
        if op == 'double':
            return struct.pack('>d', float(a)).hex()
        if op == 'int':
            n = int(a)
            return str(n) if -2**63 <= n < 2**63 else 'range'
        if op == 'round':
            digits, mode = int(args[1]), modes[args[2]]
            if a.as_tuple().exponent >= -digits:
                return plain(a)
            return checked(a.quantize(Decimal(1).scaleb(-digits), rounding=mode, context=wide))
        if op == 'format':
            minint, minfrac, maxfrac = int(args[1]), int(args[2]), int(args[3])
            q = a.quantize(Decimal(1).scaleb(-maxfrac), rounding=ROUND_HALF_UP, context=wide)
            text = '{:,f}'.format(q)
            if '.' in text:
                whole, frac = text.split('.')
                frac = frac.rstrip('0').ljust(minfrac, '0')
            else:
                whole, frac = text, '0' * minfrac
            sign = '-' if whole.startswith('-') else ''
            whole = whole.lstrip('-')
            if minint == 0 and whole == '0' and frac:
                whole = ''
            if a < 0 and not sign:
                sign = '-'
            return sign + whole.replace(',', ' ') + (',' + frac if frac else '')
        b = ctx.create_decimal(args[1])
        if op == 'cmp':
            return str((a > b) - (a < b))
        if op == 'mod':
            if b.is_zero():
                return 'divzero'
            return checked(wide.remainder(a, b))
        if op == 'div' and b.is_zero():
            return 'divzero'
        return plain({'add': ctx.add, 'sub': ctx.subtract, 'mul': ctx.multiply, 'div': ctx.divide}[op](a, b))
    except decimal.Overflow:
        return 'overflow'

for line in sys.stdin:
    op, *args = line.split()
    print(run(op, args))
)";

std::string narrow(std::u16string_view text) { return core::utf16_to_utf8(text); }

Numeric num(const std::string& text) { return Numeric::fromString(core::utf8_to_utf16(text)); }

// The hard operands: each is combined with every other one.
const char* const kHard[] = {
    "0", "1", "-1", "0.5", "-0.5", "5", "3", "7", "-7.5", "0.1", "0.3",
    "99999999999999999999999999999999999999", "9999999999999999999999999999999999999.5",
    "0.99999999999999999999999999999999999999", "1.0000000000000000000000000000000000001",
    "12345678901234567890123456789012345675", "1.2345678901234567890123456789012345675",
    "1E+38", "1E+39", "5E+38", "1E-38", "1E-40", "5E-39", "1E+999", "9.9999999999999999999999999999999999999E+999",
    "-9.9999999999999999999999999999999999999E+999", "5E+999", "1E-999", "5E-999", "1.5E-998", "-4.5E-999",
    "3.14159265359", "2.5", "1.25E+500", "-8E-500", "4.4E+37", "6.0000000000000000000000000000000000005",
};

// Texts for parsing: forms of the grammar, halves at the 39th digit, the ends of the range, and
// texts that are not numbers.
std::vector<std::string> parseTexts()
{
    // The reference accepts at most 1100 characters and reports numbers beyond the range as
    // invalid, so 1e1000 belongs with the refused texts while 1e-1000 rounds to 0. 5e-1000 is
    // exactly half of the smallest step and rounds away to 1e-999; 4.9999e-1000 falls to 0.
    std::vector<std::string> texts = {
        "0", "-0", "+0", "-0.000", "0e99999999", "-0E-7", ".5", "5.", "+.5e+3", "-.25", "007.700",
        "1e3", "1E+3", "2.5e-3", "1e0000000000000000000002",
        "123456789012345678901234567890123456785", "123456789012345678901234567890123456784999999",
        "-123456789012345678901234567890123456785", "99999999999999999999999999999999999999.5",
        "99999999999999999999999999999999999999.4999999999999999999999",
        "0.000000000000000000000000000000000000000000000000000123456789012345678901234567890123456785",
        "9.99999999999999999999999999999999999995e999", "9.99999999999999999999999999999999999994e999",
        "1e999", "1e1000", "-1e1000", "0.1e1000", "10e998", "1e-999", "1e-1000", "5e-1000", "4.9999e-1000",
        "-5e-1000", "1.5e-999", "2.5e-999", "15e-1000", "1e-999999999", "1e999999999999999999999",
        "", ".", "-", "+", "e5", "1e", "1e+", "1.2.3", " 1", "1 ", "1,5", "--1", "+-1", "0x10", "1e5.5",
        "inf", "NaN", "1_000", "Infinity",
    };
    // Two characters, 1097 zeros and a 5 make 1100, exactly the length limit; the value is far
    // below 1e-999 and reads as 0. The next text is one character longer and is refused for its
    // length alone.
    texts.push_back("0." + std::string(1097, '0') + "5");
    texts.push_back("0." + std::string(1098, '0') + "5");
    // Short enough to read, but 1000 nines round to 38 digits as 1e1000, just past the range.
    texts.push_back(std::string(1000, '9'));
    texts.push_back(std::string(1100, '1'));
    texts.push_back(std::string(1101, '1'));
    return texts;
}

// A random decimal text: up to 40 significant digits (runs of nines and trailing halves are
// common), an exponent near the ends of the range or near 0.
std::string randomNumber(std::mt19937_64& random)
{
    // Uses the generator's raw output with a remainder instead of a standard distribution: the
    // standard fixes what mt19937_64 returns but leaves the distributions' results to each
    // library.
    auto pick = [&](uint64_t n) { return static_cast<int>(random() % n); };
    std::string digits;
    // Lengths 39 and 40 exceed the 38 digits a Numeric keeps, so those texts are rounded when
    // read.
    const int length = 1 + pick(40);
    // Style 0 gives only nines, where rounding carries through the whole number; style 1 ends in
    // 5, which is a half when the last digit is the one dropped. Styles 2 and 3 stay random.
    const int style = pick(4);
    for (int i = 0; i < length; ++i)
        digits += style == 0 ? '9' : static_cast<char>('0' + pick(10));
    if (style == 1) digits.back() = '5';
    // A nonzero first digit makes length the true count of significant digits, which the exponent
    // near the top of the range relies on.
    if (digits[0] == '0') digits[0] = '1' + static_cast<char>(pick(9));
    int exponent;
    switch (pick(3)) {
    case 0: exponent = pick(80) - 40; break;
    // The leading digit lands between 1e959 and 1e998: with length 5 and a pick of 39 the exponent
    // is 994, and the first digit stands at 994 + 4 = 998. The operand itself stays in range this
    // way, while products can overflow.
    case 1: exponent = 960 + pick(40) - length; break;
    // Exponents from -1000 to -956: the last digit may lie below 1e-999, so reading the text
    // already rounds it off.
    default: exponent = -1000 + pick(45); break;
    }
    return (pick(2) ? "-" : "") + digits + "e" + std::to_string(exponent);
}

// What Numeric says to one line of the reference's input, in the reference's output form.
std::string ours(const std::vector<std::string>& line)
{
    // The branches mirror those of run in the Python script; an operation or result word changed
    // in one has to change in the other.
    const std::string& op = line[0];
    try {
        if (op == "parse") {
            Numeric n;
            return Numeric::parse(core::utf8_to_utf16(line[1]), n) ? narrow(n.toString()) : "invalid";
        }
        if (op == "bits") {
            const double value = std::bit_cast<double>(std::stoull(line[1], nullptr, 16));
            return narrow(Numeric::fromDouble(value).toString());
        }
        const Numeric a = num(line[1]);
        if (op == "double") {
            // Room for 16 hexadecimal digits and the terminating null. The highest digit comes
            // first, as in the script's big-endian packing, so equal strings mean identical
            // doubles, the sign of zero included.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016" PRIx64, std::bit_cast<uint64_t>(a.toDouble()));
            return hex;
        }
        if (op == "int") {
            try {
                // Caught here and not below, because a value outside 64 bits is an expected answer
                // that the script spells range.
                return std::to_string(a.toInt64());
            } catch (const core::IllegalArgumentException&) {
                return "range";
            }
        }
        if (op == "round") {
            const RoundMode mode = line[3] == "half" ? RoundMode::HalfAwayFromZero
                : line[3] == "even"                  ? RoundMode::HalfEven
                                                     : RoundMode::Truncate;
            return narrow(a.round(std::stoi(line[2]), mode).toString());
        }
        if (op == "format") {
            // Comma for decimals and a space for groups, the form that the script builds by
            // replacing Python's commas. The 0 passed below as the whole-digit maximum means no
            // limit.
            const core::NumericFormat format(u",", u" ", 3);
            return narrow(format.format(a, std::stoi(line[2]), 0, std::stoi(line[3]), std::stoi(line[4])));
        }
        const Numeric b = num(line[2]);
        if (op == "cmp") return std::to_string(static_cast<int>((a <=> b) < 0 ? -1 : (a <=> b) > 0 ? 1 : 0));
        // Checked ahead of the arithmetic so that the exception is asserted where it is due, and
        // the result word does not depend on the error text. Zero divided by zero takes this path
        // as well.
        if ((op == "div" || op == "mod") && b.isZero()) {
            EXPECT_THROW(op == "div" ? a / b : a % b, core::Exception);
            return "divzero";
        }
        const Numeric r = op == "add" ? a + b : op == "sub" ? a - b : op == "mul" ? a * b : op == "div" ? a / b : a % b;
        return narrow(r.toString());
    } catch (const core::Exception& e) {
        // Overflow is recognised by this word in the message, so rewording the message turns
        // overflow cases into mismatches. Other errors become a text that the script does not
        // print, and so show up as mismatches too.
        if (e.message().find(u"overflow") != std::u16string::npos) return "overflow";
        return "raised: " + narrow(e.message());
    }
}

TEST(NumericInterop, AgreesWithPythonDecimal)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& text : parseTexts()) lines.push_back({"parse", text});

    // The hard operands stay at the front: the pairing loops below index them as the first
    // entries.
    std::vector<std::string> operands(std::begin(kHard), std::end(kHard));
    // One fixed seed feeds the draws below, so a run can be repeated, and a draw added in the
    // middle changes the cases after it.
    std::mt19937_64 random(20261225);
    for (int i = 0; i < 400; ++i) operands.push_back(randomNumber(random));
    for (const std::string& text : operands) lines.push_back({"parse", text});

    // Binary operations: all hard pairs, then random pairs (and random pairs that nearly cancel).
    const size_t hard = std::size(kHard);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i < hard; ++i)
        for (size_t j = 0; j < hard; ++j) pairs.emplace_back(operands[i], operands[j]);
    for (int i = 0; i < 3000; ++i)
        pairs.emplace_back(operands[random() % operands.size()], operands[random() % operands.size()]);
    for (int i = 0; i < 300; ++i) {
        const std::string& a = operands[hard + random() % (operands.size() - hard)];
        // The second operand is a plus a power of ten between 1e-30 and 1e29. When that power is
        // small beside a, the leading digits cancel in the difference; when it is too small to
        // show within 38 digits, both operands are equal and the difference is 0.
        pairs.emplace_back(a, narrow((num(a) + Numeric::pow10(static_cast<int>(random() % 60) - 30)).toString()));
    }
    for (const auto& [a, b] : pairs)
        for (const char* op : {"add", "sub", "mul", "div", "mod", "cmp"}) lines.push_back({op, a, b});

    const char* const modes[] = {"half", "even", "trunc"};
    // The counts run past both ends of the exponent range: at 2000 there is nothing to round, at
    // -2000 the result is 0.
    const int digits[] = {0, 1, 2, 5, 37, 38, -1, -2, -37, -999, 998, 999, 1000, -1000, 2000, -2000};
    for (const std::string& a : operands) {
        lines.push_back({"double", a});
        lines.push_back({"int", a});
        for (int d : digits) lines.push_back({"round", a, std::to_string(d), modes[random() % 3]});
    }
    for (const char* a : {"1234567.891", "0.5", "-0.5", "0", "-0.004", "999.995", "-999.995", "0.125", "2.5",
                          "12345678901234567890.5", "1e40", "-1e-40", "0.0001", "9.5", "99999.99999"}) {
        // Added only now, after the arithmetic and rounding cases were generated, so these values
        // take part in the formatting cases alone.
        operands.push_back(a);
    }
    for (const std::string& a : operands) {
        // Formatting writes out the zeros, so a value near 1e999 would need a thousand digits; the
        // limits keep the texts short. Values exactly at a limit are kept.
        if (num(a).abs() > Numeric::pow10(60) || num(a).abs() < Numeric::pow10(-60)) continue;
        for (int minInt : {0, 1})
            for (auto [minFrac, maxFrac] : {std::pair{0, 0}, {0, 2}, {2, 2}, {1, 5}, {0, 40}})
                lines.push_back({"format", a, std::to_string(minInt), std::to_string(minFrac), std::to_string(maxFrac)});
    }
    // Bit patterns of 0.1, the smallest and the largest subnormal, the largest finite double,
    // negative zero and 2^53 + 2.
    for (uint64_t bits : {uint64_t{0x3FB999999999999A}, uint64_t{1}, uint64_t{0x000FFFFFFFFFFFFF},
                          uint64_t{0x7FEFFFFFFFFFFFFF}, uint64_t{0x8000000000000000}, uint64_t{0x4340000000000001}})
        lines.push_back({"bits", [&] { char h[17]; std::snprintf(h, sizeof h, "%016" PRIx64, bits); return std::string(h); }()});
    for (int i = 0; i < 500; ++i) {
        uint64_t bits = random();
        // An exponent field of all ones, 0x7FF, marks infinity and NaN. Clearing its top bit, bit
        // 62, leaves 0x3FF, a finite number with a magnitude from 1 up to 2.
        if ((bits >> 52 & 0x7FF) == 0x7FF) bits &= ~(uint64_t{1} << 62);  // no NaN or infinity
        char h[17];
        std::snprintf(h, sizeof h, "%016" PRIx64, bits);
        lines.push_back({"bits", h});
    }

    std::ostringstream input;
    for (const auto& line : lines) {
        // An empty text is written as two quotes so that its line still has an argument; the
        // script reads args[0] and would stop with an error without one.
        for (size_t i = 0; i < line.size(); ++i) input << (i ? " " : "") << (line[i].empty() ? "\"\"" : line[i]);
        input << '\n';
    }
    // Python cannot take an empty or spaced argument through split(): those texts only go to
    // Numeric, which must refuse them.
    int status = 0;
    const std::string output = filetest::run_python_reference(kReference, input.str(), status);
    ASSERT_EQ(status, 0) << output.substr(0, 2000);
    std::istringstream results(output);
    std::string expected;
    int mismatches = 0;
    for (const auto& line : lines) {
        // A result is read for each line, including those skipped below, to keep answers and cases
        // in step.
        ASSERT_TRUE(std::getline(results, expected)) << "python3 gave fewer results than cases";
        const bool unsplittable = line[1].empty() || line[1].find(' ') != std::string::npos;
        const std::string got = ours(line);
        if (unsplittable) {
            EXPECT_EQ(got, "invalid") << line[1];
            continue;
        }
        // The count goes up for each mismatch but only the first 40 are printed; the check after
        // the loop reports the total.
        if (got != expected && ++mismatches <= 40) {
            std::string shown;
            for (const std::string& part : line) shown += (shown.empty() ? "" : " ") + part.substr(0, 80);
            ADD_FAILURE() << shown << "\n  ours:   " << got.substr(0, 200) << "\n  python: " << expected.substr(0, 200);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << lines.size() << " cases";
}

}  // namespace
