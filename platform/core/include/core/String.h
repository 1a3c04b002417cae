#pragma once
// Platform string functions on UTF-16 text: comparison and case, character classes, names,
// number conversion, printf-style formatting, splitting, substring search and replacement, and
// the 8-bit form of a text in the system code page.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// ---- Comparison and case -------------------------------------------------------------------

// Three-way comparison by UTF-16 code unit (case-sensitive): negative, 0 or positive.
int compare(std::u16string_view a, std::u16string_view b) noexcept;

// Three-way comparison of the full Unicode case foldings (ICU default folding), by code unit of
// the folded texts: "ТабличныйДокумент" equals "табличныйдокумент", "Straße" equals "STRASSE",
// "е" and "ё" differ. A strict weak order.
int compare_nocase(std::u16string_view a, std::u16string_view b) noexcept;
int compare_nocase(const char16_t* a, size_t lengthA, const char16_t* b, size_t lengthB) noexcept;
inline bool equals_nocase(std::u16string_view a, std::u16string_view b) noexcept
{
    return compare_nocase(a, b) == 0;
}

// A hash of the case-folded text: texts that compare_nocase calls equal hash equally.
size_t hash_nocase(std::u16string_view text) noexcept;

// Function objects for containers keyed without regard to case.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return compare_nocase(a, b) < 0; }
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return compare_nocase(a, b) == 0; }
};
struct NoCaseHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view text) const noexcept { return hash_nocase(text); }
};

// Full Unicode case mapping in the root locale ("ß" upper-cases to "SS").
std::u16string to_upper(std::u16string_view text);
std::u16string to_lower(std::u16string_view text);

// The number of code units before the terminating zero; 0 for null.
size_t string_len(const char16_t* text) noexcept;

// ---- Character classes (on single UTF-16 units) --------------------------------------------

// Unicode White_Space: blank, tab, line breaks, and also the no-break spaces (U+00A0, U+202F) and
// the other typographic spaces, so that a cell holding only no-break spaces counts as blank.
bool is_space(char16_t c) noexcept;
// ASCII decimal digits only: callers take the value as c - '0'.
bool is_digit(char16_t c) noexcept;
// Unicode letters (Cyrillic, Latin, ...).
bool is_alpha(char16_t c) noexcept;
// is_alpha or is_digit.
bool is_alnum(char16_t c) noexcept;
// Unicode punctuation (general category P).
bool is_punct(char16_t c) noexcept;

// A scripting identifier: a letter or "_" first, then letters, digits and "_"; not empty.
bool is_valid_name(std::u16string_view name) noexcept;
// An identifier made of a title: characters that cannot be in a name separate words, every word
// after the first starts upper-case, and "_" goes in front when the result would not start with a
// letter or "_" ("число строк" -> "числоСтрок", "2 этаж" -> "_2Этаж"). An empty title gives "".
std::u16string synonym_to_name(std::u16string_view title);

// ---- Numbers -------------------------------------------------------------------------------

// Reads an integer from the start of the text: is_space characters are skipped (in 8-bit text
// only ASCII ones), then an optional "+" or "-", then the longest run of digits of the radix (2 to
// 36; letters either case). It stops at the first character that cannot continue the number; a
// value beyond the type's range is clamped to it. No digits give 0 with *end = 0; otherwise *end
// is the position after the last digit. A bad radix gives 0.
int64_t string_tol(std::u16string_view text, size_t* end = nullptr, int radix = 10) noexcept;
int64_t string_tol(std::string_view text, size_t* end = nullptr, int radix = 10) noexcept;
// The same for an unsigned value; a "-" sign is not a number (0, *end = 0).
uint64_t string_toul(std::u16string_view text, size_t* end = nullptr, int radix = 10) noexcept;
uint64_t string_toul(std::string_view text, size_t* end = nullptr, int radix = 10) noexcept;

// The integer in the radix (2 to 36, lower-case letters), "-" before a negative value, no
// grouping. A bad radix raises IllegalArgumentException.
std::u16string string_ito(int64_t value, int radix = 10);

// ---- printf-style formatting ---------------------------------------------------------------

// The longest text string_printf makes; a longer one raises IllegalArgumentException.
inline constexpr size_t kPrintfMaxLength = size_t{1} << 24;

// One argument of string_printf, keeping its type so that conversions are checked at run time.
class PrintfArg {
public:
    enum class Kind : uint8_t { Signed, Unsigned, Floating, Utf8Text, Utf16Text };

