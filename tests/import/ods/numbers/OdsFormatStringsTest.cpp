// Format strings of value cells from their data styles, as whole strings in English keys with the
// en-US separators, and how the platform then shows values under them.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "import/ods/numbers/OdsFormatStrings.h"
#include "import/ods/numbers/OdsXmlFixture.h"
#include "model/common/ResourceText.h"

namespace tabra::ods::test {
namespace {

class OdsFormatStrings : public ::testing::Test {
protected:
    void SetUp() override
    {
        language_ = core::settings().language();
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u".", u",", 3));
    }
    void TearDown() override
    {
        core::settings().setLanguage(language_);
        core::Thread::resetNumericFormat();
    }

    // Reads every data style of the fragment (inside office:styles).
    void read(const std::string& styles)
    {
        OdsXml doc("<office:styles>" + styles + "</office:styles>", u"styles");
        while (doc.reader().next())
            if (doc.reader().nodeType() == xml2::XmlNodeType::StartElement) table_.readDataStyle(doc.reader());
    }

    struct Built {
        std::u16string text;
        bool fromDataStyle = false;
    };
    // The format string of a cell whose style:style has the data style.
    Built build(std::u16string_view valueType, std::u16string_view content, const std::u16string& dataStyle)
    {
        Built built;
        built.fromDataStyle = appendCellFormatString(table_, {valueType, content, u"ce1", &dataStyle}, built.text);
        return built;
    }

    OdsDataStyleTable table_;
    int language_ = core::kLanguageEnglish;
};

TEST_F(OdsFormatStrings, FloatWithoutStyleShowsItsOwnDigits)
{
    read("<number:number-style><number:number number:decimal-places=\"3\"/></number:number-style>");  // a style without a name
    std::u16string out;
    EXPECT_FALSE(appendCellFormatString(table_, {u"float", u"1234.5", u"", nullptr}, out));
    EXPECT_EQ(out, u"NDS='.';ND=5;NFD=1;NGS=',';NG=0,0;NZ=0000.0;");
    out.clear();
    appendCellFormatString(table_, {u"float", u"0", u"", nullptr}, out);
    EXPECT_EQ(out, u"NDS='.';ND=1;NFD=0;NGS=',';NG=0,0;NZ=0;");  // a zero still shows as 0
    EXPECT_EQ(core::format(core::Value(core::Numeric()), out), u"0");
    out.clear();
    appendCellFormatString(table_, {u"float", u"0.5", u"", nullptr}, out);
    EXPECT_EQ(out, u"NDS='.';ND=2;NFD=1;NGS=',';NG=0,0;NZ=0.0;");
    EXPECT_EQ(core::format(core::Value(core::Numeric::fromString(u"0.5")), out), u"0.5");
}

TEST_F(OdsFormatStrings, NumberStyles)
{
    read("<number:number-style style:name=\"N4\"><number:number number:decimal-places=\"2\" number:grouping=\"true\""
         " number:min-integer-digits=\"1\"/></number:number-style>"
         "<number:number-style style:name=\"N0\"><number:number number:decimal-places=\"0\"/></number:number-style>"
         "<number:number-style style:name=\"NS\"><number:scientific-number number:decimal-places=\"3\"/></number:number-style>"
         "<number:number-style style:name=\"NF\"><number:fraction number:denominator-value=\"4\"/></number:number-style>");
    const Built grouped = build(u"float", u"1234.5", u"N4");
    EXPECT_TRUE(grouped.fromDataStyle);
    EXPECT_EQ(grouped.text, u"NDS='.';NGS=',';NG=3,0;ND=6;NFD=2;NZ=0000.00;");
    EXPECT_EQ(core::format(core::Value(core::Numeric::fromString(u"1234.5")), grouped.text), u"1,234.50");
    // 0.5 has as many digits as fraction digits: its length is raised before the decimals apply.
    EXPECT_EQ(build(u"float", u"0.5", u"N4").text, u"NDS='.';NGS=',';NG=3,0;ND=3;NFD=2;NZ=0.00;");
    EXPECT_EQ(build(u"float", u"2.75", u"N0").text, u"NDS='.';NGS=',';NG=0,0;ND=1;NFD=0;NZ=0;");
    EXPECT_EQ(build(u"float", u"1500", u"NS").text, u"NDS='.';NDS='.';ND=7;NFD=3;NZ=0000.000;");
    EXPECT_EQ(build(u"float", u"0.25", u"NF").text, u"NDS='.';NDS='.';ND=5;NFD=4;NZ=0.0000;");
    // A percentage or currency style shows the number as a number style does.
    read("<number:percentage-style style:name=\"P\"><number:number number:decimal-places=\"1\"/><number:text>%</number:text>"
         "</number:percentage-style>");
    EXPECT_EQ(build(u"percentage", u"0.25", u"P").text, u"NDS='.';NGS=',';NG=0,0;ND=2;NFD=1;NZ=0.0;");
    // A style of another kind than the value's gives nothing.
    EXPECT_EQ(build(u"percentage", u"0.25", u"N4").text, u"");
    EXPECT_FALSE(build(u"percentage", u"0.25", u"N4").fromDataStyle);
    // An empty data-style name shows the value's own digits.
    EXPECT_EQ(build(u"currency", u"3", u"").text, u"NDS='.';ND=1;NFD=0;NGS=',';NG=0,0;NZ=0;");
}

