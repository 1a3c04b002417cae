// Values presented under format strings: numbers, dates and booleans, with the keys and date
// letters of both languages.
#include "core/ValueFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace core {
namespace {

// One row of a table: the value, the format string applied to it and the exact text that must come
// out, separators and spaces included.
struct FormatCase {
    Value value;
    std::u16string formatString;
    std::u16string text;
};

// Formats the rows one by one and compares whole strings. EXPECT_EQ rather than ASSERT_EQ lets the
// rows after a mismatch still run. The message turns the format string and the result into UTF-8,
// so a failing row can be found by its format string.
void expectTexts(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(format(c.value, c.formatString), c.text)
            << utf16_to_utf8(c.formatString) << " -> " << utf16_to_utf8(format(c.value, c.formatString));
}

TEST(ValueFormatTest, NumbersFollowFractionDigitsSeparatorsAndTheLocale)
{
    // The digits 891 after the point make rounding visible: two fraction digits give .89, one
    // gives .9, and none carries into the integer part, 1234567 to 1234568.
    const Value number(Numeric::fromString(u"1234567.891"));
    expectTexts({
        {number, u"NFD=2", u"1,234,567.89"},
        {number, u"L=ru_RU; NFD=2", u"1\u00A0234\u00A0567,89"},
        {number, u"L=de_DE;NFD=1", u"1.234.567,9"},
        {number, u"NFD=0; NG=0", u"1234568"},
        {number, u"NFD=2; NDS=','; NGS=' '", u"1 234 567,89"},
        {number, u"", u"1,234,567.891"},
        {Value(Numeric(5)), u"NFD=2", u"5.00"},
        {Value(Numeric(-5)), u"NFD=2", u"-5.00"},
        {Value(Numeric(0)), u"NFD=2; NZ=-", u"-"},
        {Value(Numeric(0)), u"NFD=2", u"0.00"},
        // Settings that cannot apply are passed over.
        {number, u"NFD=x; NDS=; NG=99; nonsense; =1", u"1,234,567.891"},
    });
}

TEST(ValueFormatTest, DatesFollowTheirPatternInTheLocalesLanguage)
{
    // Day, month, minute and second have one digit each, so padded and unpadded letters differ: dd
    // gives 05 where d gives 5.
    const Value date(Date(2024, 3, 5, 14, 7, 9));
    // Quotes work at two levels. Inside a setting quoted with ', a doubled '' stands for one
    // quote, so 'yyyy-MM-dd ''at'' H' hands on the pattern yyyy-MM-dd 'at' H, and there the quotes
    // make "at" literal text.
    expectTexts({
        {date, u"DF=dd.MM.yyyy", u"05.03.2024"},
        {date, u"L=en_US; DF='d MMMM yyyy'", u"5 March 2024"},
        {date, u"L=ru_RU; DF='d MMMM yyyy'", u"5 марта 2024"},
        {date, u"DF=\"HH:mm:ss\"", u"14:07:09"},
        {date, u"DF='yyyy-MM-dd ''at'' H'", u"2024-03-05 at 14"},
        {Value(Date(1, 1, 1)), u"DF=yyyy", u"0001"},
    });
}

TEST(ValueFormatTest, DatesTakeTheLocalFormsOfTheirLocale)
{
    const Value date(Date(2024, 3, 5, 14, 7, 9));
    // The unknown form X is compared with the date's own getString, not with a fixed text, so this
    // row states only that the setting is passed over.
    expectTexts({
        {date, u"DLF=D", u"2024-03-05"},
        {date, u"DLF=DD", u"5 March 2024"},
        {date, u"DLF=T", u"14:07:09"},
        {date, u"DLF=DT", u"2024-03-05 14:07:09"},
        {date, u"L=ru_RU; DLF=D", u"05.03.2024"},
        {date, u"L=en_US; DLF=DD", u"March 5, 2024"},
        // A pattern wins over a form; a form that is not known leaves the date's own presentation.
        {date, u"DLF=D; DF=yyyy", u"2024"},
        {date, u"DLF=X", date.getString()},
    });
}

TEST(ValueFormatTest, BooleansTakeTheirTextsAndOtherValuesTheirOwnPresentation)
{
    // A boolean with a text for the other state only keeps its own word: false under bt=Да stays
    // "false". The string row holds something that looks like a setting, to show that a value's
    // text is never read as part of the format.
    expectTexts({
        {Value(true), u"BF=No; BT=Yes", u"Yes"},
        {Value(false), u"BF=No; BT=Yes", u"No"},
        {Value(true), u"BF=Нет; BT=Да", u"Да"},
        {Value(false), u"bt=Да", u"false"},
        {Value(u"text; NFD=2"), u"NFD=2", u"text; NFD=2"},
        {Value(), u"NFD=2", u""},
    });
}

TEST(ValueFormatTest, ATypedValueShowsItsDomainsPresentation)
{
    // With no value given, the domain supplies one to show: 0 for a number, false for a boolean.
    // With a value, the number takes the default grouping although no format string is passed, so
    // 12345 becomes 12,345.
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kNumberTypeId)))), u"0");
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kNumberTypeId)), Value(Numeric(12345)))), u"12,345");
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kBooleanTypeId)))), u"false");
}

