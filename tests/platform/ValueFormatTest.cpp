// Values presented under format strings: numbers, dates and booleans in two languages.
#include "core/ValueFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumericFormat.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace core {
namespace {

struct FormatCase {
    Value value;
    std::u16string formatString;
    std::u16string text;
};

void expectTexts(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(format(c.value, c.formatString), c.text)
            << utf16_to_utf8(c.formatString) << " -> " << utf16_to_utf8(format(c.value, c.formatString));
}

TEST(ValueFormatTest, NumbersFollowFractionDigitsSeparatorsAndTheLocale)
{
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
    const Value date(Date(2024, 3, 5, 14, 7, 9));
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
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kNumberTypeId)))), u"0");
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kNumberTypeId)), Value(Numeric(12345)))), u"12,345");
    EXPECT_EQ(format(TypedValue(TypeDomain(TypeDomainPattern(kBooleanTypeId)))), u"false");
}

TEST(ValueFormatTest, NumbersWithoutAFormatFollowTheThreadsSeparators)
{
    Thread::setNumericFormat(NumericFormat(u",", u".", 3));
    EXPECT_EQ(format(Value(Numeric::fromString(u"1234.5")), u""), u"1.234,5");
    Thread::resetNumericFormat();
}

}  // namespace
}  // namespace core
