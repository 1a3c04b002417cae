// The CSS writer's table page of the fixture document as independent readers see it: html5lib
// reads its spans, classes and texts, Chromium shows the yellow cell and the picture drawing, and
// LibreOffice reads the texts and the merged range back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CssPageFixture.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CssPageInteropTest : public test::CssPageTest {};

TEST_F(CssPageInteropTest, Html5libReadsTheSpansClassesAndTextsOfEachColumnSetsTable)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    makeCssFixture();
    const std::string page = writeType(DocumentFileType::HTML4, "page.html");
    const std::string html = readFile(page);
    EXPECT_THAT(html, HasSubstr("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    EXPECT_THAT(html, HasSubstr("a&lt;b&nbsp;&amp;&nbsp;c"));
    const std::string tree = pageProbe(page);
    EXPECT_THAT(tree, HasSubstr("\"errors\": 0"));
    EXPECT_THAT(tree, HasSubstr("{\"class\": \"R0C0\", \"colspan\": \"3\", \"rowspan\": \"2\", \"text\": \"merged\"}"));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"a<b & c\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"R&D\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"noted\""));
    // The rows of the second column set are a table of their own.
    EXPECT_THAT(tree, HasSubstr("[{\"class\": \"R0C0\", \"colspan\": \"3\", \"text\": \"second set\"}, {\"class\": \"R0C0\", \"colspan\": \"2\", \"text\": \"last\"}]"));
    // The cell picture and the picture drawing are image files beside the page.
    EXPECT_THAT(tree, HasSubstr("\"images\": [\"page_files/image"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/page_files/image000.png"));
    EXPECT_THAT(tree, HasSubstr("\"hostile\": {\"entities\": 0, \"events\": [], \"external\": [], \"foreign\": 0, \"scripts\": 0}"));
}

TEST_F(CssPageInteropTest, ChromiumShowsTheYellowCellAndThePictureDrawing)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeCssFixture();
    const std::string page = writeType(DocumentFileType::HTML4, "page.html");
    const std::string shot = folder + "/shot.png";
    const std::string chromium = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" + folder + "/profile' ";
    ASSERT_EQ(test::runCommand(chromium + "--window-size=800,400 --screenshot='" + shot + "' 'file://" + page + "' 2>&1").status, 0);
    const auto count = [&](const std::string& test) {
        const std::string out = test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + shot +
                                                    "').convert('RGB'); print(sum(1 for p in i.getdata() if " + test + "))\"");
        return std::stoi(out.empty() ? "0" : out);
    };
    EXPECT_GT(count("p[0] > 240 and p[1] > 240 and p[2] < 30"), 50) << "no yellow cell";
    EXPECT_GT(count("p[0] < 30 and p[1] < 30 and p[2] > 220"), 200) << "no blue picture drawing";
    EXPECT_GT(count("p[0] > 220 and p[1] < 30 and p[2] < 30"), 50) << "no red cell picture";
}

TEST_F(CssPageInteropTest, LibreOfficeReadsTheTextsAndTheMergedRange)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL");
    makeCssFixture();
    const std::string page = writeType(DocumentFileType::HTML4, "page.html");
    const test::CommandResult converted = test::runCommand(
        "cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
        "/lo --headless --infilter='HTML (StarCalc)' --convert-to xlsx --outdir '" + folder + "' '" + page + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string sheet = probe("legacy_page_xlsx_probe.py", folder + "/page.xlsx");
    // LibreOffice lays the two tables (one per column set) over one grid of both tables' column
    // edges, so the merged cell covers more of its columns; it still starts at A1 and ends in
    // row 2.
    EXPECT_THAT(sheet, ::testing::ContainsRegex("\"merged\": \\[\"A1:[A-Z]2\""));
    EXPECT_THAT(sheet, HasSubstr("\"A1\": \"merged\""));
    EXPECT_THAT(sheet, HasSubstr("\"A3\": \"R&D\""));
    EXPECT_THAT(sheet, HasSubstr("a<b & c"));
    EXPECT_THAT(sheet, HasSubstr("\"second set\""));
    EXPECT_THAT(sheet, Not(HasSubstr("&amp;")));
}

}  // namespace
}  // namespace tabra