// Builds the number from decimal text, so fractions such as 0.00005 never pass through a binary
// floating-point literal.
Value number(const char16_t* text) { return Value(Numeric::fromString(text)); }

// The process language for one test; names in dates without a locale follow it.
class LanguageScope {
public:
    // The initialiser list runs before the body, so saved_ holds the language from before the
    // change. The setting is shared beyond the test, which is why it has to be put back.
    explicit LanguageScope(int language) : saved_(settings().language()) { settings().setLanguage(language); }
    // Runs however the test's scope is left, an exception or a failed ASSERT included, so later
    // tests see the earlier language.
    ~LanguageScope() { settings().setLanguage(saved_); }

private:
    int saved_;
};

// The format strings that number formats of imported workbooks give, for the value at hand, and
// the texts those formats show.
TEST(ValueFormatTest, NumbersShowWhatTheirImportedFormatsShow)
{
    // NS=-2 multiplies by a hundred and shows a percent sign: 0.125 becomes 12.50%, and 0.00005
    // becomes 0.005, which rounds up to 0.01%. NLZ fills the integer part with zeros up to the
    // digits ND allows, but ND never cuts it: 5 with ND=5 is 00005, while 123456 with ND=3 stays
    // whole. Under NLZ the default grouping is absent unless the format sets its own, as in 0,005.
    // NZ replaces the text of zero entirely, even with an empty one.
    expectTexts({
        // 0.00% and 0%
        {number(u"0.125"), u"NDS='.';NS=-2;ND=5;NFD=2;NZ=000.00;", u"12.50%"},
        {number(u"0.5"), u"NS=-2;ND=3;NFD=0;NZ=000;", u"50%"},
        {number(u"-0.125"), u"NDS='.';NS=-2;ND=5;NFD=2;NZ=000.00;", u"-12.50%"},
        {number(u"0.00005"), u"NDS='.';NS=-2;ND=5;NFD=2;NZ=000.00;", u"0.01%"},
        // 00000 and 000
        {number(u"5"), u"NLZ=;ND=5;NFD=0;NZ=00000;", u"00005"},
        {number(u"-7"), u"NLZ=;ND=3;NFD=0;NZ=000;", u"-007"},
        {number(u"123456"), u"NLZ=;ND=3;NFD=0;NZ=000;", u"123456"},
        // #,##0.00 and #,##0, with the separators of the process
        {number(u"1234.5"), u"NGS=',';NG=3,0;NDS='.';ND=6;NFD=2;NZ=0,000.00;", u"1,234.50"},
        {number(u"1234.5"), u"NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;", u"1 234,50"},
        {number(u"-1234567.891"), u"NGS=',';NG=3,0;NDS='.';ND=10;NFD=2;NZ=0,000,000.00;", u"-1,234,567.89"},
        {number(u"5"), u"NGS=',';NG=3,0;NLZ=;ND=1;NFD=0;NZ=0;", u"5"},
        {number(u"5"), u"NGS=',';NG=3,0;NLZ=;ND=4;NFD=0;NZ=0;", u"0,005"},
        // General
        {number(u"0.5"), u"NDS='.';ND=2;NFD=1;NZ=0.0;", u"0.5"},
        // the zero text of the value zero
        {number(u"0"), u"NDS='.';ND=2;NFD=1;NZ=0.0;", u"0.0"},
        {number(u"0"), u"NGS=',';NG=3,0;NDS='.';NLZ=;ND=3;NFD=2;NZ=0.00;", u"0.00"},
        {number(u"0"), u"ND=1;NFD=0;NZ=;", u""},
        // an open document's number without grouping
        {number(u"1234.5"), u"NDS='.';ND=5;NFD=1;NGS=',';NG=0,0;NZ=0000.0;", u"1234.5"},
    });
}

