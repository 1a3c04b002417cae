/*
 * Checks the conversion of Numeric values to text with locale separators and back. A format holds
 * a decimal separator, a grouping separator and a group size, given to the constructor or taken
 * from a locale; format takes digit limits with each call, and parse reports success as a bool and
 * sets its output to zero on failure. The last test covers the format a thread uses: its own once
 * set, the process default otherwise. That state outlives a test, so a fixture restores it.
 */
#include "core/NumericFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/Exception.h"
#include "core/Utf.h"

namespace {

using core::Numeric;
using core::NumericFormat;

std::string narrow(std::u16string_view text) { return core::utf16_to_utf8(text); }

struct FormatCase {
    const char* locale;
    const char16_t* number;
    // Counts in the order format takes them. Whole digits past maxInt are cut from the left, so
    // 1997 with a maximum of 2 gives 97. When maxInt is nonzero and below minInt the maximum wins:
    // 1005 with 3 and 2 gives 05. For fraction digits the minimum wins instead, as the 1.25 case
    // in InvalidFormatsAndCountsAreRefused shows.
    int minInt, maxInt, minFrac, maxFrac;
    const char16_t* expected;
};

// Expected texts from ICU 72's DecimalFormat ("#,##0.###" with the locale's symbols, the same digit
// counts, maxInt 0 as no limit, rounding mode kRoundHalfUp, which is half away from zero).
const FormatCase kIcuFormats[] = {
    {"en_US", u"1234567.891", 1, 0, 0, 2, u"1,234,567.89"},
    {"en_US", u"1234567.891", 1, 0, 0, 0, u"1,234,568"},
    {"en_US", u"0.5", 0, 0, 0, 3, u".5"},
    {"en_US", u"0.5", 1, 0, 0, 3, u"0.5"},
    {"en_US", u"0", 0, 0, 0, 0, u"0"},
    {"en_US", u"0", 0, 0, 2, 2, u".00"},
    {"en_US", u"-0.004", 1, 0, 0, 2, u"-0"},
    {"en_US", u"-1234.5", 1, 0, 2, 2, u"-1,234.50"},
    {"en_US", u"7", 3, 3, 0, 0, u"007"},
    {"en_US", u"1005", 1, 2, 0, 0, u"5"},
    {"en_US", u"1997", 1, 2, 0, 0, u"97"},
    {"en_US", u"1005", 3, 2, 0, 0, u"05"},
    {"en_US", u"-1000", 1, 3, 0, 0, u"-0"},
    {"en_US", u"2.5", 1, 0, 0, 0, u"3"},
    {"en_US", u"-2.5", 1, 0, 0, 0, u"-3"},
    {"en_US", u"0.125", 1, 0, 0, 2, u"0.13"},
    {"en_US", u"12345.6789", 6, 0, 4, 6, u"012,345.6789"},
    {"en_US", u"999.995", 1, 0, 0, 2, u"1,000"},
    {"en_US", u"-999.995", 1, 0, 0, 2, u"-1,000"},
    {"en_US", u"0.0001", 0, 0, 0, 3, u"0"},
    {"en_US", u"123", 0, 0, 0, 0, u"123"},
    {"en_US", u"1234", 5, 5, 0, 0, u"01,234"},
    {"ru_RU", u"1234567.891", 1, 0, 2, 2, u"1\u00A0234\u00A0567,89"},
    {"ru_RU", u"-0.5", 1, 0, 1, 1, u"-0,5"},
    {"ru_RU", u"1000", 1, 0, 0, 0, u"1\u00A0000"},
    {"de_DE", u"-1234567.5", 1, 0, 2, 2, u"-1.234.567,50"},
    {"fr_FR", u"1234.5", 1, 0, 0, 1, u"1\u202F234,5"},
    {"de_CH", u"1234567", 1, 0, 0, 0, u"1\u2019234\u2019567"},
};

// The number is parsed from text and not written as a double, so a half such as 999.995 reaches
// the rounding exactly. A negative number keeps its sign even when its digits round to zero:
// -0.004 with two fraction digits gives -0.
TEST(NumericFormatTest, FormatMatchesIcuDecimalFormat)
{
    for (const FormatCase& c : kIcuFormats) {
        const NumericFormat format = NumericFormat::fromLocale(c.locale);
        EXPECT_EQ(format.format(Numeric::fromString(c.number), c.minInt, c.maxInt, c.minFrac, c.maxFrac), c.expected)
            << c.locale << " " << narrow(c.number) << " " << c.minInt << "," << c.maxInt << "," << c.minFrac << ","
            << c.maxFrac;
    }
}

// The expected separators are locale data, so another ICU release may bring different ones, for
// example for fr_FR, which groups with a narrow no-break space here.
TEST(NumericFormatTest, LocaleSeparatorsComeFromIcu)
{
    struct LocaleCase {
        const char* locale;
        const char16_t* decimal;
        const char16_t* group;
    } cases[] = {
        {"en_US", u".", u","},      {"ru_RU", u",", u"\u00A0"}, {"de_DE", u",", u"."},
        {"fr_FR", u",", u"\u202F"}, {"de_CH", u".", u"\u2019"},
    };
    for (const LocaleCase& c : cases) {
        const NumericFormat format = NumericFormat::fromLocale(c.locale);
        EXPECT_EQ(format.getDecimalSeparator(), c.decimal) << c.locale;
        EXPECT_EQ(format.getGroupingSeparator(), c.group) << c.locale;
        EXPECT_EQ(format.getGroupingSize(), 3) << c.locale;
    }
    EXPECT_THROW(NumericFormat::fromLocale(nullptr), core::IllegalArgumentException);
}

TEST(NumericFormatTest, DefaultIsEnUsLike)
{
    const NumericFormat format;
    EXPECT_EQ(format.getDecimalSeparator(), u".");
    EXPECT_EQ(format.getGroupingSeparator(), u",");
    EXPECT_EQ(format.getGroupingSize(), 3);
    EXPECT_EQ(format, NumericFormat::fromLocale("en_US"));
}

TEST(NumericFormatTest, GroupingCanBeTurnedOff)
{
    const Numeric number = Numeric::fromString(u"1234567.5");
    EXPECT_EQ(NumericFormat(u".", u"", 3).format(number, 1, 0, 1, 1), u"1234567.5");
    EXPECT_EQ(NumericFormat(u".", u",", 0).format(number, 1, 0, 1, 1), u"1234567.5");
    // Rounds first, then groups from the right: 1234567.5 becomes 1234568, then 1'23'45'68.
    EXPECT_EQ(NumericFormat(u".", u"'", 2).format(number, 1, 0, 0, 0), u"1'23'45'68");
}

TEST(NumericFormatTest, InvalidFormatsAndCountsAreRefused)
{
    // The decimal separator may not be empty, though the grouping one may. Digits inside a
    // separator, or the same text for both, would make formatted text ambiguous to parse.
    EXPECT_THROW(NumericFormat(u"", u","), core::IllegalArgumentException);
    EXPECT_THROW(NumericFormat(u"1", u","), core::IllegalArgumentException);
    EXPECT_THROW(NumericFormat(u",", u","), core::IllegalArgumentException);
    EXPECT_THROW(NumericFormat(u".", u"0"), core::IllegalArgumentException);
    EXPECT_THROW(NumericFormat(u".", u",", -1), core::IllegalArgumentException);
    EXPECT_THROW(NumericFormat(u".", u",", NumericFormat::kMaxGroupingSize + 1), core::IllegalArgumentException);
    const NumericFormat format;
    EXPECT_THROW(format.format(Numeric(1), NumericFormat::kMaxFormatDigits + 1, 0, 0, 0), core::IllegalArgumentException);
    EXPECT_THROW(format.format(Numeric(1), 1, 0, 0, NumericFormat::kMaxFormatDigits + 1), core::IllegalArgumentException);
    // Negative counts are 0 and a maximum below the minimum is the minimum.
    EXPECT_EQ(format.format(Numeric::fromString(u"1.25"), -5, -1, 1, 0), u"1.3");
}

struct ParseCase {
    const char16_t* text;
    const char16_t* value;  // nullptr: not a number in this format
};

// Grouping is read loosely: separators need not fall after three digits, so 12 34 5 is 12345, and
// a plain space is accepted in the English format too. A separator must still stand alone between
// two digits, and none may follow the decimal separator.
TEST(NumericFormatTest, ParseReadsTheFormatsOwnSeparators)
{
    const NumericFormat ru = NumericFormat::fromLocale("ru_RU");
    const ParseCase ruCases[] = {
        {u"1\u00A0234\u00A0567,89", u"1234567.89"},
        {u"1 234,5", u"1234.5"},
        {u"1\u202F234", u"1234"},
        {u"1234,5", u"1234.5"},
        {u"-0,5", u"-0.5"},
        {u"+12", u"12"},
        {u",5", u"0.5"},
        {u"12 34 5", u"12345"},
        {u"1.5", nullptr},
        {u"1,2,3", nullptr},
        {u" 1", nullptr},
        {u"1 ", nullptr},
        {u"1  234", nullptr},
        {u"\u00A01", nullptr},
        {u"", nullptr},
        {u",", nullptr},
        {u"-", nullptr},
        {u"1e5", nullptr},
        {u"12abc", nullptr},
    };
    for (const ParseCase& c : ruCases) {
        // Starts at 42 so that the check for zero after a refused text proves parse cleared it.
        Numeric value = Numeric(42);
        const bool parsed = ru.parse(c.text, value);
        EXPECT_EQ(parsed, c.value != nullptr) << narrow(c.text);
        EXPECT_EQ(value, c.value ? Numeric::fromString(c.value) : Numeric()) << narrow(c.text);
    }

    const NumericFormat en;
    const ParseCase enCases[] = {
        {u"1,234.5", u"1234.5"}, {u"1,234,567", u"1234567"}, {u"1 234.5", u"1234.5"},
        {u"1.234,5", nullptr},   {u"1,", nullptr},           {u",1", nullptr},
    };
    for (const ParseCase& c : enCases) {
        Numeric value;
        EXPECT_EQ(en.parse(c.text, value), c.value != nullptr) << narrow(c.text);
        EXPECT_EQ(value, c.value ? Numeric::fromString(c.value) : Numeric()) << narrow(c.text);
    }

    // A multi-character separator.
    const NumericFormat wide(u"<.>", u"__", 3);
    Numeric value;
    EXPECT_TRUE(wide.parse(u"1__234<.>5", value));
    EXPECT_EQ(value, Numeric::fromString(u"1234.5"));
    EXPECT_EQ(wide.format(value, 1, 0, 1, 1), u"1__234<.>5");
    // One character over the length limit is refused even though the text holds nothing but
    // digits.
    EXPECT_FALSE(wide.parse(std::u16string(Numeric::kMaxTextLength + 1, u'1'), value));
}

TEST(NumericFormatTest, FormattedTextParsesBack)
{
    for (const char* locale : {"en_US", "ru_RU", "de_DE", "fr_FR", "de_CH"}) {
        const NumericFormat format = NumericFormat::fromLocale(locale);
        for (const char16_t* text : {u"-1234567.891", u"0.5", u"1e20", u"-0.001", u"987654321.125"}) {
            const Numeric number = Numeric::fromString(text);
            Numeric back;
            ASSERT_TRUE(format.parse(format.format(number, 1, 0, 0, 3), back)) << locale << " " << narrow(text);
            // At most three fraction digits were written, so the text can only give back the
            // number rounded to three.
            EXPECT_EQ(back, number.round(3)) << locale << " " << narrow(text);
        }
    }
}

class ThreadNumericFormatTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so neither the thread's format nor the process default
    // leaks into the next test.
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        NumericFormat::setProcessDefault(NumericFormat());
    }
};

