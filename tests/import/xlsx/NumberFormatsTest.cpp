// Number cells under their Excel number formats: the texts they show in the Text reading mode and
// the typed values and format strings they get in the Value mode, in both date systems; date
// cells of type "d"; the colour a text section gives text cells.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Date.h"
#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/excel/ExcelNumberFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/RecordDocument.h"

namespace tabra::xlsx::test {
namespace {

// Style n + 1 has the numFmtId of entry n; ids from 164 on are the codes below.
const char* const kCodes[] = {"0.00", "#,##0.00", "0%", "[Red]0.00;[Blue]-0.00", "h:mm", "[h]:mm:ss", "yyyy-mm-dd",
                              "dd.mm.yyyy hh:mm", "0;-0;0;[Green]@", "0.00E+00", "# ?/?", "\"Total \"0",
                              "#,##0.0,,\"M\"", "[Red]0.0%\\ \"a\"", "[$\u20AC-407] #,##0.00", "hh:mm", "[$-407]mmmm",
                              "0.00%", "00000", "mmmm", "ddd", "d mmmm yyyy, dddd"};
// No numFmt declares these ids, so the importer must know their codes itself. Their styles follow
// those of the 22 codes: 14 is style 23 and 47 is style 28.
const uint32_t kBuiltinIds[] = {14, 22, 1, 49, 15, 47};

// Escapes the quotation mark alone, which is enough for kCodes; a code with "&" or "<" would need
// those replaced too before it could join the list.
std::string escapedXml(const std::string& text)
{
    std::string out;
    for (char c : text) out += c == '"' ? std::string("&quot;") : std::string(1, c);
    return out;
}

// The order of the xf elements is a contract with styleOf: style 0 is the plain one, then come the
// codes in array order under the ids 164, 165 and on, then the built-in ids. A change of order
// here without one there would give cells another format than the test names.
std::string numberStyles()
{
    std::string numFmts, xfs = "<xf numFmtId=\"0\" fontId=\"0\"/>";
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        const std::string id = std::to_string(164 + i);
        numFmts += "<numFmt numFmtId=\"" + id + "\" formatCode=\"" + escapedXml(kCodes[i]) + "\"/>";
        xfs += "<xf numFmtId=\"" + id + "\" fontId=\"0\" applyNumberFormat=\"1\"/>";
    }
    for (uint32_t id : kBuiltinIds) xfs += "<xf numFmtId=\"" + std::to_string(id) + "\" fontId=\"0\" applyNumberFormat=\"1\"/>";
    return "<numFmts>" + numFmts + "</numFmts><fonts><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts><cellXfs>" + xfs +
           "</cellXfs>";
}

// The style index of a custom code and of a built-in id.
std::string styleOf(const std::string& code)
{
    // One is added because style 0 is taken: "0.00" gives "1". A built-in id counts on from the
    // last code, so "id 14" gives 22 + 1 + 0 = "23".
    for (size_t i = 0; i < std::size(kCodes); ++i)
        if (code == kCodes[i]) return std::to_string(i + 1);
    for (size_t i = 0; i < std::size(kBuiltinIds); ++i)
        if (code == "id " + std::to_string(kBuiltinIds[i])) return std::to_string(std::size(kCodes) + 1 + i);
    // An unknown code fails the test but still returns an index that exists, so the import that
    // asked for it can go on.
    ADD_FAILURE() << "no style for " << code;
    return "0";
}

class XlsxNumberFormatsTest : public XlsxImportTest {
protected:
    void SetUp() override
    {
        XlsxImportTest::SetUp();
        savedLanguage_ = core::settings().language();
        // Expected texts such as "1,234.50" and "March" depend on the language and the separators,
        // so both are fixed here and not taken from the surroundings.
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    }
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        core::settings().setLanguage(savedLanguage_);
    }

    // Imports one cell A1 of the type, style code and value; in Russian with "," and a no-break
    // space as the separators of numbers.
    void importCell(const std::string& type, const std::string& code, const std::string& value, uint64_t options,
                    const std::string& workbookPr = "", int language = core::kLanguageEnglish)
    {
        // Gives every import a fresh start, which lets tests call this in a loop. It also sets
        // English again, so the Russian settings have to come after it, and before the import that
        // forms the texts.
        SetUp();
        if (language == core::kLanguageRussian) {
            core::settings().setLanguage(language);
            core::Thread::setNumericFormat(core::NumericFormat(u",", u"\u00A0"));
        }
        // An empty code picks style 0, and an empty type leaves out the t attribute, which makes a
        // number cell. The package carries the shared string "text" at index 0, so type "s" with
        // the value "0" shows that word.
        const std::string cell = "<c r=\"A1\" s=\"" + (code.empty() ? std::string("0") : styleOf(code)) + "\"" +
                                 (type.empty() ? "" : " t=\"" + type + "\"") + "><v>" + value + "</v></c>";
        import(workbookParts({{"S", worksheet("<sheetData><row r=\"1\">" + cell + "</row></sheetData>")}}, "<si><t>text</t></si>",
                             numberStyles(), workbookPr),
               options);
    }

