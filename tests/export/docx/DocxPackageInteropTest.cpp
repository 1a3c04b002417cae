// The Word package as other programs read it: the parts the archive holds, every part well-formed
// for xmllint, the tables, texts and pages as python-docx reads them, the cell properties and
// links as XPath finds them, and the page as LibreOffice prints it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocxDocumentFixture.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::setCellText;

class DocxPackageInteropTest : public test::DocxDocumentTest {};

TEST_F(DocxPackageInteropTest, TheArchiveHoldsThePartsItNamesAndEachIsWellFormedInterop)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    const std::string path = writeDocx(*document);
    EXPECT_EQ(probe("parts", path),
              "[Content_Types].xml\n_rels/.rels\nword/_rels/document.xml.rels\nword/document.xml\nword/header1.xml\n"
              "word/media/image000.png\nword/settings.xml\nword/styles.xml\n");
    const std::string parts = folder + "/parts";
    ASSERT_EQ(test::runCommand("mkdir -p '" + parts + "' && cd '" + parts + "' && /usr/bin/python3 -m zipfile -e '" + path + "' .").status, 0);
    const test::CommandResult lint =
        test::runCommand("cd '" + parts + "' && find . -name '*.xml' -o -name '*.rels' | sort | xargs xmllint --noout 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.out;
    EXPECT_EQ(lint.out, "");
    // Every id the main part uses resolves to a part the package holds, and no relationship
    // names a part it does not.
    const std::string links = probe("links", path);
    EXPECT_THAT(links, Not(HasSubstr("missing"))) << links;
    EXPECT_THAT(links, HasSubstr("link image000.png media/image000.png present"));
    EXPECT_THAT(links, HasSubstr("relationship header1.xml present"));
    EXPECT_THAT(links, HasSubstr("override /word/header1.xml present"));
    // The header part's paragraph refers to the style named after the part's relationship.
    EXPECT_THAT(links, HasSubstr("style TableStyle0 defined\nstyle rId3 defined\n"));
}

TEST_F(DocxPackageInteropTest, PythonDocxReadsTheTablesTextsAndTheLandscapePageInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "docx");
    makeFixture();
    const std::string path = writeDocx(*document);
    const std::string tables = probe("tables", path);
    EXPECT_THAT(tables, HasSubstr("0 merged area|merged area|an overflowing text that runs on|an overflowing text that runs on|"
                                  "an overflowing text that runs on|"));
    EXPECT_THAT(tables, HasSubstr(core::utf16_to_utf8(u"0 " + test::kHebrew + u"|" + test::kArabic + u"|Latin " + test::kHebrew +
                                                      u" end|")));
    EXPECT_THAT(tables, HasSubstr("0 boxed|red|up|down|minus|"));
    // The text of the pictured cell is in the text box beside its picture.
    EXPECT_THAT(probe("shapes", path), HasSubstr("rect[pic text]\n"));
    // A character XML forbids is a replacement character, the text around it kept.
    EXPECT_THAT(tables, HasSubstr("|bell\xEF\xBF\xBD & <tag>|"));
    // A4 landscape with the document's margins: 10 mm, and 20 mm on the left.
    EXPECT_EQ(probe("sections", path), "16839 11907 LANDSCAPE (1) 567 567 567 1134 567 567 0\n");
}

TEST_F(DocxPackageInteropTest, CellsCarryTheirSpansBordersShadingDirectionsAndRightToLeftRunsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    const std::string cells = probe("cells", writeDocx(*document));
    EXPECT_THAT(cells, HasSubstr("0 0 span=2 vmerge=restart dir=lrTb borders=- shd=clear/FFFFFF/auto - text=merged area"));
    EXPECT_THAT(cells, HasSubstr("0 1 span=2 vmerge=continue dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"));
    EXPECT_THAT(cells, HasSubstr("0 0 span=4 vmerge=- dir=lrTb borders=- shd=clear/FFFFFF/auto - text=an overflowing text"));
    EXPECT_THAT(cells, HasSubstr("0 3 span=- vmerge=- dir=lrTb borders=top=single/auto,left=single/auto,bottom=single/auto,"
                                 "right=single/auto shd=clear/FFFFFF/auto - text=boxed"));
    EXPECT_THAT(cells, HasSubstr("0 3 span=- vmerge=- dir=lrTb borders=- shd=clear/FFFFFF/FF0000 - text=red"));
    EXPECT_THAT(cells, HasSubstr("dir=btLr borders=- shd=clear/FFFFFF/auto - text=up"));
    EXPECT_THAT(cells, HasSubstr("dir=tbRl borders=- shd=clear/FFFFFF/auto - text=down"));
    EXPECT_THAT(cells, HasSubstr("dir=tbRl borders=- shd=clear/FFFFFF/auto - text=minus"));
    EXPECT_THAT(cells, HasSubstr(core::utf16_to_utf8(u"rtl text=" + test::kArabic)));
    EXPECT_THAT(cells, HasSubstr(core::utf16_to_utf8(u"rtl text=Latin " + test::kHebrew + u" end")));
}

