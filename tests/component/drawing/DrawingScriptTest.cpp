// Scripts that add a text drawing through the document's Drawings collection and write and read
// back its writable properties, in English and in Russian; refused values end the script with
// the error the property gives.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "core/Settings.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

// Leaves the new document in d and the text drawing in x. It ends with a line break, so a test can
// append its own lines directly.
constexpr const char* kAddText =
    "d = new SpreadsheetDocument\nx = d.Drawings.Add(SpreadsheetDocumentDrawingType.Text)\n";

class DrawingScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    // Runs the source and returns what it printed; a script error leaves as an exception, which
    // failure turns into text.
    std::string run(const std::string& source, int language = core::kLanguageEnglish)
    {
        // Has to stay a named local: it lives until the return, so the whole script runs in the
        // chosen language.
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }
    // Other exceptions are not caught and fail the test by themselves. A script that ends normally
    // gives a text that contains none of the expected messages, so the search for one fails and
    // prints it.
    std::string failure(const std::string& source)
    {
        try {
            run(source);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
};

TEST_F(DrawingScriptTest, TheIssueScriptRuns)
{
    EXPECT_EQ(run(std::string(kAddText) + "x.Text = \"x\"\nprint x.Text\nprint d.Drawings.Count()\n"), "x\n1\n");
    // The same steps with Russian names. The text of the drawing type is not spelled out here: a
    // second script prints the enumeration value in the same language, and the two outputs must
    // agree.
    EXPECT_EQ(run("д = Новый ТабличныйДокумент\nр = д.Рисунки.Добавить(ТипРисункаТабличногоДокумента.Текст)\n"
                  "р.Текст = \"икс\"\nprint р.Текст\nprint д.Рисунки.Количество()\nprint р.ТипРисунка\n",
                  core::kLanguageRussian),
              "икс\n1\n" + run("print ТипРисункаТабличногоДокумента.Текст\n", core::kLanguageRussian));
}

TEST_F(DrawingScriptTest, WritablePropertiesReadBackWhatWasWritten)
{
    struct Case {
        const char* property;
        // Script source, not the value itself, so strings carry their own quotes.
        const char* value;
        // What the read gives; null: what printing sameAs gives, or the value without it.
        const char* readBack;
        // For writes that read back as something else: undefined written to Pattern reads as
        // WithoutPattern, so that name is printed for comparison.
        const char* sameAs = nullptr;
    };
    // Some reads differ from the write by rule: 12.7 degrees is cut to 12, an empty name gives the
    // address D1, and Parameter prints as empty because the fill type still selects the text.
    const Case cases[] = {
        {"Text", "\"hello\"", "hello"},
        {"Details", "\"abc\"", "abc"},
        {"Details", "undefined", ""},
        {"Print", "false", "false"},
        {"Pattern", "SpreadsheetDocumentPatternType.Pattern3", nullptr},
        {"Pattern", "undefined", nullptr, "SpreadsheetDocumentPatternType.WithoutPattern"},
        {"TextPlacement", "SpreadsheetDocumentTextPlacementType.Wrap", nullptr},
        {"MarkNegatives", "true", "true"},
        {"TextOrientation", "45", "45"},
        {"TextOrientation", "12.7", "12"},
        {"AutoSize", "true", "true"},
        {"Protection", "false", "false"},
        {"HyperLink", "true", "true"},
        {"Name", "\"Logo\"", "Logo"},
        {"Name", "\"\"", "D1"},
        {"LeftBorder", "false", "false"},
        {"TopBorder", "false", "false"},
        {"RightBorder", "true", "true"},
        {"BottomBorder", "false", "false"},
        {"ContainsValue", "true", "true"},
        {"Format", "\"ЧДЦ=2\"", "ЧДЦ=2"},
        {"EditFormat", "\"ДФ=dd.MM.yyyy\"", "ДФ=dd.MM.yyyy"},
        {"Mask", "\"999\"", "999"},
        {"Mask", "undefined", ""},
        {"AutoMarkIncomplete", "true", "true"},
        {"MarkIncomplete", "true", "true"},
        {"Indent", "3", "3"},
        {"FillType", "SpreadsheetDocumentAreaFillType.Template", nullptr},
        {"DetailsParameter", "\"Order\"", "Order"},
        {"Parameter", "\"Total\"", ""},
    };
    for (const Case& c : cases) {
        const std::string script = std::string(kAddText) + "x." + c.property + " = " + c.value + "\nprint x." + c.property + "\n";
        // Three sources in order: readBack, then sameAs, then the value. For Wrap the second
        // script assigns and prints the enumeration value alone, so the expectation follows its
        // printed form.
        const std::string expected = c.readBack ? std::string(c.readBack) + "\n"
                                                : run(std::string("x = ") + (c.sameAs ? c.sameAs : c.value) + "\nprint x\n");
        // Each run creates a new document with a single drawing, so no case sees what an earlier
        // one wrote; the D1 expected for the empty name relies on this.
        EXPECT_EQ(run(script), expected) << script;
    }
}

TEST_F(DrawingScriptTest, RefusedValuesEndTheScriptWithTheirError)
{
    struct Case {
        const char* property;
        const char* value;
        const char* message;
    };
    // Three outcomes are told apart: a wrong type, a right type out of range, and a property that
    // cannot be set at all. Picture belongs to the last group because x is a text drawing.
    const Case cases[] = {
        {"Text", "5", "Invalid property value type"},
        {"AutoSize", "1", "Invalid property value type"},
        {"Indent", "\"3\"", "Invalid property value type"},
        {"TextOrientation", "99999999999", "Invalid property value"},
        {"Indent", "99999999999", "Invalid property value"},
        {"Name", "\"R1C1\"", "Invalid property value"},
        {"Name", "true", "Invalid property value type"},
        {"TopBorder", "\"yes\"", "Invalid property value type"},
        {"Pattern", "SpreadsheetDocumentTextPlacementType.Wrap", "Invalid property value type"},
        {"FillType", "undefined", "Invalid property value type"},
        {"Format", "2", "Invalid property value type"},
        {"BackColor", "\"red\"", "Invalid property value type"},
        {"TextColor", "1", "Invalid property value type"},
        {"PatternColor", "true", "Invalid property value type"},
        {"LineColor", "\"blue\"", "Invalid property value type"},
        {"Line", "\"thin\"", "Invalid property value type"},
        {"Left", "\"10\"", "Invalid property value type"},
        {"DrawingType", "SpreadsheetDocumentDrawingType.Line", "cannot be set"},
        {"Object", "1", "cannot be set"},
        {"Picture", "1", "cannot be set"},
    };
    for (const Case& c : cases) {
        const std::string script = std::string(kAddText) + "x." + c.property + " = " + c.value + "\n";
        const std::string message = failure(script);
        EXPECT_NE(message.find(c.message), std::string::npos) << script << message;
    }
}

// The two names differ only in case and still collide. The first drawing's name then works as a
// member of the collection, and position 0 leads to the same drawing.
TEST_F(DrawingScriptTest, TheNameTakenByAnotherDrawingIsRefused)
{
    const std::string message = failure(std::string(kAddText) + "x.Name = \"Logo\"\n"
                                        "y = d.Drawings.Add(SpreadsheetDocumentDrawingType.Rectangle)\ny.Name = \"logo\"\n");
    EXPECT_NE(message.find("Invalid property value"), std::string::npos) << message;
    EXPECT_EQ(run(std::string(kAddText) + "x.Name = \"Logo\"\nprint d.Drawings.Logo.Name\nprint d.Drawings.Get(0).Name\n"),
              "Logo\nLogo\n");
}

}  // namespace
