// Tokenizing Excel number-format codes, their sections and statistics, and their translation
// into platform format strings for a value.
#include "model/excel/ExcelFormatCodeParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/RecordDocumentFakes.h"

namespace tabra {
namespace {

using test::FakeDocument;

// Versions on either side of a change in how dates are written. From 80308 a "." between date
// parts becomes the decimal separator, "mmmmm" gives three letters and a locale tag takes effect;
// at 80307 the "." stays, "mmmmm" gives five letters and the tag is ignored.
constexpr int32_t kOldVersion = 80307;
constexpr int32_t kNewVersion = 80308;

// One token as "kind:text", a Character as its character, a LocaleTag as its hexadecimal id.
std::string describe(const ExcelFormatToken& t)
{
    // The table is indexed by the numeric value of the kind, so its order must follow
    // ExcelFormatTokenKind. A kind added or moved there without a change here would give tokens
    // the wrong name or read past the end.
    static const char* const kNames[] = {"",      "Color",  "Lit",    "Day",  "Month",   "Year",
                                         "Hour",  "Minute", "Second", "AmPm", "General", "Locale"};
    if (t.kind == ExcelFormatTokenKind::Character) return core::utf16_to_utf8(std::u16string(1, t.character));
    std::string out = kNames[static_cast<int>(t.kind)];
    // A locale tag returns from this branch, so neither a text nor an elapsed mark is written for
    // it. %X drops leading zeros: 0x0407 shows as "Locale:407".
    if (t.kind == ExcelFormatTokenKind::LocaleTag) {
        char id[8];
        std::snprintf(id, sizeof id, "%X", static_cast<unsigned>(t.character));
        return out + ":" + id;
    }
    // Without a text the colon is left out too, which is how "[]" shows as plain "Color".
    if (!t.text.empty()) out += ":" + core::utf16_to_utf8(t.text);
    // The star tells an elapsed unit from a clock one: "[h]" gives "Hour:h*", "h" gives "Hour:h".
    if (t.elapsed) out += "*";
    return out;
}

std::string describe(const ExcelFormatTokens& tokens)
{
    std::string out;
    // Tokens are joined by one blank, and a literal blank adds its own, so the expected text for
    // "0 [$-419]" has two blanks before "Locale".
    for (const ExcelFormatToken& t : tokens) out += (out.empty() ? "" : " ") + describe(t);
    return out;
}

// The value is for the tests that choose a section or translate; the tokenizing tests leave it at
// "0". Each call builds a new parser, so nothing carries over from one case to the next.
ExcelFormatCodeParser parsed(std::u16string_view code, std::u16string value = u"0", int32_t version = kNewVersion)
{
    ExcelFormatCodeParser parser(std::move(value), version);
    parser.parse(code);
    return parser;
}

// Some parts leave no token: a condition such as "[>=100]", a colour name that is not known, a
// backslash at the end. An unclosed quote or bracket ends with the code and still yields what it
// holds, so "[Red" gives the same colour token as "[Red]". Of "[$-1F0407]" just the low four
// digits remain, shown as 407.
TEST(ExcelFormatCodeParsing, TokenizesCodes)
{
    struct Case {
        std::u16string_view code;
        const char* tokens;
    };
    // What a letter becomes depends on its surroundings. "mm" is a minute after an hour or in
    // brackets, but a month in "mm:ss", even though seconds follow. "General" is a token of its
    // own when it is the whole code, in each of the three spellings; inside "General;-General" it
    // is a literal. Uppercase "DD", "MM" and "YY" are literals, as are the "A" and "P" of "A/P".
    const Case cases[] = {
        {u"General", "General"},
        {u"GENERAL", "General"},
        {u"general", "General"},
        {u"General;-General", "Lit:General ; - Lit:General"},
        {u"0.00", "0 . 0 0"},
        {u"#,##0", "# , # # 0"},
        {u"[Red]0;[Blue]-0", "Color:Red 0 ; Color:Blue - 0"},
        {u"[White]0", "Color:White 0"},
        {u"[]0", "Color 0"},
        {u"[h]:mm:ss", "Hour:h* Lit:: Minute:mm Lit:: Second:ss"},
        {u"mm/dd/yyyy", "Month:mm / Day:dd / Year:yyyy"},
        {u"hh:mm", "Hour:hh Lit:: Minute:mm"},
        {u"mm:ss", "Month:mm Lit:: Second:ss"},
        {u"[$-F800]dddd", "Locale:F800 Day:dddd"},
        // The currency text of a locale tag is a literal of its own.
        {u"[$\u20AC-407]0", "Locale:407 Lit:\u20AC 0"},
        {u"[$USD]0", "Locale:0 Lit:USD 0"},
        {u"0 [$-419]", "0 Lit:  Locale:419"},
        {u"[$-1F0407]0", "Locale:407 0"},
        {u"[>=100]0", "0"},
        {u"[Magenta]0", "0"},
        {u"\\#0", "Lit:# 0"},
        {u"_)", "Lit: "},
        {u"0\\", "0"},
        {u"\"Total: \"0", "Lit:Total:  0"},
        {u"\"open", "Lit:open"},
        {u"[Red", "Color:Red"},
        {u"h:mm AM/PM", "Hour:h Lit:: Minute:mm Lit:  AmPm:AM/PM"},
        {u"h:mm A/P", "Hour:h Lit:: Minute:mm Lit: A / Lit:P"},
        {u"DD.MM.YY", "Lit:DD . Lit:MM . Lit:YY"},
        {u"[mm]:ss", "Minute:mm* Lit:: Second:ss"},
        {u"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(parsed(c.code).tokens()), c.tokens) << core::utf16_to_utf8(std::u16string(c.code));
}

// Level 0 stands for no time unit, 1 for seconds, 2 for minutes and 3 for hours. The largest unit
// wins, so the seconds of "[h]:mm:ss" do not lower the 3 that its hour has set.
TEST(ExcelFormatCodeParsing, RaisesTheTimeUnitLevelToTheLargestUnit)
{
    struct Case {
        std::u16string_view code;
        uint64_t level;
    };
    // "mm:ss" stays at 1 because its "mm" is tokenized as a month, while "[mm]:ss" holds a minute
    // and reaches 2. The "h" inside "[White]" belongs to a colour name and must not count as an
    // hour.
    const Case cases[] = {{u"0.00", 0}, {u"ss", 1}, {u"[ss]", 1}, {u"mm:ss", 1}, {u"hh:mm", 3}, {u"[mm]:ss", 2}, {u"[h]:mm:ss", 3}, {u"[White]", 0}};
    for (const Case& c : cases) EXPECT_EQ(parsed(c.code).timeUnitLevel(), c.level) << core::utf16_to_utf8(std::u16string(c.code));
}

// A ";" closes a section, even an empty one, and what follows the last ";" is a section only if it
// has tokens. So "0;-0;" has two sections and not three, ";;;" has three empty ones and an empty
// code has none.
TEST(ExcelFormatCodeParsing, SplitsSections)
{
    struct Case {
        std::u16string_view code;
        std::vector<std::string> sections;
    };
    const Case cases[] = {
        {u"0;-0;", {"0", "- 0"}},
        {u"0;;", {"0", ""}},
        {u";;;", {"", "", ""}},
        {u"0;(0);\"zero\";@", {"0", "( 0 )", "Lit:zero", "@"}},
        {u"General", {"General"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const ExcelFormatTokens& s : parsed(c.code).splitSections()) got.push_back(describe(s));
        EXPECT_EQ(got, c.sections) << core::utf16_to_utf8(std::u16string(c.code));
    }
}

// The result is an index: 0 for positive values and for texts, 1 for negative values, 2 for zero.
// "0.000" gives 2, so zero is judged by the number and not by its spelling.
TEST(ExcelFormatCodeParsing, ChoosesTheSectionBySign)
{
    struct Case {
        std::u16string value;
        int sign;
    };
    const Case cases[] = {{u"5", 0}, {u"-0.5", 1}, {u"0", 2}, {u"0.000", 2}, {u"text", 0}};
    // The code has a single section, yet 1 and 2 come back: the index follows the value alone, and
    // a section that does not exist is dealt with later. "0.0;-0.00" is translated for 0 with its
    // first section, as NFD=1 shows in the number translation test.
    for (const Case& c : cases) EXPECT_EQ(parsed(u"0", c.value).sectionForValue(), c.sign) << core::utf16_to_utf8(c.value);
}

TEST(ExcelFormatCodeParsing, CountsSectionStatistics)
{
    // The 13 tokens are # , # # 0 . 0 0 % Lit:x Color:Red E @ at indexes 0 to 12. Six of them are
    // digit placeholders: three "#" and three "0".
    const ExcelFormatCodeParser parser = parsed(u"#,##0.00%\"x\"[Red]E@");
    // Both ends of the range are inclusive; without the last index the "@" would be missed and
    // all.text would be false.
    const ExcelSectionStats all = parser.sectionStats(0, parser.tokens().size() - 1);
    EXPECT_EQ(all.digitCount, 6u);
    EXPECT_EQ(all.literalCount, 1u);
    EXPECT_EQ(all.colorCount, 1u);
    EXPECT_TRUE(all.grouping && all.percent && all.exponent && all.text);
    // A "," at an end of the range, or not between two placeholders, does not group.
    EXPECT_FALSE(parser.sectionStats(1, 3).grouping);
    // The tokens are 0 , Lit:a 0, so the comma has a placeholder on its left but a literal on its
    // right.
    EXPECT_FALSE(parsed(u"0,\"a\"0").sectionStats(0, 3).grouping);
    // Empty and reversed ranges, and ranges past the end, count nothing.
    EXPECT_EQ(parser.sectionStats(3, 2).digitCount, 0u);
    EXPECT_EQ(parser.sectionStats(parser.tokens().size(), parser.tokens().size()).digitCount, 0u);
}

// The platform keys in English, "," as the decimal and " " as the group separator.
class ExcelFormatTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language outlives the test and must be saved before it is changed, or TearDown would
        // leave English behind whatever was set earlier.
        savedLanguage_ = core::settings().language();
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u",", u" "));
    }
    // Runs after a failed assertion as well, so a test that switches to Russian does not leak its
    // language into the next one.
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        core::settings().setLanguage(savedLanguage_);
    }