    std::string textColor(int32_t row, int32_t column)
    {
        const CellFormat format = cellFormat(row, column);
        uint32_t index = 0;
        // The cell format holds an index into the document's colours, not the colour itself.
        // "none" means that the property is not set, which is not the same as black, "000000".
        if (!format.getProperty(kPropTextColor, index)) return "none";
        const core::Color& color = document->getColor(static_cast<int32_t>(index));
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return text;
    }

    // The document format string of the cell's format, as one text.
    std::string formatStringOf(int32_t row, int32_t column)
    {
        uint32_t index = 0;
        if (!cellFormat(row, column).getProperty(kPropFormat, index)) return "none";
        core::LocalWString strings;
        document->getFormatString(strings, index);
        std::string out;
        // The texts of all keys run together without a separator, so an unexpected second entry
        // makes a comparison fail and does not go unseen.
        for (const auto& [key, text] : strings.content()) out += core::utf16_to_utf8(text);
        return out;
    }

    core::TypedValue valueOf(int32_t row, int32_t column)
    {
        FormatPairView view;
        core::TypedValue value;
        // ASSERT_TRUE cannot stand in a function that returns a value. An absent cell is therefore
        // reported here, and the caller goes on with the value as it was constructed.
        EXPECT_TRUE(document->findCell(row, column, view));
        EXPECT_TRUE(document->getCellValue(view, value));
        return value;
    }

private:
    int savedLanguage_ = 0;
};

TEST_F(XlsxNumberFormatsTest, NumbersShowTheTextOfTheirFormatInTheTextMode)
{
    // Some rows sit on an edge. 2.5 under id 1 becomes 3, so halves do not round to even. -5 shows
    // a single minus, which the second section writes itself. 43830 in the 1904 system is the same
    // day as 45292 in the 1900 system, as the two counts lie 1,462 days apart. 61 is 1900-03-01
    // because Excel counts a 29 February 1900 as day 60.
    const struct {
        const char* code;
        const char* value;
        const char* workbookPr;
        const char* text;
        const char* color;
    } cases[] = {
        {"", "42", "", "42", "none"},
        {"", "1.5E+3", "", "1500", "none"},
        {"", "0.1", "", "0.1", "none"},
        {"0.00", "3.14159", "", "3.14", "none"},
        {"0.00", "-7.25", "", "-7.25", "none"},
        {"#,##0.00", "1234.5", "", "1,234.50", "none"},
        {"0%", "0.126", "", "13%", "none"},
        {"[Red]0.00;[Blue]-0.00", "5", "", "5.00", "FF0000"},
        {"[Red]0.00;[Blue]-0.00", "-5", "", "-5.00", "0000FF"},
        {"h:mm", "0.75", "", "18:00", "none"},
        {"[h]:mm:ss", "1.5", "", "36:00:00", "none"},
        {"yyyy-mm-dd", "45292", "", "2024-01-01", "none"},
        {"yyyy-mm-dd", "61", "", "1900-03-01", "none"},
        {"yyyy-mm-dd", "43830", "<workbookPr date1904=\"1\"/>", "2024-01-01", "none"},
        {"yyyy-mm-dd", "0", "<workbookPr date1904=\"true\"/>", "1904-01-01", "none"},
        {"dd.mm.yyyy hh:mm", "45292.75", "", "01.01.2024 18:00", "none"},
        {"0.00E+00", "12345", "", "1.23E+04", "none"},
        {"\"Total \"0", "5", "", "Total 5", "none"},
        {"id 1", "2.5", "", "3", "none"},
    };
    for (const auto& c : cases) {
        importCell("", c.code, c.value, 0, c.workbookPr);
        EXPECT_EQ(text(), c.text) << c.code << " " << c.value << c.workbookPr;
        EXPECT_EQ(textColor(0, 0), c.color) << c.code << " " << c.value;
        EXPECT_EQ(property(cellFormat(0, 0), kPropTextPlacement), 1u) << "numbers are cut";
        // The Text mode stores the shown text alone; a typed value here would mean that the modes
        // had been mixed up.
        EXPECT_FALSE(cellFormat(0, 0).hasProperty(kPropContainsValue));
    }
}

