// The text a cell shows under an Excel number-format code: numbers, General, fractions, dates
// and times. Separators are "," (decimal) and " " (groups); names are the en_US ones.
#include "model/excel/ExcelNumberFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/RecordDocumentFakes.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelFormatCodeParser.h"

namespace tabra::excel {
namespace {

using test::FakeDocument;

constexpr int32_t kOldVersion = 80307;
constexpr int32_t kNewVersion = 80308;

struct Case {
    std::u16string_view code;
    std::u16string_view value;
    std::u16string_view text;
};

class ExcelShownTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLanguage_ = core::settings().language();
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u",", u" "));
    }
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        core::settings().setLanguage(savedLanguage_);
    }

    void expectTexts(const std::vector<Case>& cases, int32_t version = kNewVersion,
                     ExcelDateSystem system = ExcelDateSystem::Since1900)
    {
        for (const Case& c : cases)
            EXPECT_EQ(excelShownText(document, c.value, c.code, system, version).text, c.text)
                << core::utf16_to_utf8(std::u16string(c.code)) << " / " << core::utf16_to_utf8(std::u16string(c.value));
    }

    FakeDocument document;

private:
    int savedLanguage_ = 0;
};

TEST_F(ExcelShownTexts, FormatsNumbersByTheirSection)
{
    expectTexts({
        {u"0.00", u"3.14159", u"3,14"},
        {u"0.00", u"2", u"2,00"},
        {u"0.0", u"2.25", u"2,3"},
        {u"#", u"0.4", u"0"},
        {u"000", u"7", u"007"},
        {u"???", u"7", u"  7"},
        {u"0%", u"0.126", u"13%"},
        {u"0.0%", u"0.5", u"50,0%"},
        {u"#,##0", u"1234567", u"1 234 567"},
        {u"#,##0", u"123", u"123"},
        {u"#,##0.00", u"1234.5", u"1 234,50"},
        {u"\"Total: \"0", u"5", u"Total: 5"},
        {u"0\" kg\"", u"5", u"5 kg"},
        // Literals keep their order beside and between the placeholders.
        {u"0\\ \\k\\g", u"12", u"12 kg"},
        {u"\\T\\o\\t\\a\\l\\ 0", u"5", u"Total 5"},
        {u"0-0-0", u"12345", u"123-4-5"},
        {u"00-00", u"5", u"00-05"},
        {u"0.00E+00", u"12345", u"1,23E+04"},
        {u"0.00E+00", u"0.05", u"5,00E-02"},
        {u"0E+000", u"1234", u"1E+003"},
        {u"@", u"1234.5", u"1234.5"},
        {u"0", u"-5", u"-5"},
        {u"0.00", u"-0.001", u"-0,00"},
        {u"0", u"1E3", u"1000"},
        // A negative section of its own writes the sign itself; an empty one shows nothing.
        {u"0;(0)", u"-5", u"(5)"},
        {u"0;-0.0", u"-5", u"-5,0"},
        {u"0;;", u"-5", u""},
        // A section without digit placeholders shows its literals only.
        {u"0.0;-0.0;\"zero\"", u"0", u"zero"},
        {u"0.0;-0.0;\"zero\"", u"0.5", u"0,5"},
        // A value text that is no number is shown as it stands.
        {u"0.00", u"n/a", u"n/a"},
    });
}

TEST_F(ExcelShownTexts, FormatsGeneralToTenSignificantDigits)
{
    expectTexts({
        {u"General", u"0.5", u"0,5"},
        {u"General", u"123.4567890123", u"123,456789"},
        {u"General", u"0.1234567891234", u"0,123456789"},
        {u"General", u"12345678901234567", u"12345678901234600"},
        {u"General", u"-2.5", u"-2,5"},
        {u"General", u"42", u"42"},
    });
}

TEST_F(ExcelShownTexts, WritesFractions)
{
    expectTexts({
        {u"# ?/?", u"1.25", u"1  1/4"},
        {u"# ?/?", u"0.3333", u"  1/3"},
        {u"# ?/?", u"5", u"5     "},
        {u"# ?\?/?\?", u"0.1", u"   1/10"},
        {u"# ?/?", u"0.999", u"1     "},
        // Negative values show the fraction of their magnitude after a minus.
        {u"# ?/?", u"-1.5", u"-1  1/2"},
        // Without a whole part the fraction is improper.
        {u"?/?", u"1.25", u"5/4"},
    });
    // A wide denominator is searched to a bounded width.
    const std::u16string wide = excelShownText(document, u"0.1234567891", u"# ?/?\?\?\?\?\?\?\?\?", ExcelDateSystem::Since1900, kNewVersion).text;
    const size_t slash = wide.find(u'/');
    ASSERT_NE(slash, std::u16string::npos);
    EXPECT_LE(wide.size() - slash - 1, static_cast<size_t>(kMaxFractionDenominatorDigits));
}