    // The flag number is the result of translateNumberSections: true for number codes, false once
    // the code holds a date or time. Without a colour, colorIndex is -1.
    struct Translated {
        bool number;
        std::string formatString;
        int32_t colorIndex;
    };
    Translated translate(std::u16string_view code, std::u16string value, int32_t version = kNewVersion)
    {
        ExcelFormatCodeParser parser = parsed(code, std::move(value), version);
        // The translation has to run before the next line, which reads the format string and the
        // colour index that it leaves in the parser.
        const bool number = parser.translateNumberSections(document);
        return {number, core::utf16_to_utf8(parser.formatString()), parser.colorIndex()};
    }

    // The translate calls of one test share this document, so colour indexes count on from call to
    // call. googletest builds a new fixture for the next test, which starts with a pool of its
    // own.
    FakeDocument document;

private:
    int savedLanguage_ = 0;
};

// For "#,##0.00" and 1234.5 the number shown is 1 234,50: four whole and two fraction digits,
// hence ND=6, NFD=2 and a zero mask of the same width. A percent sign takes 2 from NS and each ","
// after the digits adds 3, so "0.0,%" ends at NS=1 and 1234567 counts as 123456.7, which has seven
// digits.
TEST_F(ExcelFormatTranslation, WritesNumberSectionsForTheValue)
{
    struct Case {
        std::u16string_view code;
        std::u16string value;
        const char* formatString;
    };
    // Strings are compared whole, so the order of the items counts too: General writes ND and NFD
    // before NG, a digit section after it. General also cuts 0.12345678901234 to eleven fraction
    // digits. An empty code, a text-only code and a fraction fall back on the value's own digits:
    // "# ?/?" gives ND=3 and NFD=2 for 1.25.
    const Case cases[] = {
        {u"#,##0.00", u"1234.5", "NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;"},
        {u"General", u"0.5", "NDS=',';ND=2;NFD=1;NG=0;NZ=0,0;"},
        {u"General", u"0.12345678901234", "NDS=',';ND=12;NFD=11;NG=0;NZ=0,00000000000;"},
        {u"General", u"1234", "NDS=',';ND=4;NFD=0;NG=0;NZ=0000;"},
        // The digits are those of the number shown: 12.50 for a percent, 1234.567 for "," after
        // the digits (a thousand), 1.234567 for two of them.
        {u"0.00%", u"0.125", "NDS=',';NS=-2;NG=0;ND=4;NFD=2;NZ=00,00%;"},
        {u"0.0%", u"0.001", "NDS=',';NS=-2;NG=0;ND=2;NFD=1;NZ=0,0%;"},
        {u"[Red]0.0%\\ \"a\"", u"123", "NDS=',';NS=-2;NG=0;ND=6;NFD=1;NZ=00000,0%;"},
        {u"#,##0,", u"1234567", "NGS=' ';NG=3,0;NS=3;ND=4;NFD=0;NZ=0 000;"},
        {u"0,", u"1234567", "NS=3;NG=0;ND=4;NFD=0;NZ=0000;"},
        {u"#,##0.0,,\"M\"", u"1234567", "NGS=' ';NG=3,0;NDS=',';NS=6;NLZ=;ND=2;NFD=1;NZ=0,0;"},
        {u"0.0,%", u"1234567", "NDS=',';NS=1;NG=0;ND=7;NFD=1;NZ=000000,0%;"},
        // Leading zeros are those of the placeholders the value's digits leave over.
        {u"[Red]000", u"7", "NLZ=;NG=0;ND=3;NFD=0;NZ=000;"},
        {u"\"$\"#,#00", u"7", "NGS=' ';NG=3,0;NLZ=;ND=2;NFD=0;NZ=00;"},
        // Locale tags and their currency write nothing.
        {u"[$\u20AC-407] #,##0.00", u"1234.5", "NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;"},
        {u"#,##0.00 [$\u20BD-419]", u"1234.5", "NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;"},
        {u"#,##0", u"5", "NGS=' ';NG=3,0;NLZ=;ND=1;NFD=0;NZ=0;"},
        {u"000", u"7", "NLZ=;NG=0;ND=3;NFD=0;NZ=000;"},
        {u"#,##0,,", u"1", "NGS=' ';NG=3,0;NS=6;NLZ=;ND=1;NFD=0;NZ=0;"},
        {u"0.00E+00", u"12345", "NDS=',';NG=0;ND=7;NFD=2;NZ=00000,00;"},
        {u"0;(0)", u"-5", "NG=0;ND=1;NFD=0;NZ=0;"},
        {u"0.0;-0.00;0.000", u"0", "NDS=',';NG=0;ND=4;NFD=3;NZ=0,000;"},
        {u"0.0;-0.00", u"0", "NDS=',';NG=0;ND=2;NFD=1;NZ=0,0;"},
        {u"0.0;-0.00", u"-1", "NDS=',';NG=0;ND=3;NFD=2;NZ=0,00;"},
        {u"\"text only\"", u"12.5", "NG=0;ND=2;NFD=0;NZ=00;"},
        {u"", u"12", "NG=0;ND=2;NFD=0;NZ=00;"},
        {u"# ?/?", u"1.25", "NDS=',';ND=3;NFD=2;NG=0;NZ=0,00;"},
    };
    for (const Case& c : cases) {
        const Translated t = translate(c.code, c.value);
        EXPECT_TRUE(t.number) << core::utf16_to_utf8(std::u16string(c.code));
        EXPECT_EQ(t.formatString, c.formatString) << core::utf16_to_utf8(std::u16string(c.code)) << " " << core::utf16_to_utf8(c.value);
    }
}