TEST(ValueFormatTest, NumberKeysInBothLanguages)
{
    const Value big = number(u"1234567.891");
    // The decimal and group separators must never be the same character. Setting the decimal one
    // to ',' therefore moves '.' to the groups, giving 1.234.567,891. With NGS='.' and then
    // NDS='.', the pair ends as it began, as two exchanges would leave it.
    expectTexts({
        {big, u"ЧДЦ=2", u"1,234,567.89"},
        {big, u"чдц=1", u"1,234,567.9"},
        {big, u"ЧРД=','; ЧРГ=' '; ЧДЦ=2", u"1 234 567,89"},
        {big, u"Л=de_DE; ЧДЦ=1", u"1.234.567,9"},
        {big, u"ЧДЦ=0; ЧГ=0", u"1234568"},
        {big, u"ЧДЦ=0; ЧГ=3,0; ЧРГ='_'", u"1_234_568"},
        // A separator set to the other one of the thread's format changes places with it.
        {big, u"ЧРД=','", u"1.234.567,891"},
        {big, u"NGS='.'", u"1.234.567,891"},
        {big, u"NGS='.'; NDS='.'", u"1,234,567.891"},
        {number(u"0"), u"ЧДЦ=2; ЧН=-", u"-"},
        {number(u"0.125"), u"ЧРД=',';ЧС=-2;ЧЦ=5;ЧДЦ=2;ЧН=000,00;", u"12,50%"},
        {number(u"5"), u"ЧВН=;ЧЦ=5;ЧДЦ=0;ЧН=00000;", u"00005"},
        {number(u"1234.5678"), u"ЧЦ=5", u"1,234.6"},
        {Value(true), u"БИ=Да; БЛ=Нет", u"Да"},
        {Value(false), u"БИ=Да; БЛ=Нет", u"Нет"},
        // The later setting of a key holds, whichever language each is written in.
        {big, u"NFD=1; ЧДЦ=3", u"1,234,567.891"},
        {big, u"ЧДЦ=3; NFD=1", u"1,234,567.9"},
    });
}

TEST(ValueFormatTest, ShiftsDigitCountsAndTheirLimits)
{
    const Value big = number(u"1234567");
    // A positive NS divides and a negative one multiplies: 1234567 with NS=3 is 1,234.567, and
    // without fraction digits it rounds to 1,235. ND counts integer digits first: 1234.5678 with
    // ND=6 uses four and leaves two, giving 1,234.57, while 12345.678 with ND=3 has none left and
    // rounds to 12,346. A lone zero before the point uses up no digit, so 0.12345 with ND=3 keeps
    // .123.
    expectTexts({
        {big, u"NS=3; NFD=0", u"1,235"},
        {big, u"NS=3", u"1,234.567"},
        {big, u"NS=-3", u"1,234,567,000"},
        {big, u"NS=+1; NFD=1", u"123,456.7"},
        // all digits: the integer part is never cut, the fraction takes what it leaves
        {number(u"1234.5678"), u"ND=6", u"1,234.57"},
        {number(u"12345.678"), u"ND=3", u"12,346"},
        {number(u"0.12345"), u"ND=3", u"0.123"},
        {number(u"12.5"), u"ND=8; NFD=0", u"13"},
        // shifts beyond the limit and malformed ones are passed over
        {number(u"0.125"), u"NS=-1000", u"0.125"},
        {number(u"0.125"), u"NS=x; NS=-2-", u"0.125"},
    });
    // A shift beyond the range of numbers leaves the number unshifted.
    EXPECT_EQ(format(number(u"-1E999"), u"NS=-100; NFD=0"), format(number(u"-1E999"), u"NFD=0"));
    // Huge digit counts are capped.
    EXPECT_EQ(format(number(u"5"), u"NFD=999999999999").size(), size_t(2 + NumericFormat::kMaxFormatDigits));
    // Here the whole text is as long as the cap, since NLZ without a grouping of its own adds no
    // separators. The capped fraction above is two characters longer, for the 5 and the decimal
    // separator.
    EXPECT_EQ(format(number(u"5"), u"NLZ=; ND=4000000000; NFD=0").size(), size_t(NumericFormat::kMaxFormatDigits));
}

