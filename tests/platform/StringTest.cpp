/*
 * Checks the UTF-16 string helpers: comparing, hashing, case mapping, character classes, names,
 * number conversion, splitting, searching and replacing, and the choice between the two texts of a
 * term. Most of the tests walk a table of inputs and expected results, with a trace that names the
 * failing row. Lengths and offsets are counted in UTF-16 code units of the original text, even
 * where case folding changes the length. One test instead compares the search with a plain scan
 * over generated texts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <unordered_set>

#include "core/Exception.h"
#include "core/String.h"
#include "core/Term.h"
#include "core/Utf.h"

namespace {

// The no-case comparison is only held to the sign of its result, so both sides are reduced to -1,
// 0 or 1 before they are compared.
int sign(int v) { return (v > 0) - (v < 0); }

// Expected signs from Python's str.casefold() (full Unicode case folding) and comparison.
struct NoCaseCase {
    std::u16string a;
    std::u16string b;
    int expected;
};

// Folding can change the length: "ß" becomes "ss", the ligature U+FB01 becomes "fi", and U+0130
// becomes "i" with a combining dot. Both forms of the small sigma fold to one letter. The order
// follows the folded code values and not an alphabet, so "е" (U+0435) comes before "ё" (U+0451),
// and Latin letters before Cyrillic ones.
const NoCaseCase kNoCaseCases[] = {
    {u"ТабличныйДокумент", u"табличныйдокумент", 0},
    {u"Ёлка", u"ёлка", 0},
    {u"е", u"ё", -1},
    {u"Е", u"ё", -1},
    {u"Ёж", u"Еж", 1},
    {u"Straße", u"STRASSE", 0},
    {u"Arial", u"ARIAL", 0},
    {u"abc", u"abd", -1},
    {u"", u"", 0},
    {u"", u"a", -1},
    {u"a", u"", 1},
    {u"Z", u"a", 1},
    {u"Табл1", u"табл2", -1},
    {u"ΣΑΣ", u"σας", 0},
    {u"\u0130", u"i\u0307", 0},
    {u"\u01C4", u"\u01C6", 0},
    {u"zebra", u"Яблоко", -1},
    {u"\uFB01", u"FI", 0},
    {u"a_b", u"A_B", 0},
};

TEST(StringCompareNoCase, MatchesFullCaseFolding)
{
    for (const NoCaseCase& c : kNoCaseCases) {
        SCOPED_TRACE(core::narrow_utf8(c.a) + " vs " + core::narrow_utf8(c.b));
        EXPECT_EQ(sign(core::compare_nocase(c.a, c.b)), c.expected);
        // Swapping the arguments has to flip the sign; an ordered container relies on this.
        EXPECT_EQ(sign(core::compare_nocase(c.b, c.a)), -c.expected);
        EXPECT_EQ(sign(core::compare_nocase(c.a.data(), c.a.size(), c.b.data(), c.b.size())), c.expected);
        // Texts that compare equal must have equal hashes, or an unordered container would miss
        // them. Unequal texts may share a hash, so nothing is checked for them here.
        if (c.expected == 0) {
            EXPECT_EQ(core::hash_nocase(c.a), core::hash_nocase(c.b));
        }
    }
}

TEST(StringCompareNoCase, PointerFormUsesTheGivenLengths)
{
    const char16_t* a = u"ТаблицаX";
    const char16_t* b = u"ТАБЛИЦАY";
    // The first 7 units differ in case alone and the eighth is X against Y, so the result shows
    // whether the given length or the terminator ends the comparison.
    EXPECT_EQ(core::compare_nocase(a, 7, b, 7), 0);
    EXPECT_NE(core::compare_nocase(a, 8, b, 8), 0);
    EXPECT_EQ(core::compare_nocase(nullptr, 0, u"", 0), 0);
}

TEST(StringCompareNoCase, ContainersIgnoreCase)
{
    std::unordered_set<std::u16string, core::NoCaseHash, core::NoCaseEqual> names{u"Шаблон", u"Report"};
    EXPECT_EQ(names.count(u"ШАБЛОН"), 1u);
    EXPECT_EQ(names.count(u"report"), 1u);
    EXPECT_EQ(names.count(u"Шаблоны"), 0u);
    std::set<std::u16string, core::NoCaseLess> ordered{u"б", u"А", u"в", u"а"};
    // "А" and "а" count as one key, which leaves three of the four. A set keeps the element
    // inserted first, so the capital letter is the one found at the beginning.
    EXPECT_EQ(ordered.size(), 3u);
    EXPECT_EQ(*ordered.begin(), u"А");
}

TEST(StringCompareNoCase, DistinctTextsHashApart)
{
    std::set<size_t> hashes;
    // The pair "ab" and "ba" shows that the order of letters enters the hash, and "е" and "ё" stay
    // apart as they do in the comparison.
    for (const char16_t* s : {u"е", u"ё", u"a", u"b", u"ab", u"ba", u""})
        hashes.insert(core::hash_nocase(s));
    EXPECT_EQ(hashes.size(), 7u);
}

TEST(StringCompare, ByCodeUnit)
{
    EXPECT_EQ(core::compare(u"a", u"b"), -1);
    EXPECT_EQ(core::compare(u"b", u"a"), 1);
    EXPECT_EQ(core::compare(u"abc", u"abc"), 0);
    EXPECT_EQ(core::compare(u"ab", u"abc"), -1);
    // Without folding, "Z" (0x5A) comes before "a" (0x61), the reverse of the row in the no-case
    // table.
    EXPECT_EQ(core::compare(u"Z", u"a"), -1);
    // U+10000 is stored as the pair D800 DC00, and D800 is less than FFFF.
    EXPECT_EQ(core::compare(u"\uFFFF", u"\U00010000"), 1);  // code units, not code points
    EXPECT_EQ(core::string_len(nullptr), 0u);
    EXPECT_EQ(core::string_len(u"Ёлка"), 4u);
}

TEST(StringCase, FullCaseMapping)
{
    EXPECT_EQ(core::to_upper(u"ёлка Straße"), u"ЁЛКА STRASSE");
    // The last sigma of a word has its own small form, so the mapping has to look at the
    // neighbouring letters and cannot go unit by unit.
    EXPECT_EQ(core::to_lower(u"ТАБЛИЦА ΣΑΣ"), u"таблица σας");
    EXPECT_EQ(core::to_lower(u"\u0130"), u"i\u0307");
    EXPECT_EQ(core::to_upper(u""), u"");
}

struct ClassCase {
    char16_t c;
    bool space, digit, alpha, alnum, punct;
};

// Spaces and letters follow Unicode, while digits are the ASCII ones alone, so U+0663 is neither a
// digit nor alphanumeric. The signs "+" and "$" are symbols and belong to none of the five
// classes, whereas "_" counts as punctuation.
const ClassCase kClassCases[] = {
    {u' ', true, false, false, false, false},
    {u'\t', true, false, false, false, false},
    {u'\n', true, false, false, false, false},
    {u'\r', true, false, false, false, false},
    {u'\u00A0', true, false, false, false, false},  // no-break space
    {u'\u202F', true, false, false, false, false},  // narrow no-break space
    {u'\u3000', true, false, false, false, false},
    {u'\u200B', false, false, false, false, false},  // zero width space is no White_Space
    {u'\uFEFF', false, false, false, false, false},
    {u'0', false, true, false, true, false},
    {u'9', false, true, false, true, false},
    {u'\u0663', false, false, false, false, false},  // Arabic-Indic three: not an ASCII digit
    {u'\uFF10', false, false, false, false, false},  // full-width zero
    {u'a', false, false, true, true, false},
    {u'Я', false, false, true, true, false},
    {u'ё', false, false, true, true, false},
    {u'ß', false, false, true, true, false},
    {u'中', false, false, true, true, false},
    {u'_', false, false, false, false, true},
    {u'.', false, false, false, false, true},
    {u'«', false, false, false, false, true},
    {u'\u2014', false, false, false, false, true},  // em dash
    {u'+', false, false, false, false, false},
    {u'$', false, false, false, false, false},
};

TEST(StringClasses, Table)
{
    for (const ClassCase& c : kClassCases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(core::is_space(c.c), c.space);
        EXPECT_EQ(core::is_digit(c.c), c.digit);
        EXPECT_EQ(core::is_alpha(c.c), c.alpha);
        EXPECT_EQ(core::is_alnum(c.c), c.alnum);
        EXPECT_EQ(core::is_punct(c.c), c.punct);
    }
}

TEST(StringNames, ValidNames)
{
    // A name starts with a letter or an underscore and goes on with letters, digits or
    // underscores. Letters of other alphabets are accepted; a no-break space is not.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"Таблица1", true}, {u"_x", true},   {u"x_1", true},  {u"_", true},      {u"ÀÉß", true},
        {u"1x", false},      {u"", false},    {u"a b", false}, {u"Имя-2", false}, {u"a\u00A0", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(core::is_valid_name(name), valid) << core::narrow_utf8(name);
}

TEST(StringNames, SynonymToName)
{
    // Characters that cannot stand in a name are dropped, and the word after them gets a capital.
    // The first word keeps its case, so "число строк" gives "числоСтрок". A leading digit gets an
    // underscore before it, and a title with nothing usable becomes a single underscore.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"число строк", u"числоСтрок"},
        {u"Сумма, руб.", u"СуммаРуб"},
        {u"2 этаж", u"_2Этаж"},
        {u"Имя_поля", u"Имя_поля"},
        {u"  ведущие пробелы", u"ведущиеПробелы"},
        {u"!!!", u"_"},
        {u"", u""},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(core::synonym_to_name(title), name) << core::narrow_utf8(title);
        // An empty title gives an empty name, which is not a valid one, so the check leaves it
        // out.
        if (*title) {
            EXPECT_TRUE(core::is_valid_name(core::synonym_to_name(title)));
        }
    }
}

struct TolCase {
    std::u16string text;
    int64_t value;
    // Offset just after the last digit used. It is 0 when no number was found, even if spaces or a
    // sign came first.
    size_t end;
};

// In "  -17x" two spaces, the sign and two digits are used, so the end is 5. A number out of range
// is clamped to the nearest int64_t limit, and its digits are still all consumed: the twenty nines
// end at 20. A space between sign and digit, as in "- 5", means there is no number.
const TolCase kTolCases[] = {
    {u"", 0, 0},
    {u"42", 42, 2},
    {u"  -17x", -17, 5},
    {u"+8", 8, 2},
    {u"abc", 0, 0},
    {u"-", 0, 0},
    {u" ", 0, 0},
    {u"\u00A012", 12, 3},
    {u"12.5", 12, 2},
    {u"1 2", 1, 1},
    {u"\u0663", 0, 0},
    {u"- 5", 0, 0},
    {u"007", 7, 3},
    {u"9223372036854775807", INT64_MAX, 19},
    {u"99999999999999999999", INT64_MAX, 20},
    {u"-9223372036854775808", INT64_MIN, 20},
    {u"-99999999999999999999", INT64_MIN, 21},
};

TEST(StringNumbers, Tol)
{
    for (const TolCase& c : kTolCases) {
        SCOPED_TRACE(core::narrow_utf8(c.text));
        // No row expects 99, so a call that leaves the offset unwritten fails the check.
        size_t end = 99;
        EXPECT_EQ(core::string_tol(c.text, &end), c.value);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(core::string_tol(c.text), c.value);
    }
    EXPECT_EQ(core::string_tol("  -31 apples"), -31);
    EXPECT_EQ(core::string_tol("\xA0" "5"), 0);  // in 8-bit text only ASCII is space
    EXPECT_EQ(core::string_tol(u"ff", nullptr, 16), 255);
    // A "0x" prefix is not skipped in base 16: reading stops at the "x" after the zero.
    EXPECT_EQ(core::string_tol(u"0x10", nullptr, 16), 0);
    EXPECT_EQ(core::string_tol(u"Zz", nullptr, 36), 35 * 36 + 35);
    // An unusable base gives 0 here, whereas the conversion to text raises an exception for it.
    EXPECT_EQ(core::string_tol(u"12", nullptr, 1), 0);
}

TEST(StringNumbers, Toul)
{
    size_t end = 99;
    // A minus sign is refused with nothing consumed, instead of wrapping round to a huge value as
    // strtoul does.
    EXPECT_EQ(core::string_toul(u"-1", &end), 0u);
    EXPECT_EQ(end, 0u);
    EXPECT_EQ(core::string_toul(u"+5", &end), 5u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(core::string_toul(u"18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(core::string_toul(u"18446744073709551616"), UINT64_MAX);
    std::u16string_view address = u"R12C3";
    // The offset is relative to the view passed in: in "12C3" it is 2, although the digits end at
    // 3 in the full address.
    EXPECT_EQ(core::string_toul(address.substr(1), &end), 12u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(core::string_toul("4000000000"), 4000000000u);
}

TEST(StringNumbers, Ito)
{
    EXPECT_EQ(core::string_ito(0), u"0");
    EXPECT_EQ(core::string_ito(-123), u"-123");
    EXPECT_EQ(core::string_ito(1234567), u"1234567");
    EXPECT_EQ(core::string_ito(255, 16), u"ff");
    EXPECT_EQ(core::string_ito(5, 2), u"101");
    // The magnitude of INT64_MIN does not fit in int64_t, so negating the value before taking its
    // digits would overflow.
    EXPECT_EQ(core::string_ito(INT64_MIN), u"-9223372036854775808");
    // Valid bases run from 2 to 36, the ten digits and 26 letters; the two calls test the values
    // just outside.
    EXPECT_THROW(core::string_ito(5, 1), core::IllegalArgumentException);
    EXPECT_THROW(core::string_ito(5, 37), core::IllegalArgumentException);
}

TEST(StringSplit, Tokenize)
{
    using V = std::vector<std::u16string>;
    // A separator always ends a field, so n separators give n + 1 fields, including empty ones at
    // the end. Empty text is the exception and gives no fields. The second argument is a set of
    // characters: with ";," either one splits.
    EXPECT_EQ(core::string_tokenize(u"3,0,1,2", u","), (V{u"3", u"0", u"1", u"2"}));
    EXPECT_EQ(core::string_tokenize(u"1,,2", u","), (V{u"1", u"", u"2"}));
    EXPECT_EQ(core::string_tokenize(u"a,", u","), (V{u"a", u""}));
    EXPECT_EQ(core::string_tokenize(u",", u","), (V{u"", u""}));
    EXPECT_EQ(core::string_tokenize(u"", u","), V{});
    EXPECT_EQ(core::string_tokenize(u"a;b,c", u";,"), (V{u"a", u"b", u"c"}));
    EXPECT_EQ(core::string_tokenize(u"abc", u""), (V{u"abc"}));
}

TEST(StringSplit, ReplaceAll)
{
    EXPECT_EQ(core::replace_all(core::replace_all(u"Times New, Roman", u", ", u""), u" ", u""), u"TimesNewRoman");
    // The pattern is matched with regard to case, so "#2F" stays.
    EXPECT_EQ(core::replace_all(u"image#2fpng#2F", u"#2f", u"/"), u"image/png#2F");
    // Text that was put in is not searched again; otherwise replacing "a" by "aa" would never
    // finish.
    EXPECT_EQ(core::replace_all(u"aaa", u"a", u"aa"), u"aaaaaa");
    EXPECT_EQ(core::replace_all(u"abc", u"", u"x"), u"abc");
    EXPECT_EQ(core::replace_all(std::string_view("a b c"), " ", "_"), "a_b_c");
}

struct FindCase {
    std::u16string text;
    std::u16string pattern;
    size_t from;
    unsigned flags;
    bool found;
    size_t begin;
    size_t end;
};

// Offsets refer to the unfolded text, so "STRASSE" with 7 units matches the 6 of "Straße" and ends
// at 6. An underscore belongs to a word: searching "cat concat cat_ cat" for "cat" from 1 passes
// "concat" and "cat_" and matches at 16. A match of the entire text has to begin at 0, so starting
// from 1 finds nothing. An empty pattern and a start past the end also find nothing.
const FindCase kFindCases[] = {
    {u"Привет мир", u"МИР", 0, 0, true, 7, 10},
    {u"Привет мир", u"МИР", 0, core::kFindMatchCase, false, 0, 0},
    {u"Привет мир", u"мир", 0, core::kFindMatchCase, true, 7, 10},
    {u"ёлка", u"елка", 0, 0, false, 0, 0},
    {u"Ёлка", u"ёлка", 0, 0, true, 0, 4},
    {u"Straße", u"STRASSE", 0, 0, true, 0, 6},
    {u"Straße", u"s", 0, 0, true, 0, 1},
    {u"Straße", u"s", 1, 0, false, 0, 0},  // half of "ß" is not a match
    {u"abc abc", u"abc", 1, 0, true, 4, 7},
    {u"abc", u"abc", 4, 0, false, 0, 0},
    {u"abc", u"", 0, 0, false, 0, 0},
    {u"", u"", 0, core::kFindEntireText, false, 0, 0},
    {u"Итог", u"итог", 0, core::kFindEntireText, true, 0, 4},
    {u"Итого", u"итог", 0, core::kFindEntireText, false, 0, 0},
    {u"итог", u"итог", 1, core::kFindEntireText, false, 0, 0},
    {u"Итог", u"итог", 0, core::kFindEntireText | core::kFindMatchCase, false, 0, 0},
    {u"cat concat cat_ cat", u"cat", 0, core::kFindWholeWord, true, 0, 3},
    {u"cat concat cat_ cat", u"cat", 1, core::kFindWholeWord, true, 16, 19},
    {u"cat concat cat_ cat", u"CAT", 1, core::kFindWholeWord | core::kFindMatchCase, false, 0, 0},
    {u"подвал вал", u"ВАЛ", 0, core::kFindWholeWord, true, 7, 10},
    {u"a.b", u"b", 0, core::kFindWholeWord, true, 2, 3},
    {u"x\U0001D400y", u"y", 0, core::kFindWholeWord, false, 0, 0},  // a mathematical letter A before it
    {u"1\u00A0234", u"\u00A0", 0, 0, true, 1, 2},
};

TEST(StringSearch, FindSubstring)
{
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(core::narrow_utf8(c.text) + " / " + core::narrow_utf8(c.pattern) + " from " +
                     std::to_string(c.from) + " flags " + std::to_string(c.flags));
        core::SubstringMatch m = core::find_substring(c.text, c.pattern, c.from, c.flags);
        EXPECT_EQ(m.found, c.found);
        // The offsets in rows without a match are only fillers, so they are compared only when
        // both sides report one.
        if (m.found && c.found) {
            EXPECT_EQ(m.begin, c.begin);
            EXPECT_EQ(m.end, c.end);
            EXPECT_EQ(m.last(), c.end - 1);
        }
    }
}

// Patterns that repeat themselves, in texts of few letters: every match is the one a plain scan
// finds, with and without regard to case (lower-case letters fold to themselves).
TEST(StringSearch, FindSubstringAgreesWithAPlainScanOnSelfRepeatingPatterns)
{
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text(random() % 200, u'a');
        for (char16_t& c : text) c = static_cast<char16_t>(u'a' + random() % 2);
        std::u16string pattern(1 + random() % 12, u'a');
        // About one letter in five is "b", so patterns such as "aaabaa" repeat their own
        // beginning. A search that skips too far after a partial match would miss occurrences
        // here.
        for (char16_t& c : pattern) c = static_cast<char16_t>(u'a' + (random() % 5 == 0 ? 1 : 0));
        // The start may equal the text size, which covers a search from the very end.
        const size_t from = random() % (text.size() + 1);
        const size_t expected = std::u16string_view(text).find(pattern, from);
        for (unsigned flags : {core::kFindMatchCase, 0u}) {
            const core::SubstringMatch m = core::find_substring(text, pattern, from, flags);
            ASSERT_EQ(m.found, expected != std::u16string::npos) << round << " flags " << flags;
            if (m.found) {
                ASSERT_EQ(m.begin, expected) << round << " flags " << flags;
                ASSERT_EQ(m.end, expected + pattern.size()) << round << " flags " << flags;
            }
        }
    }
    // A whole word among overlapping occurrences that are not.
    EXPECT_EQ(core::find_substring(u"aaaa aaa", u"aaa", 0, core::kFindWholeWord | core::kFindMatchCase).begin, 5u);
    // Matches do not overlap and are taken from the left: units 0 to 1 and 2 to 3 each become "b",
    // and the last "a" remains.
    EXPECT_EQ(core::replace_substring_all(u"aaaaa", u"aa", u"b", core::kFindMatchCase), u"bba");
}

struct ReplaceCase {
    std::u16string text;
    std::u16string pattern;
    std::u16string replacement;
    unsigned flags;
    std::u16string expected;
};

// Without regard to case "Мама" matches twice and becomes "папа"; with it only the second half
// matches, giving "Мапа". In "Straße" the single unit "ß" is replaced by two. Where nothing
// matches, the text comes back unchanged.
const ReplaceCase kReplaceCases[] = {
    {u"Мама мыла раму", u"ма", u"па", 0, u"папа мыла раму"},
    {u"Мама мыла раму", u"ма", u"па", core::kFindMatchCase, u"Мапа мыла раму"},
    {u"aaa", u"a", u"aa", 0, u"aaaaaa"},
    {u"x", u"", u"y", 0, u"x"},
    {u"abc", u"ABC", u"z", core::kFindEntireText, u"z"},
    {u"abcd", u"abc", u"z", core::kFindEntireText, u"abcd"},
    {u"Straße", u"SS", u"ss", 0, u"Strasse"},
    {u"cat concat cat", u"cat", u"dog", core::kFindWholeWord, u"dog concat dog"},
    {u"", u"a", u"b", 0, u""},
};

TEST(StringSearch, ReplaceSubstringAll)
{
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(core::narrow_utf8(c.text) + " / " + core::narrow_utf8(c.pattern));
        EXPECT_EQ(core::replace_substring_all(c.text, c.pattern, c.replacement, c.flags), c.expected);
    }
}

TEST(StringTerm, LanguagesZeroToThree)
{
    // Languages 0 and 2 take the first text, 1 and 3 the second, and numbers outside that range
    // fall back to the first. So does a term whose second text is null; with both null the result
    // is empty.
    const core::Term term{u"SpreadsheetDocument", u"ТабличныйДокумент"};
    EXPECT_EQ(std::u16string(core::term_string(term, 0)), u"SpreadsheetDocument");
    EXPECT_EQ(std::u16string(core::term_string(term, 1)), u"ТабличныйДокумент");
    EXPECT_EQ(std::u16string(core::term_string(term, 2)), u"SpreadsheetDocument");
    EXPECT_EQ(std::u16string(core::term_string(term, 3)), u"ТабличныйДокумент");
    EXPECT_EQ(std::u16string(core::term_string(term, 7)), u"SpreadsheetDocument");
    EXPECT_EQ(std::u16string(core::term_string(term, -1)), u"SpreadsheetDocument");
    EXPECT_EQ(std::u16string(core::term_string({u"Only", nullptr}, 1)), u"Only");
    EXPECT_EQ(std::u16string(core::term_string({nullptr, nullptr}, 0)), u"");
}

}  // namespace
