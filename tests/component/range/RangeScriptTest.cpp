// Scripts that take areas of a document and read and write the range properties that the
// document and the area format answer, in English and in Russian, and the refusals they meet.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "core/ArgumentErrors.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

// Runs scripts under a chosen language and hands back their output or their error text; text()
// looks up the expected message under the same language, so both sides of a comparison match.
class RangeScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    std::string run(const std::string& source, int language)
    {
        // The scope object lives until the script has ended, also when it ends by an exception,
        // which is the path failure() depends on.
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }
    // Catches ScriptError alone; another kind of exception leaves the function and fails the test.
    // A script that was not refused gives the marker text, which then shows up as a mismatch in
    // the caller.
    std::string failure(const std::string& source, int language)
    {
        try {
            run(source, language);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        return "<no error>";
    }
    std::string text(const char* textId, int language)
    {
        tabra::testing::LanguageScope scope(language);
        return core::utf16_to_utf8(tabra::loadResourceString(textId));
    }
};

struct Case {
    const char* script;
    int language;
    // The whole printed text, with a newline after each print.
    const char* output;
};

TEST_F(RangeScriptTest, AreasByNameAndByNumbers)
{
    // Area takes top, left, bottom and right, counted from 1. A side left out reads back as 0:
    // Area(5, , 7, ) is rows 5 to 7 with Left and Right 0, and Area(, 3, , 5) is columns 3 to 5
    // with Top and Bottom 0. Sizes are kept in steps, so a height of 12.3 reads back as 12.25 and
    // a width of 10.06 as 10.
    const Case cases[] = {
        {"d = new SpreadsheetDocument\na = d.Area(\"R2C2:R3C4\")\nprint a\nprint a.Left\nprint a.Right\nprint a.Top\n"
         "print a.Bottom\n",
         core::kLanguageEnglish, "Spreadsheet document range\n2\n4\n2\n3\n"},
        {"d = new SpreadsheetDocument\nr = d.Area(5, , 7, )\nprint r.Top\nprint r.Bottom\nprint r.Left\nprint r.Right\n"
         "c = d.Area(, 3, , 5)\nprint c.Left\nprint c.Right\nprint c.Top\nprint c.Bottom\n",
         core::kLanguageEnglish, "5\n7\n0\n0\n3\n5\n0\n0\n"},
        {"d = new SpreadsheetDocument\na = d.Area(\"R2C2:R3C3\")\na.RowHeight = 12.3\nprint a.RowHeight\n"
         "a.ColumnWidth = 10.06\nprint a.ColumnWidth\na.Clear()\n",
         core::kLanguageEnglish, "12.25\n10\n"},
        {"д = Новый ТабличныйДокумент\nо = д.Область(\"R2C2:R3C3\")\nprint о.Лево\nprint о.Низ\nо.ШиринаКолонки = 4\n"
         "print о.ШиринаКолонки\nо.Очистить(Ложь, Ложь, Истина)\n",
         core::kLanguageRussian, "2\n3\n4\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

TEST_F(RangeScriptTest, TheExampleOfNamedMergedAndGroupedAreas)
{
    // Area names are found regardless of case: the area named "Header" also answers to "header".
    // Grouping is done on Area(5, , 7, ), which spans whole rows and so reports the type Rows.
    const Case cases[] = {
        {"d = new SpreadsheetDocument\na = d.Area(\"R2C2:R3C3\")\na.Text = \"Total\"\na.Merge()\na.Name = \"Header\"\n"
         "print d.Area(\"Header\").Text\nprint d.Area(\"header\").Left\nr = d.Area(5, , 7, )\nr.Group(\"G\")\nprint r.AreaType\n",
         core::kLanguageEnglish, "Total\n2\nRows\n"},
        {"д = Новый ТабличныйДокумент\nо = д.Область(\"R2C2:R3C3\")\nо.Текст = \"Итого\"\nо.Объединить()\nо.Имя = \"Шапка\"\n"
         "print д.Область(\"Шапка\").Текст\nс = д.Область(5, , 7, )\nс.Сгруппировать(\"Г\")\n",
         core::kLanguageRussian, "Итого\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

TEST_F(RangeScriptTest, WritablePropertiesReadBackWhatWasWritten)
{
    struct Row {
        const char* area;
        const char* property;
        const char* value;
        const char* read;
    };
    // What is read back may differ from what was written: an orientation of 45.7 loses its
    // fraction, and sizes snap to their steps. MarkNegatives takes the number 7 without an error
    // but reads back false, so a number does not count as true there. The page and row height
    // properties are tried on a whole row, the column width on a whole column.
    const Row rows[] = {
        {"R2C2:R3C3", "TextPlacement", "SpreadsheetDocumentTextPlacementType.Wrap", "Wrap"},
        {"R2C2:R3C3", "Indent", "2", "2"},
        {"R2C2:R3C3", "AutoIndent", "3", "3"},
        {"R2C2:R3C3", "TextOrientation", "45", "45"},
        {"R2C2:R3C3", "TextOrientation", "45.7", "45"},
        {"R2C2:R3C3", "Format", "\"ND=5\"", "ND=5"},
        {"R2C2:R3C3", "EditFormat", "\"ND=3\"", "ND=3"},
        {"R2C2:R3C3", "DetailsParameter", "\"Ref\"", "Ref"},
        {"R2C2:R3C3", "MarkNegatives", "true", "true"},
        {"R2C2:R3C3", "Protection", "false", "false"},
        {"R2C2:R3C3", "Hyperlink", "true", "true"},
        {"R2C2:R3C3", "MarkIncomplete", "true", "true"},
        {"R2C2:R3C3", "MarkNegatives", "7", "false"},
        {"R2C2:R3C3", "Name", "\"Block\"", "Block"},
        {"R2C2:R3C3", "FillType", "SpreadsheetDocumentAreaFillType.Parameter", "Parameter"},
        {"R4", "PageTop", "true", "true"},
        {"R4", "StayWithNext", "true", "true"},
        {"R4", "RowHeight", "12.3", "12.25"},
        {"C2", "ColumnWidth", "10.06", "10"},
    };
    for (const Row& r : rows) {
        // Each row gets a document of its own, so no property can see what an earlier row has set.
        // The row with Indent, for example, assigns 2 to a.Indent and then prints a.Indent.
        const std::string script = std::string("d = new SpreadsheetDocument\na = d.Area(\"") + r.area + "\")\na." +
                                   r.property + " = " + r.value + "\nprint a." + r.property + "\n";
        EXPECT_EQ(run(script, core::kLanguageEnglish), std::string(r.read) + "\n") << script;
    }
}

TEST_F(RangeScriptTest, ValuesOfTheWrongTypeAreRefused)
{
    // Enumeration properties refuse a boolean, a plain number and undefined alike. AutoRowHeight
    // refuses the number 1, whereas MarkNegatives in the test above accepts 7.
    const char* refused[] = {
        "a.Indent = \"x\"", "a.FillType = undefined", "a.FillType = true", "a.TextPlacement = 2",
        "a.Format = 5",       "a.RowHeight = \"tall\"", "a.AutoRowHeight = 1",
    };
    std::string mismatch;
    // The expected text is taken from the error itself, raised and caught here, so the test
    // follows the message wherever its wording comes from.
    try {
        core::property_type_mismatch();
    } catch (const core::Exception& e) {
        mismatch = core::utf16_to_utf8(e.message());
    }
    // An empty text would be found at position 0 of every message, and the checks below would pass
    // without proving anything.
    ASSERT_FALSE(mismatch.empty());
    for (const char* line : refused) {
        const std::string script = std::string("d = new SpreadsheetDocument\na = d.Area(\"R2C2\")\n") + line + "\n";
        EXPECT_NE(failure(script, core::kLanguageEnglish).find(mismatch), std::string::npos) << line;
    }
    // For Indent, undefined is no type error but a reset: the 1 set before it reads back as 0.
    EXPECT_EQ(run("d = new SpreadsheetDocument\na = d.Area(\"R2C2\")\na.Indent = 1\na.Indent = undefined\n"
                  "print a.Indent\n",
                  core::kLanguageEnglish),
              "0\n");
}

TEST_F(RangeScriptTest, MethodArgumentsOfTheWrongTypeAreRefusedWithTheirIndex)
{
    struct Call {
        const char* area;
        const char* call;
        // The position of the refused argument, counted from 0: in Clear(true, "x") the first
        // argument is fine and the string stands at 1.
        int index;
    };
    const Call calls[] = {
        {"R1C1:R2C2", "Clear(true, \"x\")", 1},
        {"R1C1:R2C2", "Clear(1)", 0},
        {"R1C1:R2C2", "Clear(true, false, \"borders\")", 2},
        {"R3", "Group(5)", 0},
        {"R3", "Group(\"G\", true)", 1},
        {"R1C1", "SetControl(\"button\")", 0},
        {"R1C1", "Outline(\"thin\")", 0},
    };
    for (const Call& c : calls) {
        std::string expected;
        try {
            // The same error is raised here with the expected index, so a refusal that reports
            // another argument does not contain this text.
            core::parameter_type_mismatch(c.index);
        } catch (const core::Exception& e) {
            expected = core::utf16_to_utf8(e.message());
        }
        const std::string script =
            std::string("d = new SpreadsheetDocument\na = d.Area(\"") + c.area + "\")\na." + c.call + "\n";
        EXPECT_NE(failure(script, core::kLanguageEnglish).find(expected), std::string::npos) << c.call;
    }
}

TEST_F(RangeScriptTest, Refusals)
{
    // This Case hides the one declared for the whole file. It names a refusal by its resource id
    // and by the detail that follows the resource text.
    struct Case {
        const char* script;
        int language;
        const char* textId;
        const char* detail;
    };
    // A single cell cannot be grouped and a rectangle cannot be ungrouped; both get the same
    // refusal. An unknown area name is repeated after the message, as in ": Nowhere".
    const Case cases[] = {
        {"d = new SpreadsheetDocument\nd.Area(\"Nowhere\")\n", core::kLanguageEnglish, "IDS_DISP_E_SECTION_NOT_FOUND",
         ": Nowhere"},
        {"d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\na.Group(\"G\")\n", core::kLanguageEnglish,
         "IDS_DISP_E_NOTSUILABLE_AREA", ""},
        {"д = Новый ТабличныйДокумент\nо = д.Область(\"R1C1:R2C2\")\nо.Разгруппировать()\n", core::kLanguageRussian,
         "IDS_DISP_E_NOTSUILABLE_AREA", ""},
    };
    for (const Case& c : cases) {
        const std::string message = failure(c.script, c.language);
        const std::string expected = text(c.textId, c.language) + c.detail;
        // A search and not a comparison, because the script error may put more around the message.
        EXPECT_NE(message.find(expected), std::string::npos) << message << " / " << expected;
    }
    // A bad fourth side is refused with its index before any side is drawn; no side draws nothing.
    std::string fourth;
    try {
        // The three sides left out in the call below still take up positions 0 to 2, so the string
        // arrives at index 3.
        core::parameter_type_mismatch(3);
    } catch (const core::Exception& e) {
        fourth = core::utf16_to_utf8(e.message());
    }
    EXPECT_NE(failure("d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\na.Outline(, , , \"thin\")\n", core::kLanguageEnglish)
                  .find(fourth),
              std::string::npos);
    // Printing Left afterwards shows that the script went on past the call without sides.
    EXPECT_EQ(run("d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\na.Outline()\nprint a.Left\n", core::kLanguageEnglish), "1\n");
}

}  // namespace
