// Values of the platform's alignments in scripts: read from a header or footer, or named by the
// script, and written to areas, drawings and the other part, each of which stores and reads back
// the position, in English and in Russian.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "core/PlatformEnumerations.h"
#include "support/ScriptRun.h"

namespace {

class PlatformEnumerationsScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { core::register_platform_enumerations(process); }
    std::string run(const std::string& source, int language)
    {
        tabra::testing::LanguageScope scope(language);
        return tabra::test::runScript(process, source);
    }
};

TEST_F(PlatformEnumerationsScriptTest, VerticalPositionsMoveBetweenObjects)
{
    struct Case {
        int language;
        const char* script;
        const char* output;
    };
    const Case cases[] = {
        {core::kLanguageEnglish,
         "d = new SpreadsheetDocument\na = d.Area(\"R2C2:R3C3\")\na.VerticalAlign = d.Header.VerticalAlign\n"
         "print a.VerticalAlign\na.PictureVerticalAlign = d.Footer.VerticalAlign\nprint a.PictureVerticalAlign\n"
         "x = d.Drawings.Add(SpreadsheetDocumentDrawingType.Text)\nx.VerticalAlign = a.VerticalAlign\n"
         "print x.VerticalAlign\nd.Footer.VerticalAlign = x.VerticalAlign\nprint d.Footer.VerticalAlign\n",
         "Bottom\nTop\nBottom\nBottom\n"},
        {core::kLanguageRussian,
         "д = Новый ТабличныйДокумент\nо = д.Область(\"R1C1\")\nо.ВертикальноеПоложение = д.НижнийКолонтитул.ВертикальноеПоложение\n"
         "print о.ВертикальноеПоложение\n",
         "Верх\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.script, c.language), c.output) << c.script;
}

// Scripts name the platform's alignments themselves; every value is stored and read back.
TEST_F(PlatformEnumerationsScriptTest, ScriptsNameTheAlignmentsInEitherLanguage)
{
    const char* const english[] = {"Left", "Center", "Right", "Justify", "Auto"};
    for (const char* value : english)
        EXPECT_EQ(run(std::string("d = new SpreadsheetDocument\na = d.Area(\"R1C1\")\na.HorizontalAlign = HorizontalAlign.") + value +
                          "\nprint a.HorizontalAlign\n",
                      core::kLanguageEnglish),
                  std::string(value) + "\n");
    EXPECT_EQ(run("д = Новый ТабличныйДокумент\nо = д.Область(\"R1C1\")\nо.ГоризонтальноеПоложение = ГоризонтальноеПоложение.ПоШирине\n"
                  "о.ВертикальноеПоложение = ВертикальноеПоложение.Центр\nprint о.ГоризонтальноеПоложение\n"
                  "print о.ВертикальноеПоложение\nprint ориентацияСтраницы.Ландшафт\n",
                  core::kLanguageRussian),
              "ПоШирине\nЦентр\nЛандшафт\n");
}

}  // namespace