// The digits field counts whole and fraction digits together: 7 with 2 fractions leaves five whole
// ones, "00 000,00". A group separator needs a whole digit on its left, so three digits give "000"
// and four give "0 000".
TEST_F(ExcelFormatTranslation, ZeroMasksGroupByThousands)
{
    struct Case {
        int digits, fractions;
        bool grouping;
        const char* mask;
    };
    const Case cases[] = {{3, 0, true, "NZ=000;"}, {4, 0, true, "NZ=0 000;"}, {6, 0, true, "NZ=000 000;"},
                          {7, 2, true, "NZ=00 000,00;"}, {4, 0, false, "NZ=0000;"}, {0, 0, false, "NZ=;"}};
    for (const Case& c : cases) {
        std::u16string out;
        // No separators are passed in, so the expected masks hold only under those that the
        // fixture sets for the thread.
        excel::zeroMask(out, c.digits, c.fractions, c.grouping);
        EXPECT_EQ(core::utf16_to_utf8(out), c.mask);
    }
}

// A date or time token in one section makes the whole code a date: "0.0;dd" comes back with number
// false and the pattern "0,0", although the section that applies to 45000 holds just digits.
TEST_F(ExcelFormatTranslation, WritesDateAndTimeSectionsAsDatePatterns)
{
    struct Case {
        std::u16string_view code;
        int32_t version;
        const char* formatString;
    };
    // Letter case tells the units of a pattern apart: "MM" is a month and "mm" a minute, "HH" an
    // hour of 24 and "hh" an hour of 12, used with AM/PM. "mm:ss" is tokenized with a month but
    // still written as minutes. The pattern itself stands in quotes, so quotes inside it are
    // doubled: 'of' becomes ''of''.
    const Case cases[] = {
        {u"dd.mm.yyyy hh:mm", kNewVersion, "DF='dd,MM,yyyy HH:mm';"},
        {u"dd.mm.yyyy hh:mm", kOldVersion, "DF='dd.MM.yyyy HH:mm';"},
        {u"m/d/yy", kNewVersion, "DF='M/d/yy';"},
        {u"[$-F800]dddd, mmmm dd, yyyy", kNewVersion, "DLF='DD';"},
        {u"[$-F800]dddd, mmmm dd, yyyy", kOldVersion, "DF='dddd, MMMM dd, yyyy';"},
        {u"[$-F400]h:mm:ss AM/PM", kNewVersion, "DLF='T';"},
        {u"mmmmm", kNewVersion, "DF='MMM';"},
        {u"mmmmm", kOldVersion, "DF='MMMMM';"},
        {u"mmmmmm", kNewVersion, "DF='MMMM';"},
        {u"mm:ss", kNewVersion, "DF='mm:ss';"},
        {u"[mm]", kNewVersion, "DF='MM';"},
        {u"[h]:mm", kNewVersion, "DF='H:mm';"},
        {u"hh:mm", kNewVersion, "DF='HH:mm';"},
        {u"hh:mm:ss AM/PM", kNewVersion, "DF='hh:mm:ss a';"},
        {u"yyyy-mm-dd hh:mm", kNewVersion, "DF='yyyy-MM-dd HH:mm';"},
        {u"d-mmm-yy", kNewVersion, "DF='d-MMM-yy';"},
        {u"mmm-yy", kNewVersion, "DF='MMM-yy';"},
        // A locale tag names the locale of the names (the process's for one outside the table).
        {u"[$-407]dd.mm.yyyy", kNewVersion, "L='de_DE';DF='dd,MM,yyyy';"},
        {u"[$-407]mmmm", kNewVersion, "L='de_DE';DF='MMMM';"},
        {u"[$-1234]d", kNewVersion, "L='en_US';DF='d';"},
        {u"[$-407]mmmm", kOldVersion, "DF='MMMM';"},
        // Twelve-hour sections keep their hours and day half.
        {u"h:mm AM/PM", kNewVersion, "DF='h:mm a';"},
        // Letters of literals are quoted so that they are not read as pattern letters.
        {u"d \"of\" mmmm", kNewVersion, "DF='d ''of'' MMMM';"},
        {u"yyyy\\'", kNewVersion, "DF='yyyy''''''''';"},
        // A literal ";" stays inside the quoted value, so that it ends no item of the format string.
        {u"yyyy\";\"mm", kNewVersion, "DF='yyyy'';''MM';"},
        {u"dd\\;mm", kNewVersion, "DF='dd'';''MM';"},
        {u"0.0;dd", kNewVersion, "DF='0,0';"},
    };
    for (const Case& c : cases) {
        const Translated t = translate(c.code, u"45000", c.version);
        EXPECT_FALSE(t.number) << core::utf16_to_utf8(std::u16string(c.code));
        EXPECT_EQ(t.formatString, c.formatString) << core::utf16_to_utf8(std::u16string(c.code)) << " " << c.version;
    }
}