TEST_F(ExcelShownTexts, ApplyTheColourOfTheSection)
{
    EXPECT_EQ(excelShownText(document, u"2", u"[Red]0.0", ExcelDateSystem::Since1900, kNewVersion).colorIndex, 0);
    EXPECT_EQ(excelShownText(document, u"-2", u"0;[Blue]-0", ExcelDateSystem::Since1900, kNewVersion).colorIndex, 1);
    EXPECT_EQ(excelShownText(document, u"1.25", u"[Red]# ?/?", ExcelDateSystem::Since1900, kNewVersion).colorIndex, -1);
    EXPECT_EQ(excelShownText(document, u"1.25", u"# ?/? [Green]", ExcelDateSystem::Since1900, kNewVersion).colorIndex, 2);
    EXPECT_EQ(excelShownText(document, u"45000", u"[Red]dd", ExcelDateSystem::Since1900, kNewVersion).colorIndex, 0);
}

// Serials: 45000 is 2023-03-15 (a Wednesday), 2.5 is 1900-01-02 12:00 and 60 hours.
TEST_F(ExcelShownTexts, WritesDatesAndTimes)
{
    expectTexts({
        {u"dd.mm.yyyy", u"45000", u"15,03,2023"},
        {u"d/m/yy", u"45000", u"15/3/23"},
        {u"yyyy-mm-dd", u"45000", u"2023-03-15"},
        {u"y", u"45000", u"23"},
        {u"yyy", u"45000", u"2023"},
        {u"yy", u"38353", u"05"},
        {u"h:mm AM/PM", u"45000.0208333333", u"12:30 AM"},
        {u"h:mm AM/PM", u"45000.545138888889", u"1:05 PM"},
        {u"hh:mm", u"45000.378472222222", u"09:05"},
        {u"hh:mm:ss", u"45000.378483796296", u"09:05:01"},
        {u"h:mm", u"45000.378472222222", u"9:05"},
        {u"[h]:mm", u"2.5", u"60:00"},
        {u"[mm]:ss", u"2.5", u"3600:00"},
        {u"[ss]", u"2.5", u"216000"},
        {u"mmm", u"45000", u"Mar"},
        {u"mmmm", u"45000", u"March"},
        {u"mmmmm", u"45000", u"Mar"},
        {u"ddd", u"45000", u"Wed"},
        {u"dddd", u"45000", u"Wednesday"},
        {u"ddddd", u"45000", u""},
        {u"dd.mm.yyyy", u"-1", u"######"},
        {u"[$-F800]dddd", u"-1", u"######"},
        {u"[$-F800]dddd, mmmm dd, yyyy", u"45000", u"Wednesday, March 15, 2023"},
        {u"dd.mm.yyyy", u"3000000", u"######"},
    });
    expectTexts({{u"dd.mm.yyyy", u"45000", u"15.03.2023"}, {u"mmmmm", u"45000", u"March"}}, kOldVersion);
    expectTexts({{u"yyyy-mm-dd", u"0", u"1904-01-01"}, {u"yyyy-mm-dd", u"1462.5", u"1908-01-02"}}, kNewVersion,
                ExcelDateSystem::Since1904);
}

