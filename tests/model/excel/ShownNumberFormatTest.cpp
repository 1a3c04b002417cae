// The Excel number format that shows a cell's number as the document's text shows it.
#include "model/excel/ShownNumberFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/LocalWString.h"
#include "core/NumericFormat.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::excel {
namespace {

const NumberTextSeparators kRussian{u',', u' '};

// A text that does not parse fails the check and gives an empty code, the same result as a shift
// that no code can express.
std::string codeOf(std::u16string_view text, int32_t shift = 0, bool markNegatives = false)
{
    const std::optional<NumberText> number = parseNumberText(text, true, kRussian);
    EXPECT_TRUE(number) << core::utf16_to_utf8(text);
    return number ? core::utf16_to_utf8(excelCodeOfNumberText(*number, shift, markNegatives)) : std::string();
}

TEST(ShownNumberFormat, TheCodeFollowsGroupsFractionLeadingZerosShiftAndWord)
{
    struct Case {
        const char16_t* text;
        int32_t shift;
        bool markNegatives;
        const char* code;
    };
    // Each comma after the last digit sign divides the shown number by 1000, so a shift of 3 gives
    // one and 6 gives two; 4 and -3 cannot be written that way and give an empty code. The three
    // digits of 007 need three zeros. A marked negative gets a second section, which has to write
    // its own minus sign and repeat the word. The emoji is two UTF-16 units but one character, so
    // it gets a single backslash.
    const Case cases[] = {
        {u"1 234,50", 0, false, "#,##0.00"},
        {u"1 234", 0, false, "#,##0"},
        {u"-12", 0, false, "0"},
        {u"007", 0, false, "000"},
        {u"0", 0, false, "0"},
        {u"0,50", 0, false, "0.00"},
        {u"5,5", 0, true, "0.0;[Red]-0.0"},
        {u"12", 3, false, "0,"},
        {u"12", 6, false, "0,,"},
        {u"12", 4, false, ""},
        {u"12", -3, false, ""},
        // Every character of the word escaped, so that no quote, date letter or digit sign in it
        // is read as code.
        {u"12 kg", 0, false, "0\\ \\k\\g"},
        {u"12 \"a\"", 0, false, "0\\ \\\"\\a\\\""},
        {u"1 234,5 \u0440\u0443\u0431.", 0, true, "#,##0.0\\ \\\u0440\\\u0443\\\u0431\\.;[Red]-#,##0.0\\ \\\u0440\\\u0443\\\u0431\\."},
        {u"3 \U0001F600", 0, false, "0\\ \\\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(codeOf(c.text, c.shift, c.markNegatives), c.code) << core::utf16_to_utf8(c.text);
}

TEST(ShownNumberFormat, TheCellsTextBecomesANumberByVersionDirectionAlignmentAndValue)
{
    constexpr uint32_t kLeft = kAlignLeft, kRight = kAlignRight, kJustify = kAlignJustify, kAuto = kAlignAutomatic,
                       kCentre = kAlignCenter;
    struct Case {
        int32_t version;
        bool rightToLeft;
        std::optional<uint32_t> alignment;
        bool containsValue;
        std::optional<bool> rule;  // none: stays a text; else whether a word may follow
    };
    // The same cell can fare differently by version: centred left-to-right text stays a text at
    // 80316 but may carry a word at 80300 and 80214. Left-aligned left-to-right text stays a text
    // at 80300, even with a value, but at 80214 becomes a number if no word follows.
    const Case cases[] = {
        {80316, false, std::nullopt, true, true},
        {80316, false, std::nullopt, false, std::nullopt},
        {80316, false, kRight, false, true},
        {80316, false, kCentre, false, std::nullopt},
        {80316, true, std::nullopt, false, true},
        {80316, true, kLeft, false, true},
        {80316, true, kAuto, false, true},
        {80316, true, kRight, false, std::nullopt},
        {80300, false, kLeft, true, std::nullopt},
        {80300, false, kCentre, false, true},
        {80300, false, std::nullopt, false, false},
        {80300, true, kJustify, false, std::nullopt},
        {80300, true, kRight, false, true},
        {80214, false, kLeft, false, false},
        {80214, false, kCentre, false, true},
        {80214, true, kJustify, false, false},
        {80214, true, std::nullopt, false, true},
    };
    // In the message 99 marks a row without an alignment.
    for (const Case& c : cases)
        EXPECT_EQ(shownNumberSuffixRule(c.version, c.rightToLeft, c.alignment, c.containsValue), c.rule)
            << c.version << " " << c.rightToLeft << " " << c.alignment.value_or(99) << " " << c.containsValue;
}

TEST(ShownNumberFormat, TheShiftIsTheFormatStringsDecimalShiftSetting)
{
    struct Case {
        const char16_t* format;
        int32_t shift;
    };
    // Keys ignore case and the spaces around them, and a Cyrillic spelling is accepted too. A
    // later setting wins, so NS=3;NS=6 gives 6. Quoted text is one value: the NS=3 inside 'a;NS=3'
    // is not a setting, and the shift stays 0.
    const Case cases[] = {
        {u"", 0},           {u"NS=3", 3},          {u"ND=10; ns = 6 ;", 6},     {u"\u0427\u0421=-3", -3},
        {u"NS='9';NFD=2", 9}, {u"NZ='a;NS=3';NFD=2", 0}, {u"NS=3;NS=6", 6},     {u"NFD=2", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(numberShiftOf(c.format), c.shift) << core::utf16_to_utf8(c.format);
}

TEST(ShownNumberFormat, TheLocaleIsTheFormatStringsLocaleSetting)
{
    struct Case {
        const char16_t* format;
        const char* locale;
    };
    // The same rules hold as for the shift, and the name comes back as written: de-DE keeps its
    // hyphen and ru_RU its underscore.
    const Case cases[] = {
        {u"", ""}, {u"NS=3", ""}, {u"L=ru_RU", "ru_RU"}, {u"ND=2; l = de-DE ;", "de-DE"}, {u"\u041B='en_US';NS=3", "en_US"},
        {u"L=ru_RU;L=fr_FR", "fr_FR"}, {u"NZ='a;L=ru_RU'", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(core::utf16_to_utf8(formatLocaleOf(c.format)), c.locale) << core::utf16_to_utf8(c.format);
}

TEST(ShownNumberFormat, ACellOfTheDocumentTakesItsShiftAndRedNegatives)
{
    test::CurrentProcess process;
    // The call below is given no separators, so the thread's format has to match the text it
    // reads.
    core::Thread::setNumericFormat(core::NumericFormat(u",", u"\u00A0"));
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    // ND=10 has no effect on the code: the text shows one fraction digit, so the code has one.
    const int32_t shifted = document->addFormatString(core::LocalWString(document->getCurrentLanguage(), u"ND=10;NS=3"));
    const CellFormat valueCell =
        test::formatWith({{kPropContainsValue, 1}, {kPropFormat, static_cast<uint32_t>(shifted)}, {kPropMarkNegatives, 1}});
    const ShownNumberFormat number = shownNumberFormat(*document, valueCell, u"-1\u00A0234,5", 80316);
    EXPECT_EQ(core::utf16_to_utf8(number.code), "#,##0.0,;[Red]-#,##0.0,");
    // The value is the number as shown, not scaled. The code's last comma divides by 1000, so a
    // cell has to hold -1234.5 * 1000 = -1234500 to show this text; the shift of 3 tells by how
    // much.
    EXPECT_EQ(number.value, -1234.5);
    EXPECT_EQ(number.shift, 3);

    // A left-to-right text cell without an alignment stays a text.
    const ShownNumberFormat text = shownNumberFormat(*document, CellFormat(), u"12", 80316);
    // An empty code is the sign that the cell stays a text.
    EXPECT_TRUE(text.code.empty());
    core::Thread::resetNumericFormat();
}

// The text as \uXXXX escapes of a Python string literal.
std::string pythonEscaped(std::u16string_view text)
{
    std::string escaped;
    for (char16_t c : text) {
        // A backslash, the u, four hex digits and the closing null make 7; a char16_t is at most
        // ffff, so four digits are enough.
        char unit[7];
        // As every unit is escaped, a quote or backslash in a code can neither end the Python
        // literal nor start an escape in it.
        std::snprintf(unit, sizeof unit, "\\u%04x", static_cast<unsigned>(c));
        escaped += unit;
    }
    return escaped;
}

// A workbook of the numbers under their codes, as gnumeric shows it.
TEST(ShownNumberFormatInterop, GnumericShowsTheNumbersAsTheirTexts)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlwt");
    TABRA_REQUIRE_ORACLE("ssconvert");
    const NumberTextSeparators english{u'.', u','};
    // The words d and h are also date and time letters in a number format, so they come back as
    // text only if the code escapes them.
    const std::u16string texts[] = {u"1,234.50", u"007", u"-12", u"12 kg", u"0.125", u"5 mm", u"3 d", u"2 \"x\"",
                                    u"1,234,567 h", u"-7 USD"};
    std::string script = "import xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('S')\n";
    for (size_t i = 0; i < std::size(texts); ++i) {
        const std::optional<NumberText> number = parseNumberText(texts[i], true, english);
        ASSERT_TRUE(number) << core::utf16_to_utf8(texts[i]);
        // With a shift of 0 the value can be written unscaled. std::to_string gives six fraction
        // digits, enough for 0.125.
        script += "s = xlwt.XFStyle()\ns.num_format_str = u'" + pythonEscaped(excelCodeOfNumberText(*number, 0, false)) +
                  "'\nws.write(" + std::to_string(i) + ", 0, " +
                  std::to_string(number->value) + ", s)\n";
    }
    const std::string folder = testing::TempDir();
    // The names are joined to the folder without a slash, so TempDir has to end in one.
    script += "wb.save('" + folder + "shown-numbers.xls')\n";
    // The unnamed stream closes at the end of the statement, so the script is complete before
    // Python runs it.
    std::ofstream(folder + "shown-numbers.py") << script;
    ASSERT_EQ(test::runCommand("/usr/bin/python3 " + folder + "shown-numbers.py").status, 0);
    // The preserve format exports the numbers as shown, and without quoting the quotes of 2 "x"
    // stay as they are, so the lines can be compared directly.
    ASSERT_EQ(test::runCommand("ssconvert -T Gnumeric_stf:stf_assistant -O 'format=preserve quoting-mode=never' " + folder +
                               "shown-numbers.xls " + folder + "shown-numbers.txt")
                  .status,
              0);
    std::ifstream shown(folder + "shown-numbers.txt");
    for (const std::u16string& text : texts) {
        std::string line;
        // Row i of the sheet is line i of the export, so the texts are met in the order in which
        // they were written.
        ASSERT_TRUE(std::getline(shown, line));
        // gnumeric writes the sign of a negative number as the minus sign U+2212.
        if (line.starts_with("\u2212")) line.replace(0, 3, "-");
        EXPECT_EQ(line, core::utf16_to_utf8(text));
    }
}

}  // namespace
}  // namespace tabra::excel