// Both the item keys and the pattern letters follow the language: NFD becomes ЧДЦ and yyyy becomes
// гггг. The separators do not; the "," still comes from the numeric format of SetUp.
TEST_F(ExcelFormatTranslation, UsesRussianKeysAndLettersInRussian)
{
    core::settings().setLanguage(core::kLanguageRussian);
    EXPECT_EQ(translate(u"dd/mm/yyyy hh:mm:ss", u"1").formatString, "ДФ='дд/ММ/гггг чч:мм:сс';");
    EXPECT_EQ(translate(u"0.0", u"1").formatString, "ЧРД=',';ЧГ=0;ЧЦ=2;ЧДЦ=1;ЧН=0,0;");
}

// The expected indexes trace the pool as it grows: Red is 0, Blue 1, "[]" adds nothing, Green is
// 2, Cyan 3 and Yellow 4, five colours in the end. The calls must keep this order, since an index
// counts the colours added before it.
TEST_F(ExcelFormatTranslation, AddsTheColourOfTheSectionThatApplies)
{
    const Translated positive = translate(u"[Red]0;[Blue]-0", u"5");
    // ASSERT ends the test here if no colour was added, before at(0) is asked for an entry that
    // does not exist.
    ASSERT_EQ(positive.colorIndex, 0);
    // Red sits in the lowest byte of the number, so [Red] is 0x0000FF, [Blue] is 0xFF0000 and
    // [Cyan], green with blue, is 0xFFFF00.
    EXPECT_EQ(document.colors.at(0), core::Color::fromRgb(0x0000FF));
    const Translated negative = translate(u"[Red]0;[Blue]-0", u"-5");
    ASSERT_EQ(negative.colorIndex, 1);
    EXPECT_EQ(document.colors.at(1), core::Color::fromRgb(0xFF0000));
    EXPECT_EQ(translate(u"[]0", u"5").colorIndex, -1);
    // Both tags enter the pool and the later one wins, hence 3 and not 2.
    EXPECT_EQ(translate(u"[Green][Cyan]0", u"5").colorIndex, 3);
    EXPECT_EQ(document.colors.at(3), core::Color::fromRgb(0xFFFF00));
    EXPECT_EQ(translate(u"[Yellow]dd", u"5").colorIndex, 4);
    EXPECT_EQ(document.colors.size(), 5u);
}