TEST(ValueFormatTest, DatePatternsOfThePlatformsLetters)
{
    // An afternoon hour tells the two clocks apart: 15 or 3.
    const Value day(Date(2023, 3, 15, 15, 5, 7));  // a Wednesday
    // The letter h follows the 12-hour clock only when the pattern also has a half-day mark:
    // hh:mm:ss gives 15:05:07, but h:mm t gives 3:05 PM. On that clock 0:30 is 12:30 AM and noon
    // is 12 PM. A single y is the year within its century without padding, so 2005 gives 5. A
    // quote left open makes the rest of the pattern literal, which is why the h in 'at h is not an
    // hour.
    expectTexts({
        {day, u"DF='d MMMM yyyy, dddd'", u"15 March 2023, Wednesday"},
        {day, u"DF='ddd d MMM yy'", u"Wed 15 Mar 23"},
        {day, u"DF=MMMM", u"March"},
        {day, u"DF=M/d/y", u"3/15/23"},
        {day, u"DF=MM.dd.yyy", u"03.15.2023"},
        {day, u"DF='dd.MM.yyyy hh:mm:ss'", u"15.03.2023 15:05:07"},
        {day, u"DF=H:m:s", u"15:5:7"},
        {day, u"DF='h:mm t'", u"3:05 PM"},
        {day, u"DF='hh:mm t'", u"03:05 PM"},
        {day, u"DF='HH:mm t'", u"15:05 PM"},
        {day, u"DF='h:mm a'", u"3:05 PM"},
        {day, u"ДФ='ч:мм a'", u"15:05 a"},
        {day, u"DF='q, qq'", u"1, 1st quarter"},
        {Value(Date(2023, 3, 15, 0, 30)), u"DF='h:mm t'", u"12:30 AM"},
        {Value(Date(2023, 3, 15, 12, 0)), u"DF='h t'", u"12 PM"},
        {Value(Date(2023, 3, 15, 9, 5)), u"DF=h:mm", u"9:05"},
        {Value(Date(2005, 11, 2)), u"DF=y/yy/yyyy", u"5/05/2005"},
        // literal text
        {day, u"DF='d ''of'' MMMM'", u"15 of March"},
        {day, u"DF=\"yyyy'' MM\"", u"2023' 03"},
        {day, u"DF=\"'Day' d 'at h\"", u"Day 15 at h"},
        // Russian letters, and names in the locale's language
        {day, u"ДФ='дд.ММ.гггг чч:мм:сс'", u"15.03.2023 15:05:07"},
        {day, u"Л=ru_RU; ДФ='д ММММ гггг, дддд'", u"15 марта 2023, среда"},
        {day, u"L=ru_RU; ДФ='ММММ гггг'", u"март 2023"},
        {day, u"L=ru_RU; ДФ='ддд, д МММ'", u"ср, 15 мар."},
        {day, u"ДФ='ч:мм в'", u"3:05 PM"},
        {day, u"ДФ='Ч к'", u"15 1"},
        // A pattern reads the letters of its key's language only.
        {day, u"ДФ=dd.MM", u"dd.MM"},
        {day, u"DF=дд.ММ", u"дд.ММ"},
        // A locale without date names of its own gives the process language's names.
        {day, u"L=xx_YY; DF=MMMM", u"March"},
    });
}