    template <std::integral T>
    PrintfArg(T value) noexcept : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), size_(sizeof(T))
    {
        if constexpr (std::is_signed_v<T>)
            signed_ = value;
        else
            unsigned_ = value;
    }
    template <std::floating_point T>
    PrintfArg(T value) noexcept : kind_(Kind::Floating), floating_(static_cast<double>(value))
    {
    }
    PrintfArg(const char* text) noexcept;
    PrintfArg(std::string_view text) noexcept : kind_(Kind::Utf8Text), utf8_(text) {}
    PrintfArg(const std::string& text) noexcept : PrintfArg(std::string_view(text)) {}
    PrintfArg(const char16_t* text) noexcept;
    PrintfArg(std::u16string_view text) noexcept : kind_(Kind::Utf16Text), utf16_(text) {}
    PrintfArg(const std::u16string& text) noexcept : PrintfArg(std::u16string_view(text)) {}

    Kind kind() const noexcept { return kind_; }
    size_t size() const noexcept { return size_; }  // bytes of an integer argument
    int64_t asSigned() const noexcept { return signed_; }
    uint64_t asUnsigned() const noexcept { return unsigned_; }
    double asFloating() const noexcept { return floating_; }
    std::string_view asUtf8() const noexcept { return utf8_; }
    std::u16string_view asUtf16() const noexcept { return utf16_; }

private:
    Kind kind_;
    uint8_t size_ = 0;
    union {
        int64_t signed_;
        uint64_t unsigned_;
        double floating_;
        std::string_view utf8_;
        std::u16string_view utf16_;
    };
};

// printf into a platform string. Conversions d i u o x X c s f F e E g G a A and %%, with the
// flags - + space # 0, a width and a precision (digits or *). Length modifiers (hh h l ll j z t L)
// are accepted and ignored: the argument's own type decides. %s (and %ls) takes any UTF-8 or
// UTF-16 text (a null pointer prints "(null)"); its width and precision count UTF-16 units. %c
// takes an integer code point. u, o, x and X read a negative argument as the unsigned number of
// its own width, as C does. Numbers always use "." whatever the locale. A missing argument, an
// argument of the wrong kind, an unknown conversion or a result longer than kPrintfMaxLength
// raises IllegalArgumentException; extra arguments are ignored.
std::u16string string_vprintf(const char* format, std::span<const PrintfArg> args);

template <class... Args>
std::u16string string_printf(const char* format, const Args&... args)
{
    const std::array<PrintfArg, sizeof...(Args)> list{PrintfArg(args)...};
    return string_vprintf(format, list);
}

// string_printf cut, like snprintf, to at most size - 1 code units (a surrogate pair is not split);
// size 0 gives "".
std::u16string string_vnprintf(size_t size, const char* format, std::span<const PrintfArg> args);

template <class... Args>
std::u16string string_nprintf(size_t size, const char* format, const Args&... args)
{
    const std::array<PrintfArg, sizeof...(Args)> list{PrintfArg(args)...};
    return string_vnprintf(size, format, list);
}

// ---- Splitting and replacing ---------------------------------------------------------------

// The pieces of the text between characters of the delimiter set. Empty pieces are kept
// ("1,,2" gives "1", "", "2"; "a," gives "a", ""); an empty text gives no pieces.
std::vector<std::u16string> string_tokenize(std::u16string_view text, std::u16string_view delimiters);

// Every occurrence of from (case-sensitive, left to right, not overlapping) replaced by to; the
// inserted text is not searched again. An empty from changes nothing.
std::u16string replace_all(std::u16string_view text, std::u16string_view from, std::u16string_view to);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// ---- Substring search ----------------------------------------------------------------------

// Flags of find_substring and replace_substring_all.
inline constexpr unsigned kFindMatchCase = 1;   // compare exactly; otherwise by full case folding
inline constexpr unsigned kFindWholeWord = 2;   // neither side of the match touches a letter, digit or "_"
inline constexpr unsigned kFindEntireText = 4;  // the pattern must match the whole text

// A found range [begin, end) of the searched text.
struct SubstringMatch {
    bool found = false;
    size_t begin = 0;
    size_t end = 0;  // one past the last matched unit
    // The last matched unit, for code that speaks of the range with its end included.
    size_t last() const noexcept { return end - 1; }
    size_t length() const noexcept { return end - begin; }
};

// The first match of the pattern that begins at or after from. Without kFindMatchCase the texts
// are compared by their full case foldings, and a match covers whole characters of the text (so
// "strasse" finds "Straße" entire). With kFindEntireText the match is the whole text, so from must
// be 0. An empty pattern and a from beyond the text find nothing.
SubstringMatch find_substring(std::u16string_view text, std::u16string_view pattern, size_t from, unsigned flags);

// Every match of the pattern, left to right, replaced by the replacement; the inserted text is not
// searched again. An empty pattern changes nothing.
std::u16string replace_substring_all(std::u16string_view text, std::u16string_view pattern,
                                     std::u16string_view replacement, unsigned flags);

// ---- 8-bit text ----------------------------------------------------------------------------

// The text in the system code page (Converter::system): characters without an 8-bit form become
// "?". widen reads such bytes back; on ASCII both are plain unit-to-byte copies.
std::string narrow(std::u16string_view text);
std::u16string widen(std::string_view bytes);

}  // namespace core
