// The HTML 5 page: the table layout in every mode (the printing form without its rows of no
// height), rotated texts in a DIV closed after the text
// with the turn computed from the orientation, drawings after the table, picture numbers carried
// from one writer to the next, and a hostile SVG picture that leaves nothing active in the page.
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

class Html5PageTest : public test::CssPageTest {
protected:
    static size_t count(const std::string& text, const std::string& piece)
    {
        size_t found = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++found;
        return found;
    }
    core::ComPtr<IHtml5Exporter> html5Writer()
    {
        core::ComPtr<IHtml5Exporter> made;
        EXPECT_EQ(Html5Exporter::creator(nullptr, IHtml5Exporter::iid, made.putVoid()), S_OK);
        return made;
    }
};

TEST_F(Html5PageTest, RotatedTextsAreTurnedByTheirOrientationInADivClosedAfterTheText)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    makeCssFixture();
    const std::string page = writeType(DocumentFileType::HTML5, "page.html");
    const std::string html = readFile(page);
    EXPECT_THAT(html, HasSubstr("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 5.0 Transitional//EN\">"));
    EXPECT_THAT(html, HasSubstr("transform: rotate(-90deg)"));
    EXPECT_THAT(html, HasSubstr("transform: rotate(45deg)"));
    EXPECT_THAT(html, Not(HasSubstr("--")));
    const std::string tree = pageProbe(page);
    EXPECT_THAT(tree, HasSubstr("\"errors\": 0"));
    EXPECT_THAT(tree, HasSubstr("{\"margin\": \"margin: 0 -36px\", \"text\": \"up\", \"transform\": \"transform: rotate(-90deg)\"}"));
    EXPECT_THAT(tree, HasSubstr("{\"margin\": \"margin: 0 -18px\", \"text\": \"slant\", \"transform\": \"transform: rotate(45deg)\"}"));
    EXPECT_THAT(tree, HasSubstr("{\"class\": \"R0C0\", \"colspan\": \"3\", \"rowspan\": \"2\", \"text\": \"merged\"}"));
    // The drawings follow the table as inline SVG; only the cell picture is an image file.
    EXPECT_EQ(count(html, "<svg"), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder + "/page_files/image000.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/page_files/image001.png"));
}

TEST_F(Html5PageTest, EveryModeWritesTheTableLayout)
{
    setCell(0, 0, u"x");
    const ExportLayout layout = screenLayout();
    std::string pages[3];
    for (uint8_t mode = 0; mode < 3; ++mode) {
        const core::ComPtr<core::IFile> stream = core::create_memory_stream();
        const core::ComPtr<IHtml5Exporter> writer = html5Writer();
        writer->setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
        writer->setMode(mode);
        ASSERT_TRUE(writer->writeDocument(nullptr));
        pages[mode] = streamText(*stream);
    }
    EXPECT_THAT(pages[0], HasSubstr("<TABLE"));
    EXPECT_EQ(pages[1], pages[0]);
    EXPECT_EQ(pages[2], pages[0]);
}

TEST_F(Html5PageTest, ThePrintingFormLeavesOutRowsOfNoHeight)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    setCell(0, 0, u"first");
    setCell(1, 0, u"hidden");
    setCell(2, 0, u"last");
    CellFormat hidden;
    hidden.setProperty(kPropHidden, 1);
    document->setRowFormat(1, hidden);
    const ExportLayout layout = screenLayout();
    const auto rowTexts = [&](uint8_t mode) {
        const std::string path = folder + "/mode" + std::to_string(mode) + ".html";
        const core::ComPtr<IHtml5Exporter> writer = html5Writer();
        writer->setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
        writer->setMode(mode);
        EXPECT_TRUE(writer->writeDocument(nullptr));
        return test::commandOutput(
            "/usr/bin/python3 -c \"import html5lib, sys; t = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', "
            "namespaceHTMLElements=False); print([''.join(r.itertext()).strip() for r in t.iter('tr')])\" '" + path + "'");
    };
    // A hidden row has no height: the printing form leaves it out with its cells; the table page
    // keeps every row.
    EXPECT_EQ(rowTexts(1), "['first', 'last']\n");
    EXPECT_EQ(rowTexts(0), "['first', 'hidden', 'last']\n");
}

TEST_F(Html5PageTest, TwoWritersChainedByTheImageCounterNumberTheirPicturesOn)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The first sheet has a red and a green cell picture, the second a blue one; both pages share
    // one images folder.
    const auto pictureCell = [](ITabraDocument& sheet, int32_t row, const std::string& rgb) {
        test::CssPageTest::setPictureCell(sheet, row, test::pilPictureBytes("Image.new('RGB', (8, 8), " + rgb + ")", "PNG"));
    };
    pictureCell(*document, 0, "(255, 0, 0)");
    pictureCell(*document, 1, "(0, 255, 0)");
    const core::ComPtr<ITabraDocument> first = document;
    const core::ComPtr<ITabraDocument> second = process.createObject<ITabraDocument>(kDocumentClassId);
    pictureCell(*second, 0, "(0, 0, 255)");
    int64_t counter = 0;
    for (const core::ComPtr<ITabraDocument>& sheet : {first, second}) {
        document = sheet;
        const ExportLayout layout = screenLayout();
        const core::ComPtr<IHtml5Exporter> writer = html5Writer();
        writer->setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(folder + "/sheet.html"), false, false);
        writer->setFileName(u"book");
        writer->setImageCounter(counter);
        ASSERT_TRUE(writer->writeDocument(nullptr));
        counter = writer->getImageCounter();
    }
    EXPECT_EQ(counter, 3);
    const auto colour = [&](int number) {
        const std::string file = folder + "/book_files/image00" + std::to_string(number) + ".png";
        return test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; print(Image.open('" + file +
                                   "').convert('RGB').getpixel((0, 0)))\"");
    };
    // None was written twice: each keeps the picture it was written for.
    EXPECT_EQ(colour(0), "(255, 0, 0)\n");
    EXPECT_EQ(colour(1), "(0, 255, 0)\n");
    EXPECT_EQ(colour(2), "(0, 0, 255)\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/book_files/image003.png"));
}

TEST_F(Html5PageTest, AHostileSvgPictureLeavesNothingActiveInThePage)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    const std::string svg =
        "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY boom \"boom\">]>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"20\" "
        "onload=\"alert(1)\"><script>alert(2)</script><foreignObject><div>&boom;</div></foreignObject>"
        "<image xlink:href=\"http://example.invalid/x.png\" width=\"5\" height=\"5\"/><rect width=\"20\" height=\"20\"/></svg>";
    addPictureDrawing(std::vector<uint8_t>(svg.begin(), svg.end()), 0, 0, 1, 1);
    setCell(0, 3, u"x");
    const std::string page = writeType(DocumentFileType::HTML5, "page.html");
    const std::string tree = pageProbe(page);
    EXPECT_THAT(tree, HasSubstr("\"hostile\": {\"entities\": 0, \"events\": [], \"external\": [], \"foreign\": 0, \"scripts\": 0}"));
    const std::string html = readFile(page);
    EXPECT_THAT(html, Not(HasSubstr("alert")));
    EXPECT_THAT(html, Not(HasSubstr("example.invalid")));
    // The drawing itself is there, as SVG or as an image.
    EXPECT_TRUE(html.find("<svg") != std::string::npos || html.find("<IMG") != std::string::npos);
}

}  // namespace
}  // namespace tabra