// A text takes the fourth section, where "@" stands for the text itself, so "cell" becomes
// "(cell)" between two literals. A fourth section without "@" shows its literals instead, as
// "hidden" does. A code with fewer than four sections leaves the text as it is; ";;;" has three
// empty ones, so "cell" is still shown.
TEST_F(ExcelFormatTranslation, AppliesTheTextSection)
{
    struct Case {
        std::u16string_view code;
        const char* text;
        int32_t colorIndex;
    };
    const Case cases[] = {
        {u"0.00;-0.00;0;[Blue]@", "cell", 0},
        {u"0;0;0;\"(\"@\")\"", "(cell)", -1},
        {u";;;@", "cell", -1},
        {u";;;", "cell", -1},
        {u"@", "cell", -1},
        {u"General", "cell", -1},
        {u"0;0;0;\"hidden\"", "hidden", -1},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the expected index of [Blue] at 0, whatever cases
        // come before it.
        FakeDocument fresh;
        ExcelFormatCodeParser parser = parsed(c.code, u"cell");
        // No translateNumberSections is needed for a text: parsing and applyColors are enough
        // before text() and colorIndex() are read.
        parser.applyColors(fresh);
        EXPECT_EQ(core::utf16_to_utf8(parser.text()), c.text) << core::utf16_to_utf8(std::u16string(c.code));
        EXPECT_EQ(parser.colorIndex(), c.colorIndex) << core::utf16_to_utf8(std::u16string(c.code));
    }
}

