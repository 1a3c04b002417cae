// PageCount of SpreadsheetDocument run as a script: an empty document has no pages, and a
// document of plain rows has as many pages as its rows fill, growing with them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "component/ComponentProcess.h"
#include "services/PlatformServices.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

class PageCountScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        char pattern[] = "/tmp/tabra-pages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }
    // The page count of a document read from a text of the given number of rows.
    long pagesOfRows(int rows, int language = core::kLanguageEnglish)
    {
        const std::string file = folder_ + "/rows-" + std::to_string(rows) + ".txt";
        std::ofstream out(file, std::ios::binary);
        for (int row = 0; row < rows; ++row) out << "row " << row << "\tvalue\r\n";
        out.close();
        tabra::testing::LanguageScope scope(language);
        const std::string script = language == core::kLanguageEnglish
                                       ? "d = new SpreadsheetDocument\nd.Read(\"" + file + "\", , \"TXT\")\nprint d.PageCount()\n"
                                       : "д = Новый ТабличныйДокумент\nд.Прочитать(\"" + file +
                                             "\", , \"TXT\")\nprint д.КоличествоСтраниц()\n";
        return std::stol(tabra::test::runScript(process, script));
    }

    std::string folder_;
};

TEST_F(PageCountScriptTest, AnEmptyDocumentHasNoPages)
{
    EXPECT_EQ(tabra::test::runScript(process, "d = new SpreadsheetDocument\nprint d.PageCount()\n"), "0\n");
}

TEST_F(PageCountScriptTest, PagesGrowWithTheRowsTheyHold)
{
    const long one = pagesOfRows(1);
    EXPECT_EQ(one, 1);
    const long some = pagesOfRows(1000, core::kLanguageRussian);
    EXPECT_GT(some, 1);
    // Ten times the rows fill ten times the pages, give or take the last one.
    const long many = pagesOfRows(10000);
    EXPECT_GE(many, 10 * some - 10);
    EXPECT_LE(many, 10 * some + 10);
}

}  // namespace
