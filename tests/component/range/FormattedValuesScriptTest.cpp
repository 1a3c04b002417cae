// Scripts that give areas a Format and read the Text their values show: parameter cells of a
// template put out with numbers, booleans and dates, in English and in Russian.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "component/support/ContextCalls.h"
#include "core/LocalWString.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "support/ScriptRun.h"

namespace tabra {
namespace {

using test::callMethod;
using test::contextOf;
using test::readProperty;
using test::writeProperty;

// Compares the Text of a filled template cell with the text its Format should produce. Each check
// follows one path: a parameter cell gets a format, its row is taken with GetArea, the parameter
// receives a value, and the row is put into a second document where Text is read. putOut() and
// putOutInRussian() write that path as a script for run(), while shown() makes the same calls from
// C++ so that a test can pass a ready core::Value. The language in force decides which names of
// months and days appear.
class FormattedValuesScriptTest : public testing::ComponentProcessTest {
protected:
    std::string run(const std::string& source, int language)
    {
        // The scope must stay alive while the script runs, because the script is written in that
        // language.
        testing::LanguageScope scope(language);
        return test::runScript(process, source);
    }

    // The text that a parameter cell with the format shows for the value once put out.
    std::u16string shown(std::u16string_view format, const core::Value& value)
    {
        const core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
        ContentRecord record;
        // In a parameter cell the text is the name of the parameter, so this "p" must match the
        // property written on Parameters below.
        record.setText(core::LocalWString(core::kNeutralLanguageKey, u"p"));
        CellFormat cellFormat;
        cellFormat.setProperty(kPropFillType, static_cast<uint32_t>(kFillParameter));
        // The record refers to its format by the index addFormat returns, so the format is added
        // before the content is stored.
        record.setFormatIndex(static_cast<uint64_t>(document->addFormat(cellFormat)));
        document->setCellContent(0, 0, record);
        const core::ComPtr<core::IContext> context = core::query<core::IContext>(document);
        // The format is set before row 1 is taken as a piece, in the same order as in the scripts.
        EXPECT_TRUE(writeProperty(*contextOf(callMethod(*context, u"Area", {core::Value(u"R1C1")})), u"Format", core::Value(format)));
        const core::ComPtr<core::IContext> piece = contextOf(callMethod(*context, u"GetArea", {core::Value(u"R1")}));
        EXPECT_TRUE(writeProperty(*contextOf(readProperty(*piece, u"Parameters")), u"p", value));
        const core::ComPtr<core::IContext> out = core::query<core::IContext>(process.createObject<ITabraDocument>(kDocumentClassId));
        // Put receives the filled piece itself; the parameter was set on the piece and not on the
        // first document.
        callMethod(*out, u"Put", {core::Value(core::query<core::IValue>(piece).get())});
        return readProperty(*contextOf(callMethod(*out, u"Area", {core::Value(u"R1C1")})), u"Text").getString();
    }
};

// A template of one parameter cell with the format, put out with the value.
std::string putOut(const char* format, const char* value)
{
    // The format lands inside a double-quoted script string, so it may hold single quotes but no
    // double ones. The value is inserted bare, as a script expression such as 0.125 or true.
    return std::string("d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\n"
                       "a.FillType = SpreadsheetDocumentAreaFillType.Parameter\na.Text = \"p\"\na.Format = \"") +
           format + "\"\nt = d.GetArea(\"R1\")\nt.Parameters.p = " + value +
           "\no = new SpreadsheetDocument\no.Put(t)\nprint o.Area(\"R1C1\").Text\n";
}

std::string putOutInRussian(const char* format, const char* value)
{
    return std::string("д = Новый ТабличныйДокумент\nо = д.Область(\"R1C1\")\n"
                       "о.Заполнение = ТипЗаполненияОбластиТабличногоДокумента.Параметр\nо.Текст = \"п\"\nо.Формат = \"") +
           format + "\"\nш = д.ПолучитьОбласть(\"R1\")\nш.Параметры.п = " + value +
           "\nр = Новый ТабличныйДокумент\nр.Вывести(ш)\nprint р.Область(\"R1C1\").Текст\n";
}

TEST_F(FormattedValuesScriptTest, NumbersAndBooleansShowTheirFormat)
{
    struct Case {
        const char* format;
        const char* value;
        const char* text;
    };
    // NS moves the decimal point: with -2, 0.125 becomes 12.5 and shows as 12.50%; with 3, 1234567
    // becomes 1234.567 and NFD=1 rounds it to 1,234.6. NLZ pads 5 to the five digits of ND. The NZ
    // text appears just for the value zero.
    const Case cases[] = {
        {"NDS='.';NS=-2;ND=5;NFD=2;NZ=000.00;", "0.125", "12.50%"},
        {"NS=-2;ND=3;NFD=0;NZ=000;", "0.5", "50%"},
        {"NLZ=;ND=5;NFD=0;NZ=00000;", "5", "00005"},
        {"NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;", "1234.5", "1 234,50"},
        {"NFD=2; NZ=nothing", "0", "nothing"},
        {"NS=3; NFD=1", "1234567", "1,234.6"},
        {"BT=Yes; BF=No", "true", "Yes"},
    };
    for (const Case& c : cases) {
        const std::string script = putOut(c.format, c.value);
        // print ends its output with a newline, hence the one added to the expected text.
        EXPECT_EQ(run(script, core::kLanguageEnglish), std::string(c.text) + "\n") << script;
    }
    // Format keys and the boolean literal are Russian here. ЧГ=0 switches grouping off, so 1234.56
    // shows as 1234.6 with no separator.
    const Case russian[] = {
        {"ЧРД=',';ЧС=-2;ЧЦ=5;ЧДЦ=2;ЧН=000,00;", "0.125", "12,50%"},
        {"ЧВН=;ЧЦ=5;ЧДЦ=0;ЧН=00000;", "5", "00005"},
        {"ЧДЦ=1; ЧГ=0", "1234.56", "1234.6"},
        {"БИ=Да; БЛ=Нет", "Ложь", "Нет"},
    };
    for (const Case& c : russian) {
        const std::string script = putOutInRussian(c.format, c.value);
        EXPECT_EQ(run(script, core::kLanguageRussian), std::string(c.text) + "\n") << script;
    }
}

TEST_F(FormattedValuesScriptTest, NegativeNumbersKeepTheirSign)
{
    // The minus sign stands before the first group. In the second format the shift by -2 turns
    // -1234.5 into -123450, and the comma between groups comes from the language, as no NGS is
    // given.
    const core::Value negative(core::Numeric::fromString(u"-1234.5"));
    EXPECT_EQ(shown(u"NGS=' ';NG=3,0;NDS=',';ND=6;NFD=2;NZ=0 000,00;", negative), u"-1 234,50");
    EXPECT_EQ(shown(u"NDS='.';NS=-2;ND=8;NFD=1;", negative), u"-123,450.0%");
}

TEST_F(FormattedValuesScriptTest, DatesShowTheirPatternWithTheNamesOfTheLanguage)
{
    // An afternoon hour tells the clocks apart: h with t gives 3:05 PM, while чч gives 15:05.
    const core::Value day(core::Date(2023, 3, 15, 15, 5, 7));
    EXPECT_EQ(shown(u"DF='d MMMM yyyy, dddd'", day), u"15 March 2023, Wednesday");
    EXPECT_EQ(shown(u"DF='ddd dd.MM.yy h:mm t'", day), u"Wed 15.03.23 3:05 PM");
    EXPECT_EQ(shown(u"DLF=DT", day), u"2023-03-15 15:05:07");
    // Created halfway through, the scope affects just the two checks below it. Russian months take
    // the genitive after a day number, "15 марта", and the nominative without one, "март".
    const testing::LanguageScope russian(core::kLanguageRussian);
    EXPECT_EQ(shown(u"ДФ='д ММММ гггг, дддд'", day), u"15 марта 2023, среда");
    EXPECT_EQ(shown(u"ДФ='ММММ гггг чч:мм'", day), u"март 2023 15:05");
}

}  // namespace
}  // namespace tabra
