/*
 * Checks the formatter that builds UTF-16 text from printf-style formats. Numbers are compared
 * with what snprintf makes of the same format and value, while strings, characters and mixed forms
 * have their results written out. Unlike the C functions, the formatter knows the type of each
 * argument: a mismatch raises an exception, and the argument's own width decides how an integer is
 * printed. The last tests cover long output, the length limit and the variant that cuts its result
 * to a size.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"

namespace {

// What glibc's snprintf makes of the same conversion, as UTF-16.
template <class T>
std::u16string reference(const char* format, T value)
{
    // snprintf returns the full length even when it cuts the text, so the result must stay under
    // 512 for the view to be valid. The longest here is 1e300 with "%f": 301 digits, the point and
    // 6 decimals, 308 in all.
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, format, value);
    return core::utf8_to_utf16(std::string_view(buffer, static_cast<size_t>(n)));
}

TEST(StringPrintf, IntegersAgreeWithSnprintf)
{
    // The unsigned and hexadecimal forms also meet negative values, so -1 has to print as a 32-bit
    // number, "ffffffff" with "%x".
    const char* formats[] = {"%d", "%5d", "%-5d|", "%+d", "%05d", "% d", "%x", "%#x", "%o", "%#o", "%X", "%u", "%.3d"};
    const int values[] = {0, 1, -1, 42, INT_MIN, INT_MAX};
    for (const char* f : formats)
        for (int v : values)
            EXPECT_EQ(core::string_printf(f, v), reference(f, v)) << f << " " << v;
}

TEST(StringPrintf, DoublesAgreeWithSnprintf)
{
    const char* formats[] = {"%f", "%.2f", "%.4f", "%e", "%g", "%10.3f", "%-10.1e|", "%a", "%G", "%.1f", "%+.0f"};
    // Negative zero has to keep its sign, and infinity and NaN have to be spelled as snprintf
    // spells them.
    const double values[] = {0.0, -0.0, 1.5, 3.14159, 1e300, 1e-5, 2.5, -1234.5678, HUGE_VAL, NAN};
    for (const char* f : formats)
        for (double v : values)
            EXPECT_EQ(core::string_printf(f, v), reference(f, v)) << f << " " << v;
}

TEST(StringPrintf, FormsOfTheDocumentCode)
{
    // The calls run while the array is being filled, so an exception from one of them ends the
    // test before the first comparison. Integers keep the width and sign of their argument: an
    // int16_t of -1 gives "ffff" with "%x", and UINT64_MAX stays positive even with "%d". A
    // negative width passed through "*" aligns to the left, so -4 with 1 gives "1" and three
    // spaces. The value 2.25 lies exactly between two results and rounds to the even digit, "2.2".
    const std::pair<std::u16string, std::u16string> cases[] = {
        {core::string_printf("R%dC%d", 3, 7), u"R3C7"},
        {core::string_printf("R%dC%d:R%dC%d", 1, 2, 10, 20), u"R1C2:R10C20"},
        {core::string_printf("image%03i.%s", 5, "png"), u"image005.png"},
        {core::string_printf("image%03i_%i.png", 12, 3), u"image012_3.png"},
        {core::string_printf("<font %s>", std::u16string(u"Times New Roman")), u"<font Times New Roman>"},
        {core::string_printf("<fontsize %d>", 12), u"<fontsize 12>"},
        {core::string_printf("%010llu", 123ull), u"0000000123"},
        {core::string_printf("%05u", 42u), u"00042"},
        {core::string_printf("%02X%02X%02X", 255, 0, 10), u"FF000A"},
        {core::string_printf("%sF%d", "Arial", 1), u"ArialF1"},
        {core::string_printf("%s%s%d", u"Ё", "ж", -2), u"Ёж-2"},
        {core::string_printf("%ls and %s", u"Привет", "мир"), u"Привет and мир"},
        {core::string_printf("%c%c%c", 'A', u'Я', 0x1F600), u"AЯ\U0001F600"},
        {core::string_printf("[%5s|%-5s]", u"ab", "cd"), u"[   ab|cd   ]"},
        {core::string_printf("%.3s", u"абвгд"), u"абв"},
        {core::string_printf("%.1s", u"\U0001F600"), u""},  // a surrogate pair is not cut in two
        {core::string_printf("%*d|%-*d|", 5, 42, 3, 7), u"   42|7  |"},
        {core::string_printf("%*d", -4, 1), u"1   "},
        {core::string_printf("%.*f", 1, 2.25), u"2.2"},
        {core::string_printf("100%%"), u"100%"},
        {core::string_printf("%x", static_cast<int16_t>(-1)), u"ffff"},
        {core::string_printf("%u", static_cast<int64_t>(-1)), u"18446744073709551615"},
        {core::string_printf("%d", UINT64_MAX), u"18446744073709551615"},
        {core::string_printf("%f", 2), u"2.000000"},
        {core::string_printf("%s", static_cast<const char*>(nullptr)), u"(null)"},
        {core::string_printf("%lu %zu %hd", 1ul, size_t{2}, short{3}), u"1 2 3"},
        {core::string_printf("Итог: %d", 5), u"Итог: 5"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected) << core::narrow_utf8(expected);
}

TEST(StringPrintf, GrowsPastAnyFixedBuffer)
{
    std::u16string longText(5000, u'ж');
    EXPECT_EQ(core::string_printf("<%s>", longText), u"<" + longText + u">");
    EXPECT_EQ(core::string_printf("%2000d", 1).size(), 2000u);
    // The digit 1, the point and 1500 decimals make 1502.
    EXPECT_EQ(core::string_printf("%.1500f", 1.0).size(), 1502u);
}

TEST(StringPrintf, BadUseRaises)
{
    EXPECT_THROW(core::string_printf("%d", "text"), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%s", 5), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%c", 1.5), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%d %d", 1), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%n", 1), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%"), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%ll"), core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf("%99999999999d", 1), core::IllegalArgumentException);
    // A width taken from an argument is held to the limit as well; this one is a single unit over
    // it.
    EXPECT_THROW(core::string_printf("%*d", static_cast<int>(core::kPrintfMaxLength) + 1, 1),
                 core::IllegalArgumentException);
    EXPECT_THROW(core::string_printf(nullptr), core::IllegalArgumentException);
    // Each half is within the limit alone and only the two together exceed it, so the check has to
    // cover the whole result.
    std::u16string half(core::kPrintfMaxLength / 2 + 1, u'x');
    EXPECT_THROW(core::string_printf("%s%s", half, half), core::IllegalArgumentException);
    EXPECT_EQ(core::string_printf("%d", 1, 2, 3), u"1");  // extra arguments are ignored
}

// The size counts a terminator, as in snprintf: 4 leaves room for "abc", while 1 and 0 leave none.
// With size 3 two units remain, but "a" and the surrogate pair need three, so the pair is dropped
// whole.
TEST(StringPrintf, NprintfCutsLikeSnprintf)
{
    EXPECT_EQ(core::string_nprintf(99, "R%dC%d", 1, 2), u"R1C2");
    EXPECT_EQ(core::string_nprintf(4, "%s", "abcdef"), u"abc");
    EXPECT_EQ(core::string_nprintf(1, "%s", "abcdef"), u"");
    EXPECT_EQ(core::string_nprintf(0, "%s", "abcdef"), u"");
    EXPECT_EQ(core::string_nprintf(3, "%s", u"a\U0001F600"), u"a");
    EXPECT_EQ(core::string_nprintf(4, "%s", u"a\U0001F600"), u"a\U0001F600");
}

}  // namespace
