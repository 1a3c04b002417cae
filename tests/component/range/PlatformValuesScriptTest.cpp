// Scripts hand the colour, line and font values that one object reads to another: areas, drawings
// and the page header take them, in English and in Russian, and refuse values of another kind.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "component/support/PlatformValues.h"
#include "core/ArgumentErrors.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

// Runs short scripts that assign property values from one object to another and checks that
// matching kinds are accepted and others refused. run() executes a script in the given language
// and returns what it printed, while failure() returns the text of the script error.
// typeMismatch() obtains the expected message by raising the platform's property error, so the
// tests hold no copy of its wording.
class PlatformValuesScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    // The value classes are registered in the same process that run() hands to runScript.
    void registerServices() override { tabra::test::registerValueClasses(process); }
    std::string run(const std::string& source, int language)
    {
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }
    std::string failure(const std::string& source, int language)
    {
        try {
            run(source, language);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
    static std::string typeMismatch()
    {
        try {
            core::property_type_mismatch();
        } catch (const core::Exception& e) {
            return core::utf16_to_utf8(e.message());
        }
        return "";
    }
};

TEST_F(PlatformValuesScriptTest, ValuesReadFromOneObjectAreTakenByAnother)
{
    struct Case {
        int language;
        const char* script;
    };
    // Each script prints "done" as its last statement, so the output matches only when every
    // assignment before it went through. The English one also gives a drawing's line to a cell
    // border, a direction that is accepted although the reverse is refused below.
    const Case cases[] = {
        {core::kLanguageEnglish,
         "d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\nl = a.LeftBorder\na.Outline(l, l, l, l)\n"
         "b = d.Area(\"R2C2:R3C3\")\nb.TextColor = a.BackColor\nb.TopBorder = a.BottomBorder\nb.Font = a.Font\n"
         "d.Header.Font = b.Font\nx = d.Drawings.Add(SpreadsheetDocumentDrawingType.Rectangle)\n"
         "x.LineColor = x.BackColor\nx.Line = x.Line\nb.LeftBorder = x.Line\nprint \"done\"\n"},
        {core::kLanguageRussian,
         "д = Новый ТабличныйДокумент\nо = д.Область(\"R1C1\")\nо.ЦветФона = о.ЦветТекста\nо.ГраницаСлева = о.ГраницаСправа\n"
         "о.Шрифт = о.Шрифт\nр = д.Рисунки.Добавить(ТипРисункаТабличногоДокумента.Прямоугольник)\n"
         "р.ЦветФона = о.ЦветФона\nр.Линия = р.Линия\nprint \"done\"\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), "done\n") << c.script;
}

TEST_F(PlatformValuesScriptTest, ValuesOfAnotherKindAreRefused)
{
    const char* const assignments[] = {
        "a.Font = a.BackColor", "a.BackColor = a.LeftBorder", "a.LeftBorder = a.Font", "a.TextColor = 5",
        "x.Line = a.LeftBorder",  // a cell border is no drawing line
        "x.BackColor = x.Line",   "d.Header.Font = a.TextColor",
    };
    const std::string expected = typeMismatch();
    // Searching for an empty string succeeds in any text, so with an empty message the loop would
    // pass without checking anything.
    ASSERT_FALSE(expected.empty());
    for (const char* assignment : assignments) {
        // Each assignment gets a script and document of its own, because the first error ends a
        // script and would hide the rest.
        const std::string script = std::string("d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\n"
                                               "x = d.Drawings.Add(SpreadsheetDocumentDrawingType.Rectangle)\n") +
                                   assignment + "\n";
        // The message is searched for rather than compared, which leaves room for other text
        // around it in the script error.
        EXPECT_NE(failure(script, core::kLanguageEnglish).find(expected), std::string::npos) << assignment;
    }
}

}  // namespace