// The short date (14) and the short date with the time (22) are the forms of the document's
// language: English here. In the Value mode they are the document's own local date forms.
TEST_F(XlsxNumberFormatsTest, BuiltinDateFormatsShowTheDocumentsOwnDateForms)
{
    // Serial 59.5 lies before Excel's extra day 60, where 1 January 1900 is day 1: 31 days of
    // January and 28 of February make 59. The short date hides the half day, but the typed value
    // must keep it as 12:00.
    const struct {
        const char* code;
        const char* value;
        const char* workbookPr;
        const char* text;
        core::Date date;
        const char* formatString;
    } cases[] = {
        {"id 14", "45292", "", "1/1/2024", core::Date(2024, 1, 1), "DLF=D;"},
        {"id 22", "45292.75", "", "1/1/2024 18:00", core::Date(2024, 1, 1, 18, 0, 0), "DLF=DT;"},
        {"id 14", "43830", "<workbookPr date1904=\"1\"/>", "1/1/2024", core::Date(2024, 1, 1), "DLF=D;"},
        {"id 14", "59.5", "", "2/28/1900", core::Date(1900, 2, 28, 12, 0, 0), "DLF=D;"},
    };
    for (const auto& c : cases) {
        importCell("", c.code, c.value, 0, c.workbookPr);
        EXPECT_EQ(text(), c.text) << c.code << " " << c.value;
        // This import replaces the document of the first one, so the check of the Text mode has to
        // stand before it.
        importCell("", c.code, c.value, 1, c.workbookPr);
        const core::TypedValue value = valueOf(0, 0);
        EXPECT_EQ(value.domain().pattern(), core::TypeDomainPattern(core::kDateTypeId));
        EXPECT_EQ(value.value().getDate(), c.date) << c.code << " " << c.value;
        EXPECT_EQ(formatStringOf(0, 0), c.formatString) << c.code << " " << c.value;
    }
    // In Russian: the day first, with points.
    XlsxImportTest::SetUp();
    core::settings().setLanguage(core::kLanguageRussian);
    const std::string cells = "<c r=\"A1\" s=\"" + styleOf("id 14") + "\"><v>45292</v></c><c r=\"B1\" s=\"" + styleOf("id 22") +
                              "\"><v>45292.75</v></c>";
    import(workbookParts({{"S", worksheet("<sheetData><row r=\"1\">" + cells + "</row></sheetData>")}}, "", numberStyles()), 0);
    // English is back before text() is read, yet the Russian forms are expected: the Text mode
    // stores finished texts, which a later change of language leaves alone.
    core::settings().setLanguage(core::kLanguageEnglish);
    EXPECT_EQ(text(), "01.01.2024\t01.01.2024 18:00");
}

TEST_F(XlsxNumberFormatsTest, NumbersAreTypedValuesWithTheFormatStringOfTheirCodeInTheValueMode)
{
    // Serial 45292 in the 1904 system falls 1,462 days later than in the 1900 system, which leads
    // from 2024-01-01 to 2028-01-02. A time alone, 0.75, is put on 1900-01-01 at 18:00. Where
    // isDate is false, the date is left empty and number is compared instead.
    const struct {
        const char* code;
        const char* value;
        const char* workbookPr;
        bool isDate;
        core::Date date;
        const char* number;
    } cases[] = {
        {"", "42.5", "", false, {}, "42.5"},
        {"0.00", "3.14159", "", false, {}, "3.14159"},
        {"", "1.5E+3", "", false, {}, "1500"},
        {"yyyy-mm-dd", "45292", "", true, core::Date(2024, 1, 1), nullptr},
        {"yyyy-mm-dd", "45292", "<workbookPr date1904=\"1\"/>", true, core::Date(2028, 1, 2), nullptr},
        {"h:mm", "0.75", "", true, core::Date(1900, 1, 1, 18, 0, 0), nullptr},
        // A serial past the year 9999 stays a number.
        {"yyyy-mm-dd", "99999999", "", false, {}, "99999999"},
    };
    for (const auto& c : cases) {
        importCell("", c.code, c.value, 1, c.workbookPr);
        const core::TypedValue value = valueOf(0, 0);
        const CellFormat format = cellFormat(0, 0);
        EXPECT_EQ(property(format, kPropContainsValue), 1u);
        EXPECT_TRUE(format.hasProperty(kPropValueType));
        if (c.isDate) {
            EXPECT_EQ(value.domain().pattern(), core::TypeDomainPattern(core::kDateTypeId)) << c.code << " " << c.value;
            EXPECT_EQ(value.value().getDate(), c.date) << c.code << " " << c.value;
            EXPECT_TRUE(format.hasProperty(kPropFormat)) << c.code;
        } else {
            EXPECT_EQ(value.domain().pattern(), core::TypeDomainPattern(core::kNumberTypeId)) << c.code << " " << c.value;
            EXPECT_EQ(core::utf16_to_utf8(value.value().getNumeric().toString()), c.number) << c.code << " " << c.value;
        }
    }
    // The document shows the value by the format string that the code gave.
    importCell("", "#,##0.00", "1234.5", 1);
    // The cell holds the number 1234.5; the grouping and the second decimal place can only come
    // from the format string.
    EXPECT_EQ(text(), "1,234.50");
}

