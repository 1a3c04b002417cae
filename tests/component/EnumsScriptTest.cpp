// Scripts that use the enumerations, run by the host's script runner in a process with the
// component registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "component/ComponentProcess.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

// Each run sets the interface language first, so one script can be checked under different
// languages.
class EnumsScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    std::string run(const std::string& source, int language)
    {
        // Lives until the script has finished, and restores the earlier language even when the
        // script throws, as the unknown value test makes it do.
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }
};

TEST_F(EnumsScriptTest, PrintsValuesByTheirPresentation)
{
    struct Case {
        const char* script;
        int language;
        const char* output;
    };
    // The language of the output follows the interface, not the script: ТочностьПечати.Точная
    // prints Accurate under English. Names are found in any letter case, and PDF_A_3 is shown by
    // its bare name.
    const Case cases[] = {
        {"print SpreadsheetDocumentFileType.PDF\n", core::kLanguageEnglish, "PDF document\n"},
        {"print ТипФайлаТабличногоДокумента.PDF\n", core::kLanguageRussian, "Документ PDF\n"},
        {"print spreadsheetdocumentfiletype.pdf\n", core::kLanguageEnglish, "PDF document\n"},
        {"print SpreadsheetDocumentFileType.PDF_A_3\n", core::kLanguageEnglish, "PDF_A_3\n"},
        {"print ТипУзораТабличногоДокумента.БезУзора\n", core::kLanguageRussian, "Без узора\n"},
        {"x = SpreadsheetDocumentCellLineType.Double\nprint x\n", core::kLanguageEnglish, "Double\n"},
        {"print ТочностьПечати.Точная\nprint PrintAccuracy.AUTO\n", core::kLanguageEnglish, "Accurate\nAuto\n"},
        {"print PDFSignatureType.Certifying\n", core::kLanguageEnglish, "Certifying\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

TEST_F(EnumsScriptTest, WalksAnEnumerationWithForEach)
{
    std::string out =
        run("for each v in SpreadsheetDocumentSelectionShowModeType\nprint v\nend\n", core::kLanguageEnglish);
    // The order is checked too, as the loop must give the values in the enumeration's own order.
    EXPECT_EQ(out, "When active\nAlways\n");
    std::string types = run("for each t in ТипФайлаТабличногоДокумента\nprint t\nend\n", core::kLanguageEnglish);
    // Each print ends with one newline, so the count of newlines is the count of values walked.
    EXPECT_EQ(std::count(types.begin(), types.end(), '\n'), 18);
    EXPECT_EQ(types.substr(0, types.find('\n')), "Spreadsheet document (TBR)");
}

TEST_F(EnumsScriptTest, AnUnknownValueIsAnError)
{
    try {
        run("print SpreadsheetDocumentFileType.PNG\n", core::kLanguageEnglish);
        // Reached only if the script ran through without throwing.
        ADD_FAILURE() << "no error";
    } catch (const host::script::ScriptError& e) {
        // Lines are counted from 1, and the faulty name stands on the script's only line.
        EXPECT_EQ(e.line(), 1);
        EXPECT_NE(std::string(e.what()).find("no property PNG"), std::string::npos) << e.what();
    }
}

}  // namespace