TEST_F(ThreadNumericFormatTest, ThreadFollowsTheProcessDefaultUntilItSetsItsOwn)
{
    EXPECT_EQ(core::Thread::getNumericFormat(), NumericFormat());
    const NumericFormat& current = core::Thread::getNumericFormat();

    const NumericFormat russian(u",", u" ");
    NumericFormat::setProcessDefault(russian);
    EXPECT_EQ(NumericFormat::getProcessDefault(), russian);
    EXPECT_EQ(core::Thread::getNumericFormat(), russian);
    EXPECT_EQ(current, russian);  // the reference handed out earlier shows the change

    const NumericFormat german = NumericFormat::fromLocale("de_DE");
    core::Thread::setNumericFormat(german);
    EXPECT_EQ(core::Thread::getNumericFormat(), german);
    NumericFormat other;
    // join waits for the new thread, so other is filled before it is read and outlives the lambda
    // that refers to it.
    std::thread([&] { other = core::Thread::getNumericFormat(); }).join();
    EXPECT_EQ(other, russian);  // another thread still follows the process default

    // Resetting returns the thread to the current process default, which is still the Russian
    // style one and not the built-in format.
    core::Thread::resetNumericFormat();
    EXPECT_EQ(core::Thread::getNumericFormat(), russian);
}

}  // namespace