TEST_F(OdsFormatStrings, CurrencyWithNegativeMap)
{
    read("<number:currency-style style:name=\"C0P0\"><number:currency-symbol>$</number:currency-symbol>"
         "<number:number number:decimal-places=\"2\" number:grouping=\"true\"/></number:currency-style>"
         "<number:currency-style style:name=\"C0\"><number:text>-</number:text><number:currency-symbol>$</number:currency-symbol>"
         "<number:number number:decimal-places=\"0\"/><style:map style:condition=\"value()&gt;=0\" style:apply-style-name=\"C0P0\"/>"
         "</number:currency-style>");
    EXPECT_EQ(build(u"currency", u"1234", u"C0").text, u"NDS='.';NGS=',';NG=3,0;ND=6;NFD=2;NZ=0000.00;");
    EXPECT_EQ(build(u"currency", u"-1234", u"C0").text, u"NDS='.';NGS=',';NG=0,0;ND=4;NFD=0;NZ=0000;");
}

TEST_F(OdsFormatStrings, DatesAndTimes)
{
    read("<number:date-style style:name=\"D1\"><number:day number:style=\"long\"/><number:text>.</number:text>"
         "<number:month number:style=\"long\"/><number:text>.</number:text><number:year number:style=\"long\"/></number:date-style>"
         "<number:date-style style:name=\"D2\"><number:day-of-week number:style=\"long\"/><number:text>, </number:text>"
         "<number:month number:textual=\"true\"/><number:text> </number:text><number:day/><number:text> at </number:text>"
         "<number:quarter/><number:era/><number:week-of-year/></number:date-style>"
         "<number:date-style style:name=\"D3\"/>"
         "<number:time-style style:name=\"T1\"><number:hours/><number:text>:</number:text><number:minutes number:style=\"long\"/>"
         "<number:text>:</number:text><number:seconds number:style=\"long\"/><number:text> </number:text><number:am-pm/>"
         "</number:time-style>");
    const Built date = build(u"date", u"45306", u"D1");
    EXPECT_TRUE(date.fromDataStyle);
    EXPECT_EQ(date.text, u"DF='dd.MM.yyy';");
    // Letters of a literal are quoted so that they never read as pattern letters.
    EXPECT_EQ(build(u"date", u"45306", u"D2").text, u"DF='dddd, MMM d'' at ''q';");
    EXPECT_EQ(build(u"date", u"45306", u"D3").text, u"DF='';");
    EXPECT_EQ(build(u"time", u"0.5", u"T1").text, u"DF='h:mm:ss t';");
    // The expected kind only: a time style for a date cell gives nothing.
    EXPECT_EQ(build(u"date", u"1", u"T1").text, u"");
    EXPECT_FALSE(build(u"date", u"1", u"T1").fromDataStyle);
}

