// Scripts that make spreadsheet documents, run by the host's script runner in a process with the
// component registered, in English and in Russian.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "core/PrintSettings.h"
#include "core/ResourceBundle.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

class SpreadsheetDocumentScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    // Documents keep their page setup in the platform's print settings.
    void registerServices() override { core::register_print_settings(process); }

    // Gives back what the script printed. The language shapes the output too: the same PDF file
    // type prints as "PDF document" in English and "Документ PDF" in Russian.
    std::string run(const std::string& source, int language)
    {
        // A named local, so the language stays in force until the script has ended and is left
        // again even when the script throws.
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }

    // The message of the script error the run raises, with its line.
    std::string failure(const std::string& source, int language, int& line)
    {
        try {
            // The output is dropped, since only the error matters. Without an error line keeps the
            // caller's value and the fixed text is returned; exceptions of other types pass
            // through to the test.
            run(source, language);
        } catch (const host::script::ScriptError& e) {
            line = e.line();
            return e.what();
        }
        return "<no error>";
    }
};

TEST_F(SpreadsheetDocumentScriptTest, MakesADocumentAndReadsItsHeight)
{
    struct Case {
        const char* script;
        int language;
        const char* output;
    };
    const Case cases[] = {
        {"d = new SpreadsheetDocument\nprint d.TableHeight\nprint SpreadsheetDocumentFileType.PDF\n",
         core::kLanguageEnglish, "0\nPDF document\n"},
        {"д = Новый ТабличныйДокумент\nprint д.ВысотаТаблицы\nprint ТипФайлаТабличногоДокумента.PDF\n",
         core::kLanguageRussian, "0\nДокумент PDF\n"},
        {"d = new spreadsheetdocument()\nprint d.tableheight\nprint d.Template\nprint d.LanguageCode\nprint d\n",
         core::kLanguageEnglish, "0\nfalse\n\nSpreadsheet document\n"},
        {"д = Новый ТабличныйДокумент\nprint д.Макет\nprint д\n", core::kLanguageRussian, "false\nТабличный документ\n"},
    };
    // Each print ends its own line, so the empty LanguageCode in the third case appears as an
    // empty line between "false" and the document's name. That case also shows that type and
    // property names are found in lower case.
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

TEST_F(SpreadsheetDocumentScriptTest, SetsAndReadsPropertiesInBothLanguages)
{
    struct Case {
        const char* script;
        int language;
        const char* output;
    };
    const Case cases[] = {
        {"d = new SpreadsheetDocument\nd.LeftMargin = 12.5\nprint d.LeftMargin\nd.ShowGrid = false\nprint d.ShowGrid\n"
         "d.PrintParametersName = \"Invoice\"\nprint d.PrintParametersKey\nd.Copies = 0\nprint d.Copies\n",
         core::kLanguageEnglish, "12.5\nfalse\nInvoice\n1\n"},
        {"д = Новый ТабличныйДокумент\nд.ПолеСлева = 12.5\nprint д.ПолеСлева\nд.ОтображатьСетку = false\n"
         "print д.ОтображатьСетку\nд.ИмяПараметровПечати = \"Счёт\"\nprint д.КлючПараметровПечати\n"
         "д.РазмерСтраницы = \"A5\"\nprint д.ШиринаСтраницы\n",
         core::kLanguageRussian, "12.5\nfalse\nСчёт\n148\n"},
    };
    // Some values are read back differently from how they were set: PrintParametersName is read
    // through PrintParametersKey, Copies set to 0 reads 1, and PageSize "A5" gives a PageWidth of
    // 148.
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

TEST_F(SpreadsheetDocumentScriptTest, AValueOfAnotherTypeIsRefusedOnItsLine)
{
    int line = 0;
    const std::string message = failure("d = new SpreadsheetDocument\nd.ShowGrid = true\nd.ShowGrid = 1\n", core::kLanguageEnglish, line);
    EXPECT_EQ(line, 3);
    // The expected text comes from the resources, so rewording it there needs no change here.
    // Searching within the message allows other text around it.
    EXPECT_NE(message.find(core::utf16_to_utf8(core::load_wstring("velkor", "IDS_PROPERTY_TYPE_MISMATCH"))), std::string::npos)
        << message;
}

TEST_F(SpreadsheetDocumentScriptTest, TheConstructorTakesNoArguments)
{
    int line = 0;
    // One argument is enough to be refused, in agreement with hasCtor(1) being false for the type
    // object.
    const std::string message = failure("d = new SpreadsheetDocument(1)\n", core::kLanguageEnglish, line);
    EXPECT_EQ(line, 1);
    EXPECT_NE(message.find("no constructor with 1 arguments"), std::string::npos) << message;
}

}  // namespace