// The format strings of the Value mode: the shift and digits of the number shown, leading zeros,
// two-digit hours, the fixed built-in dates and the locale of a tag.
TEST_F(XlsxNumberFormatsTest, FormatStringsOfTheValueModeShowWhatTheCodeShows)
{
    // The strings depend on the value as well as on the code. Where ND and NFD appear, they match
    // the digits shown and those after the point: 123 as a percentage is 12300.0%, so ND=6 and
    // NFD=1, while 1234567 in millions is 1.2, so ND=2 and NFD=1. NS is the power of ten taken
    // out, 6 for two scaling commas and -2 for a percent sign.
    const struct {
        const char* code;
        const char* value;
        const char* formatString;
    } cases[] = {
        {"#,##0.0,,\"M\"", "1234567", "NGS=',';NG=3,0;NDS='.';NS=6;NLZ=;ND=2;NFD=1;NZ=0.0;"},
        {"[Red]0.0%\\ \"a\"", "123", "NDS='.';NS=-2;NG=0;ND=6;NFD=1;NZ=00000.0%;"},
        {"[$\u20AC-407] #,##0.00", "1234.5", "NGS=',';NG=3,0;NDS='.';ND=6;NFD=2;NZ=0,000.00;"},
        {"0%", "0.5", "NS=-2;NG=0;ND=2;NFD=0;NZ=00%;"},
        {"hh:mm", "0.3382986111", "DF='HH:mm';"},
        {"[$-407]mmmm", "45356", "L='de_DE';DF='MMMM';"},
        {"id 15", "45356", "DF='d-MMM-yy';"},
        {"id 47", "0.0036666666667", "DF='mm:ss.0';"},
    };
    for (const auto& c : cases) {
        importCell("", c.code, c.value, 1);
        EXPECT_EQ(formatStringOf(0, 0), c.formatString) << c.code << " " << c.value;
    }
}

// A value and the format string of its code show what the code shows of the number, in Russian
// with the format strings' Russian keys and letters, the Russian names and separators.
TEST_F(XlsxNumberFormatsTest, TheValueModeShowsWhatTheTextModeShows)
{
    constexpr int en = core::kLanguageEnglish, ru = core::kLanguageRussian;
    const struct {
        int language;
        const char* code;
        const char* value;
        const char* text;
    } cases[] = {
        {en, "0.00%", "0.125", "12.50%"},
        {en, "0.00%", "0", "0.00%"},
        {en, "0.00", "1234.5", "1234.50"},
        {en, "0%", "0.5", "50%"},
        {en, "00000", "5", "00005"},
        {en, "#,##0.00", "1234.5", "1,234.50"},
        {en, "mmmm", "45000", "March"},
        {en, "ddd", "45000", "Wed"},
        {en, "d mmmm yyyy, dddd", "45000", "15 March 2023, Wednesday"},
        {en, "dd.mm.yyyy hh:mm", "45292.75", "01.01.2024 18:00"},
        {en, "yyyy-mm-dd", "45292", "2024-01-01"},
        {ru, "0.00%", "0.125", "12,50%"},
        {ru, "00000", "5", "00005"},
        {ru, "#,##0.00", "1234.5", "1\u00A0234,50"},
        {ru, "mmmm", "45000", "март"},
        {ru, "ddd", "45000", "ср"},
    };
    // Mode 0 gives the text formed from the code at import, mode 1 the one the document makes from
    // the typed value and its format string. A single expected text for both ties the two paths
    // together.
    for (const auto& c : cases)
        for (const uint64_t mode : {0u, 1u}) {
            importCell("", c.code, c.value, mode, "", c.language);
            EXPECT_EQ(text(), c.text) << c.code << " in language " << c.language << ", mode " << mode;
        }
}