TEST(ValueFormatTest, NamesWithoutALocaleFollowTheProcessLanguage)
{
    // Must live until expectTexts returns, since names are looked up while formatting.
    const LanguageScope russian(kLanguageRussian);
    const Value day(Date(2023, 3, 15, 15, 5, 7));
    // Only names change with the process language: the numeric form Д still gives 2023-03-15, not
    // 15.03.2023. An explicit L goes before the process language. Unlike patterns, the forms of
    // ДЛФ take letters of either language, as DT shows.
    expectTexts({
        {day, u"ДФ='д ММММ гггг'", u"15 марта 2023"},
        {day, u"DF='dddd'", u"среда"},
        {day, u"ДЛФ=ДД", u"15 марта 2023"},
        {day, u"ДЛФ=Д", u"2023-03-15"},
        {day, u"ДЛФ=В", u"15:05:07"},
        {day, u"ДЛФ=DT", u"2023-03-15 15:05:07"},
        {day, u"L=en_US; ДФ=ММММ", u"March"},
    });
}

TEST(ValueFormatTest, MalformedFormatStringsStillPresentTheValue)
{
    const std::u16string longRun(100000, u'd');
    // Beside broken quotes and numbers, the table has a pattern of 100000 letters and a locale
    // name of 5000, to show that length alone neither throws nor swells the result.
    const std::u16string malformed[] = {
        u"=", u";;;", u"'", u"DF='", u"DF=''''", u"DF='dd", u"NFD='2", u"NG=,,,", u"NG=3,x", u"NS=--2", u"NDS=1", u"L=;DF=MMMM",
        u"ND=-1; NLZ=", u"DLF=", u"DF=" + longRun, u"L=" + std::u16string(5000, u'x') + u"; DF=MMMM; NFD=1",
    };
    const Value values[] = {number(u"-1234.5"), number(u"0"), Value(Date(2023, 3, 15, 15, 5, 7)), Value(true), Value()};
    // Every string meets every value, so a broken date pattern is also tried on numbers, booleans
    // and the undefined value.
    for (const std::u16string& formatString : malformed)
        for (const Value& value : values) {
            std::u16string text;
            EXPECT_NO_THROW(text = format(value, formatString)) << utf16_to_utf8(formatString.substr(0, 40));
            // The bound fails if the long pattern or locale name is copied into the output. The
            // message prints only the first 40 units of the format string to stay readable.
            EXPECT_LE(text.size(), size_t(100)) << utf16_to_utf8(formatString.substr(0, 40));
        }
}

TEST(ValueFormatTest, EmptyValuesAndValuesOfOtherKinds)
{
    // A setting meant for another kind of value changes nothing. The expected texts for null, the
    // date and true come from getString, so these rows hold whatever that presentation is.
    expectTexts({
        {Value(), u"NFD=2; DF=yyyy; BT=Yes", u""},
        {Value(u""), u"NFD=2", u""},
        {Value::null(), u"NFD=2", Value::null().getString()},
        {Value(Date(2023, 3, 15)), u"NFD=2", Value(Date(2023, 3, 15)).getString()},
        {number(u"5"), u"DF=yyyy; BT=Yes", u"5"},
        {Value(true), u"NFD=2", Value(true).getString()},
    });
}

TEST(ValueFormatTest, NumbersWithoutAFormatFollowTheThreadsSeparators)
{
    // The first separator is the decimal one and the second the group one, so 1234.5 reads
    // 1.234,5. The format belongs to the thread and would carry over into later tests without the
    // reset below. The check between is an EXPECT, which does not return from the test when it
    // fails.
    Thread::setNumericFormat(NumericFormat(u",", u".", 3));
    EXPECT_EQ(format(Value(Numeric::fromString(u"1234.5")), u""), u"1.234,5");
    Thread::resetNumericFormat();
}

}  // namespace
}  // namespace core
