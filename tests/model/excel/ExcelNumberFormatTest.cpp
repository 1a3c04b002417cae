// The number-format entry of the importers: built-in date formats by id, translated codes, and
// Excel serial dates in both date systems.
#include "model/excel/ExcelNumberFormat.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/RecordDocumentFakes.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/excel/XmlNamePrefix.h"

namespace tabra::excel {
namespace {

using test::FakeDocument;

TEST(ExcelNumberFormatEntry, TakesBuiltinDateFormatsOfFormatsGivenByIdAlone)
{
    const auto& builtins = builtinFormats();
    // 15, 16 and 17 are fixed codes ("d-mmm-yy", "d-mmm", "mmm-yy"), not local forms.
    ASSERT_EQ(builtins.size(), 2u);
    // The key depends on the language, which this test does not set, so it is looked up under the
    // current one and not written out.
    const std::u16string key = core::term_string(core::kDateLocalFormat, core::settings().language());
    EXPECT_EQ(builtins.at(14), key + u"=D;");
    EXPECT_EQ(builtins.at(22), key + u"=DT;");

    FakeDocument document;
    // Three conditions hold here: an empty code, an id in the table and a version of at least
    // 80308. The calls at the end of the test each break one of them.
    const ExcelNumberFormat builtin = translateExcelNumberFormat(document, u"45000", u"", 14u, 80308);
    EXPECT_TRUE(builtin.isDate);
    EXPECT_EQ(builtin.formatString, key + u"=D;");
    EXPECT_EQ(builtin.colorIndex, -1);
    // Below the version, with a code of its own, or an id without a built-in date format: the code
    // is translated.
    EXPECT_EQ(translateExcelNumberFormat(document, u"45000", u"", 14u, 80307).formatString.find(key), std::u16string::npos);
    EXPECT_FALSE(translateExcelNumberFormat(document, u"45000", u"0.0", 14u, 80308).isDate);
    EXPECT_FALSE(translateExcelNumberFormat(document, u"45000", u"", 3u, 80308).isDate);
}

TEST(ExcelNumberFormatEntry, TranslatesCodes)
{
    // There is no fixture to set the separators, so the test sets them for its thread and resets
    // them at the end.
    core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    FakeDocument document;
    const ExcelNumberFormat date = translateExcelNumberFormat(document, u"45000.5", u"[Red]yyyy-mm-dd", std::nullopt, 80316);
    EXPECT_TRUE(date.isDate);
    // The search starts at the "=" and so leaves out the key, whose letters depend on the
    // language.
    EXPECT_NE(date.formatString.find(u"='yyyy-MM-dd';"), std::u16string::npos);
    EXPECT_EQ(date.colorIndex, 0);
    const ExcelNumberFormat number = translateExcelNumberFormat(document, u"-3.5", u"0.00;[Blue]-0.00", std::nullopt, 80316);
    EXPECT_FALSE(number.isDate);
    // -3.50 has three digits, two of them after the point, so "=2;" matches the count of fraction
    // digits and not that of all digits.
    EXPECT_NE(number.formatString.find(u"=2;"), std::u16string::npos);
    // Red took index 0 in the same document above, so Blue gets 1.
    EXPECT_EQ(number.colorIndex, 1);
    core::Thread::resetNumericFormat();
}

// Expected dates from Python's openpyxl.utils.datetime.from_excel.
TEST(ExcelSerialDates, ReadSerialsInBothDateSystems)
{
    struct Case {
        std::u16string_view serial;
        ExcelDateSystem system;
        // Parts left out of a date are zero: {1900, 3, 1} is midnight, and a fourth number is the
        // hour.
        core::Date date;
    };
    // The 1900 system counts a 29 February 1900 that never was. Serial 59 is 28 February (31 +
    // 28), 60 is shown as that day again, and from 61 on the count is one ahead of the calendar.
    // Serials below 1 keep their time but show the first day: -0.25 is three quarters into its
    // day, so 18:00. The 1904 system starts at 0, and 1462 is 1908-01-02, after the 1461 days of
    // 1904 to 1907.
    const Case cases[] = {
        {u"1", ExcelDateSystem::Since1900, {1900, 1, 1}},
        {u"2", ExcelDateSystem::Since1900, {1900, 1, 2}},
        {u"3", ExcelDateSystem::Since1900, {1900, 1, 3}},
        {u"59", ExcelDateSystem::Since1900, {1900, 2, 28}},
        {u"60", ExcelDateSystem::Since1900, {1900, 2, 28}},
        {u"61", ExcelDateSystem::Since1900, {1900, 3, 1}},
        {u"61.5", ExcelDateSystem::Since1900, {1900, 3, 1, 12}},
        {u"45000", ExcelDateSystem::Since1900, {2023, 3, 15}},
        {u"45000.75", ExcelDateSystem::Since1900, {2023, 3, 15, 18}},
        {u"2958465", ExcelDateSystem::Since1900, {9999, 12, 31}},
        {u"0", ExcelDateSystem::Since1900, {1900, 1, 1}},
        {u"0.5", ExcelDateSystem::Since1900, {1900, 1, 1, 12}},
        {u"-0.25", ExcelDateSystem::Since1900, {1900, 1, 1, 18}},
        {u"not a number", ExcelDateSystem::Since1900, {1900, 1, 1}},
        {u"0", ExcelDateSystem::Since1904, {1904, 1, 1}},
        {u"1", ExcelDateSystem::Since1904, {1904, 1, 2}},
        {u"1462.5", ExcelDateSystem::Since1904, {1908, 1, 2, 12}},
        // Rounded to the whole second.
        {u"61.00001", ExcelDateSystem::Since1900, {1900, 3, 1, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serialToDate(c.serial, c.system), c.date) << core::utf16_to_utf8(std::u16string(c.serial));
}

TEST(ExcelSerialDates, RefuseSerialsBeyondTheLastDate)
{
    // 2958465 is 9999-12-31, the last date accepted, so one day more must throw.
    EXPECT_THROW(serialToDate(u"2958466"), core::IllegalArgumentException);
    // 1e300 fits no 64-bit day count; it must throw as well and not wrap round to some date.
    EXPECT_THROW(serialToDate(u"1e300"), core::IllegalArgumentException);
    // Day 0 of the 1904 system lies 1462 days after the serial 0 of the other one, so the same
    // serial runs past the year 9999.
    EXPECT_THROW(serialToDate(u"2958465", ExcelDateSystem::Since1904), core::Exception);
}

}  // namespace
}  // namespace tabra::excel

namespace tabra {
namespace {

// A name without a colon comes back whole, and a leading colon ends an empty prefix, so ":z" gives
// "z". Later colons belong to the name, as in "y:z".
TEST(XmlNamePrefix, DropsThePrefixUpToTheFirstColon)
{
    EXPECT_EQ(stripPrefix(u"a:theme"), u"theme");
    EXPECT_EQ(stripPrefix(u"theme"), u"theme");
    EXPECT_EQ(stripPrefix(u"x:y:z"), u"y:z");
    EXPECT_EQ(stripPrefix(u":z"), u"z");
    EXPECT_EQ(stripPrefix(u""), u"");
}

}  // namespace
}  // namespace tabra