TEST_F(OdsFormatStrings, DatePatternLettersFollowTheLanguage)
{
    read("<number:date-style style:name=\"D\"><number:year number:style=\"short\"/><number:text>-</number:text>"
         "<number:month/></number:date-style>"
         "<number:date-style style:name=\"R\"><number:year number:style=\"long\"/><number:text> г.</number:text></number:date-style>");
    core::settings().setLanguage(core::kLanguageRussian);
    EXPECT_EQ(build(u"date", u"1", u"D").text, u"ДФ='гг-М';");
    // A literal of Cyrillic letters is quoted: it would read as Russian pattern letters.
    EXPECT_EQ(build(u"date", u"1", u"R").text, u"ДФ='ггг'' г.''';");
}

TEST_F(OdsFormatStrings, Booleans)
{
    read("<number:boolean-style style:name=\"B\"><number:boolean/></number:boolean-style>"
         "<number:boolean-style style:name=\"BT\"><number:text>x</number:text></number:boolean-style>");
    const Built built = build(u"boolean", u"true", u"B");
    EXPECT_FALSE(built.fromDataStyle);
    const std::u16string expected = u"BT='" + loadResourceString("IDS_TABRA_TRUE_STATEMENT") + u"';BF='" +
                                    loadResourceString("IDS_TABRA_FALSE_STATEMENT") + u"';";
    EXPECT_EQ(built.text, expected);
    EXPECT_EQ(build(u"boolean", u"true", u"BT").text, u"");
}

TEST_F(OdsFormatStrings, StringsAndTextStylesGetNone)
{
    read("<number:text-style style:name=\"X\"><number:text-content/></number:text-style>");
    EXPECT_EQ(build(u"string", u"abc", u"X").text, u"");
    EXPECT_EQ(build(u"", u"1", u"X").text, u"");
    EXPECT_EQ(build(u"float", u"1", u"X").text, u"");  // a text style is no number style
}

TEST_F(OdsFormatStrings, AStyleNameThatNamesADataStyle)
{
    read("<number:number-style style:name=\"N1\"><number:number/></number:number-style>");
    std::u16string out;
    // A float cell gets nothing, another value cell the wrong-format error.
    EXPECT_FALSE(appendCellFormatString(table_, {u"float", u"1", u"N1", nullptr}, out));
    EXPECT_EQ(out, u"");
    try {
        appendCellFormatString(table_, {u"date", u"1", u"N1", nullptr}, out);
        FAIL() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.sourceFile(), u"ImportODS");
    }
    // A name found nowhere gives nothing, a float the value's own digits.
    EXPECT_FALSE(appendCellFormatString(table_, {u"date", u"1", u"none", nullptr}, out));
    EXPECT_EQ(out, u"");
}

TEST_F(OdsFormatStrings, MapChainsStopAtAStyleAlreadyVisited)
{
    read("<number:number-style style:name=\"A\"><number:number number:decimal-places=\"1\"/>"
         "<style:map style:condition=\"value()&gt;0\" style:apply-style-name=\"B\"/></number:number-style>"
         "<number:number-style style:name=\"B\"><number:number number:decimal-places=\"2\"/>"
         "<style:map style:condition=\"value()&gt;0\" style:apply-style-name=\"A\"/></number:number-style>"
         "<number:number-style style:name=\"S\"><number:number number:decimal-places=\"3\"/>"
         "<style:map style:condition=\"value()&gt;0\" style:apply-style-name=\"S\"/></number:number-style>"
         "<number:number-style style:name=\"M\"><number:number/>"
         "<style:map style:condition=\"value()&gt;0\" style:apply-style-name=\"missing\"/></number:number-style>");
    // A leads to B, whose map back to A is not followed: B's own parts.
    EXPECT_EQ(build(u"float", u"5", u"A").text, u"NDS='.';NGS=',';NG=0,0;ND=3;NFD=2;NZ=0.00;");
    EXPECT_EQ(build(u"float", u"5", u"S").text, u"NDS='.';NGS=',';NG=0,0;ND=4;NFD=3;NZ=0.000;");
    // Without the condition the style's own parts.
    EXPECT_EQ(build(u"float", u"-5", u"A").text, u"NDS='.';NGS=',';NG=0,0;ND=2;NFD=1;NZ=0.0;");
    // A map to a missing style gives nothing.
    EXPECT_EQ(build(u"float", u"5", u"M").text, u"");
    ASSERT_TRUE(table_.resolve(u"A", u"5"));
    EXPECT_EQ(table_.resolve(u"A", u"5")->name, u"B");
}

}  // namespace
}  // namespace tabra::ods::test
