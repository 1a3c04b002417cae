/*
 * Text functions for UTF-16 and, in part, 8-bit strings: comparison, hashing, case mapping,
 * character classes, integer conversion, splitting, replacing and substring search. Comparison,
 * hashing and search without regard to case rest on one full case folding, foldCodePoint, so texts
 * that compare equal also hash equally and find each other. Because folding can lengthen a text,
 * the search records which character each folded unit came from and translates hits back into
 * positions of the original text.
 */
#include "core/String.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "PatternScanner.h"
#include "core/Converter.h"
#include "core/Exception.h"

namespace core {

namespace {

// The longest text case-mapped in one ICU call: ICU counts in int32_t, and a mapping may make the
// text three times longer.
constexpr size_t kMaxCaseMappedLength = INT32_MAX / 4;

// Full case folding of one code point into at most kMaxFoldedUnits units (Unicode folds one code
// point to at most three); always at least one unit.
constexpr int kMaxFoldedUnits = 8;

// The buffer out must have room for kMaxFoldedUnits units. ASCII takes a short cut without ICU.
// One character can give several units: U+00DF (sharp s) becomes "ss" and returns 2.
int foldCodePoint(char32_t c, char16_t* out) noexcept
{
    if (c < 0x80) {
        out[0] = static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        return 1;
    }
    char16_t source[2];
    int32_t sourceLength = 0;
    UBool error = false;
    U16_APPEND(source, sourceLength, 2, c, error);
    if (error) {
        out[0] = 0xFFFD;
        return 1;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = u_strFoldCase(out, kMaxFoldedUnits, source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
    // If ICU fails, the character stands for itself. The result must not be 0, because
    // FoldedUnits::next reads a unit from the buffer right after the call.
    if (U_FAILURE(status) || n <= 0 || n > kMaxFoldedUnits) {
        std::copy(source, source + sourceLength, out);
        return sourceLength;
    }
    return n;
}

// Reads the character at index and moves index past it, by two units for a surrogate pair and by
// one otherwise. The index must be below text.size().
char32_t codePointAt(std::u16string_view text, size_t& index) noexcept
{
    UChar32 c = 0;
    // ICU's macro mixes its signed code point with the unsigned code units and index.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
    U16_NEXT(text.data(), index, text.size(), c);
#pragma GCC diagnostic pop
    return static_cast<char32_t>(c);  // a code point or a lone surrogate: never negative
}

// The full case folding of a text, handed out one UTF-16 unit at a time.
class FoldedUnits {
public:
    explicit FoldedUnits(std::u16string_view text) noexcept : text_(text) {}

    bool next(char16_t& unit) noexcept
    {
        // The buffer is used up, so the next character is folded into it. One call may serve
        // several later calls of next, as with the two units of U+00DF.
        if (pos_ == count_) {
            if (index_ >= text_.size())
                return false;
            count_ = foldCodePoint(codePointAt(text_, index_), buffer_);
            pos_ = 0;
        }
        unit = buffer_[pos_++];
        return true;
    }

private:
    std::u16string_view text_;
    size_t index_ = 0;
    char16_t buffer_[kMaxFoldedUnits] = {};
    int count_ = 0;
    int pos_ = 0;
};

// A text's case folding with, for each folded unit, the position of the character it came from.
struct FoldedText {
    std::u16string units;
    // Runs parallel to units. For "a", U+00DF, "b" the units are "assb" and the origins 0, 1, 1,
    // 2.
    std::vector<size_t> origin;

    // from must not exceed text.size(), or the subtractions below wrap around. Origins count from
    // the start of the whole text, not from this position, so they need no correction later.
    FoldedText(std::u16string_view text, size_t from)
    {
        units.reserve(text.size() - from);
        origin.reserve(text.size() - from);
        size_t index = from;
        while (index < text.size()) {
            size_t start = index;
            char16_t buffer[kMaxFoldedUnits];
            const auto n = static_cast<size_t>(foldCodePoint(codePointAt(text, index), buffer));
            units.append(buffer, n);
            origin.insert(origin.end(), n, start);
        }
    }
    // True when folded position k starts the folding of a character (or is the end).
    bool atCharacter(size_t k) const noexcept { return k == 0 || k >= origin.size() || origin[k] != origin[k - 1]; }
};

std::u16string foldAll(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    FoldedUnits units(text);
    for (char16_t u; units.next(u);)
        out.push_back(u);
    return out;
}

[[noreturn]] void throwArgument(const char16_t* argument, const char16_t* source, std::u16string message)
{
    throw IllegalArgumentException(argument, u"core", source, std::move(message));
}

// Tries an output as long as the input and repeats once with the length ICU asks for. Upper-casing
// a six-unit word with one U+00DF needs seven units: the first round overflows, the second fits.
std::u16string mapCase(std::u16string_view text, bool upper)
{
    if (text.size() > kMaxCaseMappedLength)
        throwArgument(u"text", upper ? u"to_upper" : u"to_lower",
                      u"a text of " + string_ito(static_cast<int64_t>(text.size())) + u" code units, over the limit of " +
                          string_ito(static_cast<int64_t>(kMaxCaseMappedLength)));
    auto length = static_cast<int32_t>(text.size());
    std::u16string out(text.size(), u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Must be set anew for each attempt, as ICU calls do nothing when they are handed a
        // failure status.
        UErrorCode status = U_ZERO_ERROR;
        auto capacity = static_cast<int32_t>(out.size());
        int32_t n = upper ? u_strToUpper(out.data(), capacity, text.data(), length, "", &status)
                          : u_strToLower(out.data(), capacity, text.data(), length, "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<size_t>(n));
            continue;
        }
        // An output that fills the buffer exactly gives just a warning about the missing
        // terminator, which is not a failure. On a real failure the text comes back unchanged.
        if (U_FAILURE(status))
            return std::u16string(text);
        out.resize(static_cast<size_t>(n));
        return out;
    }
    return std::u16string(text);
}

// Letters count in whatever script ICU knows them, digits only from 0 to 9.
bool isWordCodePoint(char32_t c) noexcept
{
    return c == u'_' || (c >= u'0' && c <= u'9') || u_isalpha(static_cast<UChar32>(c));
}

// In 8-bit text only ASCII bytes can be spaces: the others are parts of characters.
bool isSpaceUnit(char16_t c) noexcept { return is_space(c); }
bool isSpaceUnit(char c) noexcept { return static_cast<unsigned char>(c) < 0x80 && is_space(static_cast<char16_t>(c)); }

// The value of an ASCII digit or letter (a = 10 ... z = 35); 99 for anything else.
int digitValue(char32_t c) noexcept
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'z')
        return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'Z')
        return static_cast<int>(c - 'A') + 10;
    return 99;
}

struct ParsedInteger {
    bool negative = false;
    bool overflow = false;
    uint64_t magnitude = 0;
    size_t end = 0;  // 0 when no digit was read
};

// Skips leading spaces, takes one optional sign and then digits up to the first unit that is none.
// There is no prefix handling: "0x1F" in radix 16 reads the 0 and stops at "x" with end 1. A radix
// outside 2 to 36 gives end 0.
template <class Char>
ParsedInteger parseInteger(std::basic_string_view<Char> text, int radix) noexcept
{
    ParsedInteger result;
    if (radix < 2 || radix > 36)
        return result;
    size_t i = 0;
    while (i < text.size() && isSpaceUnit(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    const auto base = static_cast<uint64_t>(radix);
    size_t firstDigit = i;
    for (; i < text.size(); ++i) {
        int digit = digitValue(static_cast<std::make_unsigned_t<Char>>(text[i]));
        // digitValue returns 99 for a non-digit, above the largest radix, so this one test stops
        // at a space as well as at "8" in radix 8.
        if (digit >= radix)
            break;
        // Tests before multiplying, so the product cannot wrap. In radix 10, a magnitude of
        // 1844674407370955161 can take one more digit 5, giving the largest uint64_t, but not a 6.
        // After an overflow the digits are still consumed, so that end covers the whole number,
        // and the magnitude no longer counts.
        if (result.magnitude > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(digit)) / base)
            result.overflow = true;
        else
            result.magnitude = result.magnitude * base + static_cast<uint64_t>(digit);
    }
    // Without a digit, end stays 0, even if spaces or a sign were read: "-" and "  " are no
    // numbers.
    if (i > firstDigit)
        result.end = i;
    return result;
}

// Clamps to the range of int64_t instead of reporting overflow. No number gives 0 with *end 0,
// which is how a caller tells it from a real "0".
template <class Char>
int64_t toSigned(std::basic_string_view<Char> text, size_t* end, int radix) noexcept
{
    ParsedInteger p = parseInteger(text, radix);
    if (end)
        *end = p.end;
    if (p.end == 0)
        return 0;
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further than the positive one, hence kMax + 1. Negating in
    // unsigned arithmetic keeps that last value free of signed overflow.
    if (p.negative)
        return p.overflow || p.magnitude > kMax + 1 ? std::numeric_limits<int64_t>::min()
                                                   : static_cast<int64_t>(0 - p.magnitude);
    return p.overflow || p.magnitude > kMax ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(p.magnitude);
}

// A minus sign makes the text invalid, even for "-0": the result is 0 and *end is 0. Too large a
// number gives the largest uint64_t.
template <class Char>
uint64_t toUnsigned(std::basic_string_view<Char> text, size_t* end, int radix) noexcept
{
    ParsedInteger p = parseInteger(text, radix);
    bool valid = p.end != 0 && !p.negative;
    if (end)
        *end = valid ? p.end : 0;
    if (!valid)
        return 0;
    return p.overflow ? std::numeric_limits<uint64_t>::max() : p.magnitude;
}

template <class String, class View>
String replaceAll(View text, View from, View to)
{
    String out;
    // An empty pattern is found everywhere without moving pos, so the loop below would not end.
    if (from.empty())
        return String(text);
    size_t pos = 0;
    // Continues behind the hit in the original text, so inserted text is not searched again:
    // replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t hit; (hit = text.find(from, pos)) != View::npos; pos = hit + from.size()) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(text.substr(pos));
    return out;
}

// Accepts a hit unless whole words are asked for; then neither neighbour may be a word character.
// "cat" is accepted in "cat-5" and refused in "cat5".
bool matchesAt(std::u16string_view text, const SubstringMatch& m, unsigned flags) noexcept
{
    if (!(flags & kFindWholeWord))
        return true;
    if (m.begin > 0) {
        size_t before = m.begin - 1;
        // Steps back to the first half of a surrogate pair, since the second half alone would not
        // be recognised as a letter.
        if (before > 0 && U16_IS_TRAIL(text[before]) && U16_IS_LEAD(text[before - 1]))
            --before;
        if (isWordCodePoint(codePointAt(text, before)))
            return false;
    }
    size_t after = m.end;
    return after >= text.size() || !isWordCodePoint(codePointAt(text, after));
}

// Finds matches of one pattern in one text under the flags; the text is folded once, from the
// first position that will be searched.
class SubstringSearch {
public:
    // text and pattern are kept as views and must outlive this object. The from given here is the
    // smallest position that next may be asked for, as nothing before it is folded.
    SubstringSearch(std::u16string_view text, std::u16string_view pattern, size_t from, unsigned flags)
        : text_(text), pattern_(pattern), flags_(flags)
    {
        // A comparison of the entire text goes through compare_nocase, which folds as it reads, so
        // preparing folded copies would be wasted.
        bool folds = !(flags & (kFindMatchCase | kFindEntireText));
        // A from beyond the end would break the precondition of FoldedText; next returns no match
        // for it anyway.
        if (folds && !pattern.empty() && from <= text.size()) {
            foldedPattern_ = foldAll(pattern);
            foldedText_.emplace(text, from);
        }
        scanner_ = PatternScanner(foldedText_ ? std::u16string_view(foldedPattern_) : pattern_);
    }
    // The scanner is built from a view of this object's own foldedPattern_. Forbidding copies
    // keeps that view from being paired with another object's string.
    SubstringSearch(const SubstringSearch&) = delete;
    SubstringSearch& operator=(const SubstringSearch&) = delete;

    // The first acceptable match that begins at or after from (not before the from given above).
    SubstringMatch next(size_t from) const
    {
        // An empty pattern matches nothing, so a loop over matches advances with every hit.
        if (pattern_.empty() || from > text_.size())
            return {};
        if (flags_ & kFindEntireText) {
            bool equal = (flags_ & kFindMatchCase) ? text_ == pattern_ : compare_nocase(text_, pattern_) == 0;
            return from == 0 && equal ? SubstringMatch{true, 0, text_.size()} : SubstringMatch{};
        }
        return foldedText_ ? nextFolded(from) : nextExact(from);
    }

private:
    SubstringMatch nextExact(size_t from) const
    {
        // The callback judges each hit, and the search goes on after a refused one: with whole
        // words asked for, "cat" in "cats cat" is found at 5.
        const size_t hit = scanner_.find(text_, from, [this](size_t begin) {
            return matchesAt(text_, SubstringMatch{true, begin, begin + pattern_.size()}, flags_);
        });
        return hit == PatternScanner::npos ? SubstringMatch{} : SubstringMatch{true, hit, hit + pattern_.size()};
    }

    SubstringMatch nextFolded(size_t from) const
    {
        const FoldedText& f = *foldedText_;
        std::u16string_view units(f.units);
        // The first folded unit that comes from a character at or after from.
        auto k = static_cast<size_t>(std::lower_bound(f.origin.begin(), f.origin.end(), from) - f.origin.begin());
        SubstringMatch accepted;
        scanner_.find(units, k, [&](size_t hit) {
            const size_t stop = hit + foldedPattern_.size();
            // A hit must cover whole characters. U+00DF folds to "ss", so a search for "s" would
            // otherwise match half of it.
            if (!f.atCharacter(hit) || !f.atCharacter(stop))
                return false;
            // Translates folded positions back. In "stra", U+00DF, "e" the pattern "SS" hits
            // folded units 4 to 6, which map to 4 and 5: the match is one unit long, although the
            // pattern has two. Callers must use m.end and not the pattern length.
            const SubstringMatch m{true, f.origin[hit], stop < f.origin.size() ? f.origin[stop] : text_.size()};
            if (!matchesAt(text_, m, flags_))
                return false;
            accepted = m;
            return true;
        });
        return accepted;
    }

    std::u16string_view text_;
    std::u16string_view pattern_;
    unsigned flags_;
    std::u16string foldedPattern_;
    std::optional<FoldedText> foldedText_;  // only when searching without regard to case
    PatternScanner scanner_{std::u16string_view()};  // over the folded pattern when the text is folded
};

}  // namespace

// Orders by UTF-16 unit, not by language rules or code point: characters outside the basic plane
// sort before U+E000. The result is brought to -1, 0 or 1.
int compare(std::u16string_view a, std::u16string_view b) noexcept
{
    int r = a.compare(b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// Folds both texts step by step without allocating and stops at the first difference. Lengths are
// no hint of equality, since U+00DF equals "SS".
int compare_nocase(std::u16string_view a, std::u16string_view b) noexcept
{
    FoldedUnits fa(a);
    FoldedUnits fb(b);
    for (;;) {
        char16_t ua = 0;
        char16_t ub = 0;
        bool moreA = fa.next(ua);
        bool moreB = fb.next(ub);
        // At least one text has ended: if both did, they are equal, otherwise the shorter folding
        // comes first.
        if (!moreA || !moreB)
            return moreA ? 1 : moreB ? -1 : 0;
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
}

int compare_nocase(const char16_t* a, size_t lengthA, const char16_t* b, size_t lengthB) noexcept
{
    // A null pointer is taken as an empty text, whatever length comes with it.
    return compare_nocase(std::u16string_view(a, a ? lengthA : 0), std::u16string_view(b, b ? lengthB : 0));
}

// Hashes the folded units, low byte first, so that texts equal under compare_nocase get the same
// hash. Changing the folding on one side alone would break tables that use both.
size_t hash_nocase(std::u16string_view text) noexcept
{
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a, 64 bits
    FoldedUnits units(text);
    for (char16_t u; units.next(u);) {
        h = (h ^ (u & 0xFF)) * 0x100000001b3ull;
        h = (h ^ (u >> 8)) * 0x100000001b3ull;
    }
    return static_cast<size_t>(h);
}

std::u16string to_upper(std::u16string_view text) { return mapCase(text, true); }
std::u16string to_lower(std::u16string_view text) { return mapCase(text, false); }

size_t string_len(const char16_t* text) noexcept
{
    return text ? std::char_traits<char16_t>::length(text) : 0;
}

bool is_space(char16_t c) noexcept { return u_isUWhiteSpace(c); }
bool is_digit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }
// Judges a single UTF-16 unit. Half of a surrogate pair is no letter, so letters outside the basic
// plane do not count here or in the name functions below.
bool is_alpha(char16_t c) noexcept { return u_isalpha(c); }
bool is_alnum(char16_t c) noexcept { return is_alpha(c) || is_digit(c); }
bool is_punct(char16_t c) noexcept { return u_ispunct(c); }

// The first character must be a letter or an underscore, later ones may also be digits: "_a1" is
// valid, "1a" and the empty text are not.
bool is_valid_name(std::u16string_view name) noexcept
{
    if (name.empty() || !(is_alpha(name[0]) || name[0] == u'_'))
        return false;
    for (char16_t c : name)
        if (!(is_alnum(c) || c == u'_'))
            return false;
    return true;
}

// Drops characters that a name cannot hold and starts the next word with a capital: "unit price,
// net" becomes "unitPriceNet". The first word keeps its case.
std::u16string synonym_to_name(std::u16string_view title)
{
    std::u16string name;
    bool wordBreak = false;
    for (char16_t c : title) {
        if (!(is_alnum(c) || c == u'_')) {
            wordBreak = true;
            continue;
        }
        if (wordBreak && !name.empty())
            c = static_cast<char16_t>(u_toupper(c));
        wordBreak = false;
        name.push_back(c);
    }
    // Puts an underscore in front when the result would not be a name: "2nd row" becomes "_2ndRow"
    // and "***" becomes "_". An empty title stays empty.
    if (!title.empty() && (name.empty() || !(is_alpha(name[0]) || name[0] == u'_')))
        name.insert(name.begin(), u'_');
    return name;
}

int64_t string_tol(std::u16string_view text, size_t* end, int radix) noexcept { return toSigned(text, end, radix); }
int64_t string_tol(std::string_view text, size_t* end, int radix) noexcept { return toSigned(text, end, radix); }
uint64_t string_toul(std::u16string_view text, size_t* end, int radix) noexcept { return toUnsigned(text, end, radix); }
uint64_t string_toul(std::string_view text, size_t* end, int radix) noexcept { return toUnsigned(text, end, radix); }

std::u16string string_ito(int64_t value, int radix)
{
    if (radix < 2 || radix > 36)
        throwArgument(u"radix", u"string_ito", u"the radix must be 2 to 36");
    // Negates in unsigned arithmetic, because -INT64_MIN does not fit into int64_t.
    auto magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The longest case is radix 2 with 64 digits; the sign goes directly into out.
    char16_t digits[65];
    size_t n = 0;
    // Digits come out lowest first and are reversed below. The loop runs at least once, so 0 gives
    // "0".
    do {
        auto d = static_cast<int>(magnitude % static_cast<uint64_t>(radix));
        digits[n++] = static_cast<char16_t>(d < 10 ? u'0' + d : u'a' + d - 10);
        magnitude /= static_cast<uint64_t>(radix);
    } while (magnitude != 0);
    std::u16string out;
    if (value < 0)
        out.push_back(u'-');
    while (n > 0)
        out.push_back(digits[--n]);
    return out;
}

std::vector<std::u16string> string_tokenize(std::u16string_view text, std::u16string_view delimiters)
{
    std::vector<std::u16string> pieces;
    if (text.empty())
        return pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // Each character of delimiters separates on its own, and the end of the text closes the
        // last piece. Empty pieces are kept: "a,,b," with "," gives "a", "", "b" and "".
        if (i == text.size() || delimiters.find(text[i]) != std::u16string_view::npos) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::u16string replace_all(std::u16string_view text, std::u16string_view from, std::u16string_view to)
{
    return replaceAll<std::u16string>(text, from, to);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to)
{
    return replaceAll<std::string>(text, from, to);
}

SubstringMatch find_substring(std::u16string_view text, std::u16string_view pattern, size_t from, unsigned flags)
{
    return SubstringSearch(text, pattern, from, flags).next(from);
}

std::u16string replace_substring_all(std::u16string_view text, std::u16string_view pattern,
                                     std::u16string_view replacement, unsigned flags)
{
    // One search object serves the whole loop, so the text is folded once. The positions asked for
    // start at 0 and only grow, as next requires.
    SubstringSearch search(text, pattern, 0, flags);
    std::u16string out;
    size_t pos = 0;
    for (SubstringMatch m; (m = search.next(pos)).found; pos = m.end) {
        out.append(text.substr(pos, m.begin - pos));
        out.append(replacement);
    }
    out.append(text.substr(pos));
    return out;
}

std::string narrow(std::u16string_view text) { return Converter::system().narrow(text); }
std::u16string widen(std::string_view bytes) { return Converter::system().widen(bytes); }

}  // namespace core