TEST_F(DocxPackageInteropTest, DrawingsAreShapesInTheCellTheyBeginInWithOneWordStylePropertiesInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    const std::string path = writeDocx(*document);
    EXPECT_EQ(probe("shapes", path), "rect\nline\nrect[shape text]\ngroup(rect oval)\nrect[pic text]\n");
    // The members cover their shares of the group (to the whole point), not the cells their
    // places would name.
    EXPECT_EQ(probe("group-places", path), "rect 0.0 0.0 0.5 1.0\noval 0.5 0.0 1.0 1.0\n");
}

TEST_F(DocxPackageInteropTest, PropertiesFollowTheOrderOfTheStandardInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    // Every kind of property: a right-to-left document mirrors the table and gives paragraphs
    // their direction; the header starts on the second page.
    document->setTextDirection(1);
    setCellText(*document, 1, 5, u"styled", {{kPropTextPlacement, 3}, {kPropHorizontalAlignment, 6}, {kPropIndent, 1},
                                             {kPropFont, test::addFontOf(*document, u"Liberation Serif", 120, 700)}});
    setCellText(*document, 1, 4, u"indented", {{kPropIndent, 1}, {kPropHorizontalAlignment, 0}});
    document->setPrintSetting(kPrintFirstPageNumber, core::Value(core::Numeric(3)));
    newHeaderFooter(document.get(), true)->setStartPage(2);
    const core::ComPtr<ITabraDocument> pictures = makePictureDocument();
    const std::string path = writeDocxSections(*document, *pictures);
    EXPECT_EQ(probe("order", path), "in order\n");
    const std::string body = test::runCommand("unzip -p '" + path + "' word/document.xml").out;
    for (const char* element : {"<w:titlePg/>", "<w:pgNumType w:start=\"3\"/>", "<w:bidi/>", "<w:bidiVisual/>", "<w:tcMar>",
                                "<w:wordWrap w:val=\"1\"/>", "<w:jc w:val=\"center\"/>", "<w:b/>", "<w:rtl/>",
                                "<w:headerReference w:type=\"first\""})
        EXPECT_THAT(body, HasSubstr(element));
}

// A first page number and a print scale beyond the 32-bit integers are written as the largest one
// (they do not convert); LibreOffice still opens the package.
TEST_F(DocxPackageInteropTest, SettingsBeyondTheIntegersAreHeldToTheLargestInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    document->setPrintSetting(kPrintFirstPageNumber, core::Value(core::Numeric::fromDouble(1e12)));
    document->setPrintSetting(kPrintScale, core::Value(core::Numeric::fromDouble(1e12)));
    const std::string path = writeDocx(*document);
    const std::string body = test::runCommand("unzip -p '" + path + "' word/document.xml").out;
    const std::string settings = test::runCommand("unzip -p '" + path + "' word/settings.xml").out;
    EXPECT_THAT(body, HasSubstr("<w:pgNumType w:start=\"2147483647\"/>"));
    EXPECT_THAT(settings, HasSubstr("<w:zoom w:percent=\"2147483647\"/>"));
    EXPECT_FALSE(bytesOf(pdfOf(path)).empty());
}

TEST_F(DocxPackageInteropTest, TheHeaderHoldsItsTextAndPageFieldsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    makeFixture();
    EXPECT_EQ(probe("header", writeDocx(*document)),
              "word/header1.xml 'Page  PAGE \\\\* MERGEFORMAT  of  NUMPAGES \\\\* MERGEFORMAT '\n");
}

TEST_F(DocxPackageInteropTest, PicturesOfTwoSectionsHaveTheirOwnNamesIdsAndDrawingNumbersInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml", "docx");
    makeFixture();
    const core::ComPtr<ITabraDocument> pictures = makePictureDocument();
    const std::string path = writeDocxSections(*document, *pictures);
    const std::string links = probe("links", path);
    EXPECT_THAT(links, Not(HasSubstr("missing"))) << links;
    EXPECT_THAT(links, HasSubstr("docPr 1 2 3 4\n"));
    // The red picture drawing comes first: its anchor begins in the span of the first cell.
    EXPECT_THAT(links, HasSubstr("media word/media/image000_1.png\nmedia word/media/image000_2.png\nmedia word/media/image001_2.png\n"
                                 "media word/media/image002_2.png\n"));
    // The green picture shown twice is one part.
    EXPECT_THAT(links, HasSubstr("link image001_2.png media/image001_2.png present\nlink image001_2.png"));
    EXPECT_EQ(probe("sections", path),
              "16839 11907 LANDSCAPE (1) 567 567 567 1134 567 567 0\n11907 16839 PORTRAIT (0) 567 567 567 567 567 567 0\n");
    EXPECT_THAT(probe("shapes", path), HasSubstr("rect[green again]\n"));
}

}  // namespace
}  // namespace tabra