// What Excel shows (LibreOffice and Gnumeric agree), with "." and "," as the separators.
// 0.3382986111111 is 08:07:09; 45356 is 2024-03-05, a Tuesday.
TEST_F(ExcelShownTexts, ShowWhatExcelShows)
{
    core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    expectTexts({
        // Two-letter hours keep their leading zero.
        {u"hh:mm", u"0.3382986111111", u"08:07"},
        {u"hh:mm:ss AM/PM", u"0.3382986111111", u"08:07:09 AM"},
        {u"yyyy-mm-dd hh:mm", u"45356.3382986111111", u"2024-03-05 08:07"},
        {u"[hh]:mm", u"0.1", u"02:24"},
        // A comma after the digits divides by a thousand, once for each.
        {u"#,##0,", u"1234567", u"1,235"},
        {u"#,##0.0,,\"M\"", u"1234567", u"1.2M"},
        {u"0,", u"1234567", u"1235"},
        {u"#,##0.00,", u"-1234567", u"-1,234.57"},
        {u"0.0,,", u"1", u"0.0"},
        // The currency of a locale tag is shown where it stands.
        {u"[$\u20AC-407] #,##0.00", u"1234.5", u"\u20AC 1,234.50"},
        {u"#,##0.00 [$\u20BD-419]", u"1234.5", u"1,234.50 \u20BD"},
        {u"[$USD] #,##0", u"5", u"USD 5"},
        // The percent sign stays where the code puts it.
        {u"[Red]0.0%\\ \"a\"", u"123", u"12300.0% a"},
        {u"0.00%", u"0.125", u"12.50%"},
        // Leading zeros after a colour tag or a literal.
        {u"[Red]000", u"7", u"007"},
        {u"\"$\"000", u"7", u"$007"},
        // The codes of the built-in formats 15, 16 and 17.
        {u"d-mmm-yy", u"45356", u"5-Mar-24"},
        {u"d-mmm", u"45356", u"5-Mar"},
        {u"mmm-yy", u"45356", u"Mar-24"},
        // Tenths of a second: the time is rounded to them, not to the whole second first.
        {u"mm:ss.0", u"0.0036666666667", u"05:16.8"},
        {u"mm:ss.0", u"0.0036685185185", u"05:17.0"},
        {u"mm:ss.00", u"0.003666203703", u"05:16.76"},
        {u"[ss].0", u"0.003666203703", u"316.8"},
        {u"h:mm:ss", u"0.33333969907", u"8:00:01"},
        // A locale tag names the locale of month and weekday names.
        {u"[$-407]mmmm", u"45356", u"M\u00E4rz"},
        {u"[$-419]mmmm", u"45356", u"\u043C\u0430\u0440\u0442"},
        {u"[$-40C]dddd d mmmm", u"45356", u"mardi 5 mars"},
        {u"[$-409]dddd", u"45356", u"Tuesday"},
        // The long date and time of the document's language.
        {u"[$-F800]dddd, mmmm dd, yyyy", u"45356", u"Tuesday, March 5, 2024"},
        {u"[$-F400]h:mm:ss AM/PM", u"45356.336999", u"8:05:17 AM"},
    });
    // Below the version a locale tag changes nothing.
    expectTexts({{u"[$-407]mmmm", u"45356", u"March"}, {u"[$-F800]d mmmm", u"45356", u"5 March"}}, kOldVersion);
    core::settings().setLanguage(core::kLanguageRussian);
    expectTexts({
        {u"[$-F800]dddd, mmmm dd, yyyy", u"45356", u"5 \u043C\u0430\u0440\u0442\u0430 2024 \u0433."},
        {u"[$-F400]h:mm:ss AM/PM", u"45356.336999", u"8:05:17"},
        {u"mmmm", u"45356", u"\u043C\u0430\u0440\u0442"},
    });
}

// The built-in short date (14) and short date with time (22) in the document's language.
TEST_F(ExcelShownTexts, BuiltinDateFormatsShowTheShortDateOfTheLanguage)
{
    EXPECT_EQ(localDateCode(14), u"m/d/yyyy");
    EXPECT_EQ(localDateCode(15), u"");
    expectTexts({{localDateCode(14), u"45000", u"3/15/2023"}, {localDateCode(22), u"45356.3368", u"3/5/2024 8:05"}});
    core::settings().setLanguage(core::kLanguageRussian);
    expectTexts({{localDateCode(14), u"45000", u"15.03.2023"}, {localDateCode(22), u"45356.3368", u"05.03.2024 8:05"}});
}

TEST_F(ExcelShownTexts, AppliesTheTextSectionToTexts)
{
    const ExcelShownText blue = excelTextSection(document, u"cell", u"0.00;-0.00;0;[Blue]@");
    EXPECT_EQ(blue.text, u"cell");
    EXPECT_EQ(blue.colorIndex, 0);
    EXPECT_EQ(excelTextSection(document, u"cell", u"0;0;0;\"(\"@\")\"").text, u"(cell)");
    EXPECT_EQ(excelTextSection(document, u"cell", u"General").text, u"cell");
}

TEST_F(ExcelShownTexts, NumbersBeyondTheDecimalRangeShowHashes)
{
    expectTexts({{u"0%", u"9e999", u"######"}, {u"0.00", u"1e5000", u"1e5000"}});
    // A long run of scaling commas is read in one pass; what it leaves of the value rounds to 0.
    const std::u16string commas = u"0" + std::u16string(100000, u',');
    EXPECT_EQ(excelShownText(document, u"5", commas, ExcelDateSystem::Since1900, kNewVersion).text, u"0");
}

}  // namespace
}  // namespace tabra::excel