TEST_F(XlsxNumberFormatsTest, DateCellsHoldTheIsoDateTheyGive)
{
    // A code counts only if it is a date format: under "0.00" the cell falls back to the ISO form.
    // "yyyy-mm-dd" hides the 12:30 that the typed value keeps. A time alone lies on the first day
    // of the date system, 1900-01-01 or 1904-01-01. A text that is no date, such as 30 February,
    // stays as written.
    const struct {
        const char* code;
        const char* value;
        const char* workbookPr;
        const char* text;       // in the Text mode
        core::Date date;        // in the Value mode; empty: a text
        const char* valueText;  // what the document shows of it
    } cases[] = {
        {"", "2024-03-01T00:00:00", "", "2024-03-01", core::Date(2024, 3, 1), "2024-03-01"},
        {"", "2024-03-01T12:30:00", "", "2024-03-01 12:30:00", core::Date(2024, 3, 1, 12, 30), "2024-03-01 12:30:00"},
        {"dd.mm.yyyy hh:mm", "2024-03-01T12:30:00", "", "01.03.2024 12:30", core::Date(2024, 3, 1, 12, 30), "01.03.2024 12:30"},
        {"yyyy-mm-dd", "2024-03-01T12:30:00", "", "2024-03-01", core::Date(2024, 3, 1, 12, 30), "2024-03-01"},
        {"0.00", "2024-03-01T12:30:00", "", "2024-03-01 12:30:00", core::Date(2024, 3, 1, 12, 30), "2024-03-01 12:30:00"},
        {"", "10:10:10", "", "10:10:10", core::Date(1900, 1, 1, 10, 10, 10), "10:10:10"},
        {"", "10:10:10", "<workbookPr date1904=\"1\"/>", "10:10:10", core::Date(1904, 1, 1, 10, 10, 10), "10:10:10"},
        {"", "not a date", "", "not a date", {}, "not a date"},
        {"", "2024-02-30", "", "2024-02-30", {}, "2024-02-30"},
    };
    for (const auto& c : cases) {
        importCell("d", c.code, c.value, 0, c.workbookPr);
        EXPECT_EQ(text(), c.text) << c.code << " " << c.value;
        importCell("d", c.code, c.value, 1, c.workbookPr);
        EXPECT_EQ(text(), c.valueText) << c.code << " " << c.value;
        // These rows have no typed value, so valueOf would report a failure; the loop moves on
        // once the absence is checked.
        if (c.date.isEmpty()) {
            EXPECT_FALSE(cellFormat(0, 0).hasProperty(kPropContainsValue)) << c.value;
            continue;
        }
        const core::TypedValue value = valueOf(0, 0);
        EXPECT_EQ(value.domain().pattern(), core::TypeDomainPattern(core::kDateTypeId)) << c.code << " " << c.value;
        EXPECT_EQ(value.value().getDate(), c.date) << c.code << " " << c.value;
        EXPECT_TRUE(cellFormat(0, 0).hasProperty(kPropFormat)) << c.code;
    }
}

TEST_F(XlsxNumberFormatsTest, ATextSectionColoursTextsAndLeavesThemAsTheyAre)
{
    for (const uint64_t mode : {0u, 1u}) {
        // The fourth section of a code applies to texts. Here it holds only the colour and "@",
        // the text itself, so the word must stay unchanged while its colour becomes green.
        importCell("s", "0;-0;0;[Green]@", "0", mode);
        EXPECT_EQ(text(), "text");
        EXPECT_EQ(textColor(0, 0), "00FF00");
        // This code has no text section, so the cached text gets no colour, though the style is
        // one for numbers.
        importCell("str", "0.00", "cached", mode);
        EXPECT_EQ(text(), "cached");
        EXPECT_EQ(textColor(0, 0), "none");
        // A boolean cell takes the colour of the text section as well.
        importCell("b", "0;-0;0;[Green]@", "1", mode);
        EXPECT_EQ(textColor(0, 0), "00FF00");
    }
}

