// The legacy page of the fixture document as independent readers see it: html5lib and Chromium
// parse it into the same tree, tidy finds no errors, the picture beside it is a PNG of the
// picture's size, Chromium shows the yellow cell, and LibreOffice reads the texts and the merged
// range back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LegacyPageFixture.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Each test writes the fixture document as a legacy page and hands the files to a program that
// shares no code with the exporter. A test first names the tools it needs, then calls makeFixture
// and writePage, and only then starts the reader on the path that writePage returns. Files the
// readers make go into the test's folder, which TearDown removes. Expected texts come in two
// forms: escaped when the raw page is searched, plain when a reader has parsed it.
class LegacyPageInteropTest : public test::LegacyPageTest {};

TEST_F(LegacyPageInteropTest, Html5libSeesSpansEscapedTextsAWidthRowAndNoScript)
{
    // PIL is needed although no picture is examined here, because makeFixture has PIL build the
    // BMP. The requirement therefore stands before makeFixture.
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    makeFixture();
    const std::string page = writePage();
    const std::string html = readFile(page);
    EXPECT_THAT(html, HasSubstr("a&lt;b<BR>c"));
    EXPECT_THAT(html, HasSubstr("R&amp;D"));
    EXPECT_THAT(html, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // The quotes inside the face name must come out as &quot;. A bare quote would end the FACE
    // value, and onmouseover would become an attribute of its own.
    EXPECT_THAT(html, HasSubstr("FACE=\"x&quot; onmouseover=&quot;y\""));
    EXPECT_THAT(html, HasSubstr("<IMG SRC = \"page_files/image000.png\""));

    const std::string tree = probe("legacy_page_probe.py", page);
    // Rows 0 to 1 and columns 0 to 2 are merged, hence a rowspan of 2 and a colspan of 3.
    EXPECT_THAT(tree, HasSubstr("{\"colspan\": \"3\", \"rowspan\": \"2\", \"text\": \"merged\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"a<b\\nc\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"R&D\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"<script>alert(1)</script>\""));
    // The drawing covers columns 1 to 2 and rows 4 to 5, so its cell spans 2 by 2 and holds the
    // picture with no cell text.
    EXPECT_THAT(tree, HasSubstr("{\"colspan\": \"2\", \"rowspan\": \"2\", \"text\": \"\\n\", \"images\": [\"page_files/image000.png\"]}"));
    // The first table has no width row (its first row is the merged cell and D1); the second, for
    // the rows of the other column set, starts with one of its two columns.
    EXPECT_THAT(tree, HasSubstr("\"tables\": [[null, null], [\"0\", \"0\"]]"));
    EXPECT_THAT(tree, HasSubstr("\"scripts\": 0, \"events\": []"));
}

TEST_F(LegacyPageInteropTest, TidyFindsNoErrors)
{
    TABRA_REQUIRE_ORACLE("tidy");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeFixture();
    const std::string page = writePage();
    // Exit status 1 is for warnings, 2 for errors.
    const test::CommandResult result = test::runCommand("tidy -q -e '" + page + "' 2>&1");
    EXPECT_LE(result.status, 1) << result.out;
}

TEST_F(LegacyPageInteropTest, TheBmpPictureIsSavedAsAPngOfItsSize)
{
    TABRA_REQUIRE_ORACLE("file");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeFixture();
    writePage();
    const std::string picture = folder + "/page_files/image000.png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    const std::string size = std::to_string(test::kPictureWidth) + " x " + std::to_string(test::kPictureHeight);
    EXPECT_THAT(test::commandOutput("file -b '" + picture + "'"), HasSubstr("PNG image data, " + size));
    // The source was made as RGB, but the pixel is expected with a fourth value of 255, so the
    // saved PNG has an opaque alpha channel.
    EXPECT_EQ(test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + picture +
                                  "'); print(i.format, i.size[0], 'x', i.size[1], i.getpixel((0, 0)))\""),
              "PNG " + size + " (0, 0, 255, 255)\n");
}

TEST_F(LegacyPageInteropTest, ChromiumParsesTheSameTreeAndShowsTheYellowCell)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    makeFixture();
    const std::string page = writePage();
    const std::string chromium = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" + folder + "/profile' ";
    // Standard error is not joined to the output here, since the output is itself the page that
    // gets parsed next.
    const test::CommandResult dom = test::runCommand(chromium + "--dump-dom 'file://" + page + "'");
    ASSERT_EQ(dom.status, 0);
    const std::string dumped = folder + "/dumped.html";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the probe reads it.
    std::ofstream(dumped, std::ios::binary) << dom.out;
    const std::string tree = probe("legacy_page_probe.py", dumped);
    EXPECT_THAT(tree, HasSubstr("{\"colspan\": \"3\", \"rowspan\": \"2\", \"text\": \"merged\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"a<b\\nc\""));
    EXPECT_THAT(tree, HasSubstr("\"text\": \"R&D\""));
    EXPECT_THAT(tree, HasSubstr("\"scripts\": 0, \"events\": []"));

    const std::string shot = folder + "/shot.png";
    ASSERT_EQ(test::runCommand(chromium + "--window-size=600,400 --screenshot='" + shot + "' 'file://" + page + "'").status, 0);
    const std::string yellow = test::commandOutput(
        "/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + shot +
        "').convert('RGB'); print(sum(1 for p in i.getdata() if p[0] > 240 and p[1] > 240 and p[2] < 30))\"");
    // std::stoi throws on an empty string, so missing output counts as 0 and fails the check with
    // its message.
    EXPECT_GT(std::stoi(yellow.empty() ? "0" : yellow), 50) << "no yellow cell on the screenshot";
}

TEST_F(LegacyPageInteropTest, LibreOfficeReadsTheTextsAndTheMergedRange)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL");
    makeFixture();
    const std::string page = writePage("page.html");
    // A profile inside the folder keeps the run apart from a user's own LibreOffice, and the named
    // import filter loads the page as a spreadsheet instead of a text document.
    const test::CommandResult converted = test::runCommand(
        "cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
        "/lo --headless --infilter='HTML (StarCalc)' --convert-to xlsx --outdir '" + folder + "' '" + page + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string sheet = probe("legacy_page_xlsx_probe.py", folder + "/page.xlsx");
    EXPECT_THAT(sheet, HasSubstr("\"merged\": [\"A1:C2\""));
    EXPECT_THAT(sheet, HasSubstr("\"A1\": \"merged\""));
    EXPECT_THAT(sheet, HasSubstr("\"A3\": \"R&D\""));
    EXPECT_THAT(sheet, HasSubstr("a<b"));
    // An ampersand escaped twice by the page would still read as &amp; after the import.
    EXPECT_THAT(sheet, Not(HasSubstr("&amp;")));
}

}  // namespace
}  // namespace tabra