TEST_F(ExcelFormatTranslation, OddCodesAndValuesStillTranslate)
{
    // Unterminated quotes and brackets, stray brackets and a long code end the scan.
    for (std::u16string_view code : {u"\"0", u"[", u"[$-", u"]]]", u"\\", u"_", u";;;;;;;;"}) {
        const Translated t = translate(code, u"1.5");
        EXPECT_TRUE(t.number);
        // Only the presence of a digit count is asked for: each odd code must still yield a number
        // format and not an empty string.
        EXPECT_NE(t.formatString.find("ND="), std::string::npos) << core::utf16_to_utf8(std::u16string(code));
    }
    const std::u16string longCode(100000, u'0');
    // Each placeholder is a token of its own; a run of 100000 is neither merged nor cut short.
    EXPECT_EQ(parsed(longCode).tokens().size(), longCode.size());
    // A long run of commas after a digit scales beyond the decimal range: the value's own digits.
    EXPECT_EQ(translate(u"0" + std::u16string(100000, u','), u"5").formatString, "NS=300000;NG=0;ND=1;NFD=0;NZ=0;");
    // A value text that is no number takes the first section.
    EXPECT_EQ(translate(u"0.0;-0.0", u"n/a").formatString, "NDS=',';NG=0;ND=4;NFD=1;NZ=000,0;");
}

}  // namespace
}  // namespace tabra