TEST_F(XlsxNumberFormatsTest, ExtremeNumbersImportInBothModes)
{
    // The list goes past the range of a double in both directions (1E999, -1E-999), touches its
    // edges (1e308, 4.9E-324) and ends in texts that are no finite numbers. What they show is left
    // open: each import has to finish and leave one row.
    const char* const values[] = {"1E999", "-1E-999", "1e308", "4.9E-324", "9999999999999999999999999999999999999999", ".5", "1.",
                                  "+3", "NaN", "inf", "-"};
    for (const uint64_t mode : {0u, 1u})
        for (const char* code : {"", "0.00", "#,##0.00", "yyyy-mm-dd", "h:mm", "[h]:mm:ss", "0.00E+00", "# ?/?", "id 14"})
            for (const char* value : values) {
                EXPECT_NO_THROW(importCell("", code, value, mode)) << code << " " << value << " mode " << mode;
                EXPECT_EQ(document->getRowMap().size(), 1u);
            }
}

// The format of a style is made once for all its cells: every cell shows what its code gives its
// value alone, in whatever order the sections and colour tags of the codes are met.
TEST_F(XlsxNumberFormatsTest, EveryCellOfAStyleShowsWhatItsCodeGivesItsValueAlone)
{
    const char* const values[] = {"5", "-5", "0", "1234.5678", "-0.25", "45292.75", "0.001", "1E3", "-45292.75"};
    // Columns: each custom code by its style written as it is and with a leading zero, style 0,
    // no style and a style that is no number (both: style 0's number format).
    std::vector<std::pair<std::string, std::string>> columns;  // "s" attribute, code
    for (size_t i = 0; i < std::size(kCodes); ++i) columns.emplace_back(std::to_string(i + 1), kCodes[i]);
    for (size_t i = 0; i < std::size(kCodes); ++i) columns.emplace_back("0" + std::to_string(i + 1), kCodes[i]);
    columns.emplace_back("0", "General");
    columns.emplace_back("", "General");
    columns.emplace_back("x", "General");
    // A cell takes the value at (r * 5 + c) % 9. As 5 and 9 share no factor, nine rows take a
    // column through all nine values; column 0 begins with the indexes 0, 5, 1, 6, 2. The last
    // three rows repeat values after the others were met, which would reveal a format that an
    // earlier cell had altered.
    constexpr size_t kRows = 12;
    std::string sheetData;
    for (size_t r = 0; r < kRows; ++r) {
        sheetData += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (size_t c = 0; c < columns.size(); ++c)
            sheetData += "<c" + (columns[c].first.empty() ? std::string() : " s=\"" + columns[c].first + "\"") + "><v>" +
                         values[(r * 5 + c) % std::size(values)] + "</v></c>";
        sheetData += "</row>";
    }
    import(workbookParts({{"S", worksheet("<sheetData>" + sheetData + "</sheetData>")}}, "", numberStyles()));

    // excelShownText is given the document as a RecordDocument. The ASSERT ends the test before a
    // null pointer could be dereferenced.
    auto* records = dynamic_cast<RecordDocument*>(document.get());
    ASSERT_NE(records, nullptr);
    std::string expected;
    for (size_t r = 0; r < kRows; ++r) {
        if (r > 0) expected += "\n";
        for (size_t c = 0; c < columns.size(); ++c) {
            // The index must stay the same as in the loop that wrote the sheet, or cells would be
            // compared with the wrong values. Going through Numeric turns the written form into
            // the number's own, such as 1000 for 1E3.
            const std::u16string value = core::Numeric::fromString(core::utf8_to_utf16(values[(r * 5 + c) % std::size(values)])).toString();
            // Uses the document that holds the imported cells, so that both colour indexes refer
            // to the same colours.
            const excel::ExcelShownText alone = excel::excelShownText(*records, value, core::utf8_to_utf16(columns[c].second));
            expected += (c == 0 ? "" : "\t") + core::utf16_to_utf8(alone.text);
            const CellFormat format = cellFormat(static_cast<int32_t>(r), static_cast<int32_t>(c));
            uint32_t color = 0;
            // -1 stands for a cell without a colour, to match colorIndex.
            EXPECT_EQ(format.getProperty(kPropTextColor, color) ? static_cast<int32_t>(color) : -1, alone.colorIndex)
                << columns[c].second << " " << core::utf16_to_utf8(value);
        }
    }
    // Compares all 12 rows of 47 columns at once, with tabs between cells and line breaks between
    // rows, so a cell that is lost or shifted shows up too.
    EXPECT_EQ(text(), expected);
}

}  // namespace
}  // namespace tabra::xlsx::test
