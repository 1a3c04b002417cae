// How the rows of a section become tables: a page break ends a table after its row and the next
// one follows the paragraph that carries the break, a change of column set starts a new table,
// a merged area over whole rows merges down through all of them, a section without rows has a
// paragraph and no empty table; and how LibreOffice prints the package.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/Settings.h"

#include "DocxDocumentFixture.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::setCellText;

class DocxTableLayoutInteropTest : public test::DocxDocumentTest {};

TEST_F(DocxTableLayoutInteropTest, APageBreakAndAColumnSetChangeEndTheTableInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "docx");
    for (int32_t row = 0; row < 6; ++row) setCellText(*document, row, 0, u"row " + core::utf8_to_utf16(std::to_string(row)));
    document->setPageBottom(AreaRef(1, 1, document->getDefaultColumnSet()), true);
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    second->setColumnCount(2);
    document->assignColumnSetToRows(second.get(), AreaRef(4, 5, nullptr));
    const std::string path = writeDocx(*document);
    EXPECT_EQ(probe("body", path), "tbl\np-break\ntbl\np\ntbl\nsectPr\n");
    const std::string tables = probe("tables", path);
    // Each row of the second column set overflows into its second column.
    EXPECT_EQ(tables, "0 row 0\n0 row 1\n1 row 2\n1 row 3\n2 row 4|row 4\n2 row 5|row 5\n");
}

TEST_F(DocxTableLayoutInteropTest, ASectionWithoutRowsHasAParagraphAndNoEmptyTableInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    const core::ComPtr<ITabraDocument> second = newDocument();
    setCellText(*second, 0, 0, u"second");
    const std::string path = writeDocxSections(*document, *second);
    // The paragraph that begins the second section keeps LibreOffice from running it on.
    EXPECT_EQ(probe("body", path), "p\np-sectPr\np\ntbl\nsectPr\n");
}

TEST_F(DocxTableLayoutInteropTest, AMergeOverWholeRowsMergesDownThroughEachOfThemInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    document->getDefaultColumnSet()->setColumnCount(3);
    setCellText(*document, 0, 0, u"above");
    setCellText(*document, 1, 0, u"whole rows");
    document->mergeCells(AreaRef::makeRect(1, 0, 3, 2, document->getDefaultColumnSet()));
    setCellText(*document, 4, 0, u"below");
    const std::string cells = probe("cells", writeDocx(*document));
    EXPECT_THAT(cells, HasSubstr("0 1 span=3 vmerge=restart dir=lrTb borders=- shd=clear/FFFFFF/auto - text=whole rows\n"
                                 "0 2 span=3 vmerge=continue dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"
                                 "0 3 span=3 vmerge=continue dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"
                                 "0 4 span=3 vmerge=- dir=lrTb borders=- shd=clear/FFFFFF/auto - text=below\n"));
}

// A span that reaches past the last column of its rows (their column set was cut after the merge)
// ends at that column: its cell spans the columns the row has, and LibreOffice prints its text
// once.
TEST_F(DocxTableLayoutInteropTest, ASpanPastTheRowsLastColumnEndsAtThatColumnInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "docx");
    const core::ComPtr<ColumnSet> columns = document->getDefaultColumnSet();
    columns->setColumnCount(5);
    setCellText(*document, 0, 0, u"first");
    setCellText(*document, 0, 1, u"spanning");
    document->mergeCells(AreaRef::makeRect(0, 1, 1, 4, columns));
    setCellText(*document, 2, 0, u"after");
    columns->setColumnCount(3);
    core::Rect area;
    document->getCellSpanArea(area, 0, 1);
    ASSERT_EQ(area.right, 4);
    const std::string path = writeDocx(*document);
    const std::string cells = probe("cells", path);
    EXPECT_THAT(cells, HasSubstr("0 0 span=2 vmerge=restart dir=lrTb borders=- shd=clear/FFFFFF/auto - text=spanning\n"
                                 "0 1 span=- vmerge=- dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"
                                 "0 1 span=2 vmerge=continue dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"));
    EXPECT_EQ(probe("tables", path), "0 first|spanning|spanning\n0 |spanning|spanning\n0 after|after|after\n");
    const std::string text = test::runCommand("pdftotext -layout '" + pdfOf(path) + "' - 2>&1").out;
    const size_t spanning = text.find("spanning");
    ASSERT_NE(spanning, std::string::npos) << text;
    EXPECT_EQ(text.find("spanning", spanning + 1), std::string::npos) << text;
}

// A drawing that begins below the document's used rows is written in the cell it begins in: the
// table reaches its row, and LibreOffice prints it that far below the rows above.
TEST_F(DocxTableLayoutInteropTest, ADrawingBelowTheUsedRowsIsWrittenInItsCellInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "docx", "PIL");
    setCellText(*document, 0, 0, u"top");
    core::ComPtr<DrawingItem> text = makeShape(*document, kTextDrawing, 0, 8, 1, 9);
    text->setText(core::LocalWString(core::kNeutralLanguageKey, u"below"));
    document->insertDrawing(text.get(), nullptr, false);
    document->setUsedRowCount(1);
    ASSERT_EQ(document->getUsedRowCount(), 1);
    const std::string path = writeDocx(*document);
    EXPECT_EQ(probe("shapes", path), "rect[below]\n");
    EXPECT_EQ(probe("tables", path), "0 top|top\n0 |\n0 |\n0 |\n0 |\n0 |\n0 |\n0 |\n0 |\n");

    const std::string pdf = pdfOf(path);
    std::smatch top;
    std::smatch below;
    const std::string topPlace = probe("place:top:000000", pdf);
    const std::string belowPlace = probe("place:below:000000", pdf);
    ASSERT_TRUE(std::regex_search(topPlace, top, std::regex(R"(word [0-9]+ ([0-9]+) [0-9]+ ([0-9]+))"))) << topPlace;
    ASSERT_TRUE(std::regex_search(belowPlace, below, std::regex(R"(word [0-9]+ ([0-9]+) [0-9]+ ([0-9]+))"))) << belowPlace;
    // Eight rows lie between the top of the first and the top of the drawing's row.
    const double rowHeight = std::stod(top[2]) - std::stod(top[1]);
    EXPECT_GT(std::stod(below[1]) - std::stod(top[1]), 7 * rowHeight) << topPlace << belowPlace;
}

// Up to its version the platform writes the legacy layout: tables unscaled and as wide as their
// columns, the row heights that rows are given, no header rows, page breaks or section
// properties (so no header parts and no zoom). Cells show their pictures from a later version on;
// before it they show their texts. LibreOffice reads both layouts.
TEST_F(DocxTableLayoutInteropTest, OlderPlatformVersionsGetTheLegacyLayoutAndCellsWithoutPicturesInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "PIL");
    const int32_t saved = core::settings().compatibilityVersion();
    struct Case {
        int32_t version;
        bool legacy;
        bool pictures;
    };
    for (const Case c : {Case{80302, true, false}, Case{80303, false, false}, Case{80308, false, false}, Case{80309, false, true}}) {
        core::settings().setCompatibilityVersion(c.version);
        document = newDocument();
        setColumnWidth(*document, 0, 400);
        setCellText(*document, 0, 0, u"first");
        setCellText(*document, 1, 0, u"second");
        setCellText(*document, 2, 0, u"pictured", {{kPropPicIndex, test::addPooledPicture(*document, picture("(0, 0, 255)", 24, 12))}});
        CellFormat tall;
        tall.setProperty(kPropHeight, 80);
        document->setRowFormat(1, tall);
        document->setPageBottom(AreaRef(0, 0, document->getDefaultColumnSet()), true);
        const core::ComPtr<IHeaderFooter> header = newHeaderFooter(document.get(), true);
        header->setLeftText(core::LocalWString(core::kNeutralLanguageKey, u"head"));
        header->setEnabled(true);
        const std::string path = writeDocx(*document, "v" + std::to_string(c.version) + ".docx");
        const std::string body = test::runCommand("unzip -p '" + path + "' word/document.xml").out;
        const std::string settings = test::runCommand("unzip -p '" + path + "' word/settings.xml").out;

        EXPECT_EQ(probe("body", path), c.legacy ? "tbl\n" : "tbl\np-break\ntbl\nsectPr\n") << c.version;
        EXPECT_EQ(body.find("<w:tblW w:w=\"0\" w:type=\"auto\"/>") != std::string::npos, c.legacy) << c.version;
        EXPECT_EQ(body.find("w:tblCellMar") == std::string::npos, c.legacy) << c.version;
        // 80 layout units are 20 points.
        if (c.legacy) {
            EXPECT_THAT(body, HasSubstr("<w:trHeight w:val=\"400\" w:hRule=\"exact\"/>")) << c.version;
        }
        EXPECT_EQ(probe("parts", path).find("word/header1.xml") == std::string::npos, c.legacy) << c.version;
        EXPECT_EQ(settings.find("w:zoom") == std::string::npos, c.legacy) << c.version;
        EXPECT_EQ(body.find("<w:drawing>") != std::string::npos, c.pictures) << c.version;
        EXPECT_EQ(probe("order", path), "in order\n") << c.version;

        const std::string text = test::runCommand("pdftotext -layout '" + pdfOf(path) + "' - 2>&1").out;
        for (const char* expected : {"first", "second", "pictured"}) EXPECT_THAT(text, HasSubstr(expected)) << c.version;
    }
    core::settings().setCompatibilityVersion(saved);
}

// LibreOffice prints the cells' texts, the header with its page fields filled in, the landscape A4
// page of the first section, the merged area and the text below it once each, and the pictures
// of both documents.
TEST_F(DocxTableLayoutInteropTest, LibreOfficePrintsTheTextsTheHeaderThePagesAndThePicturesInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeFixture();
    setCellText(*document, 7, 0, u"whole rows");
    document->mergeCells(AreaRef::makeRect(7, 0, 9, 5, document->getDefaultColumnSet()));
    setCellText(*document, 10, 0, u"after the merge");
    const core::ComPtr<ITabraDocument> pictures = makePictureDocument();
    const std::string pdf = pdfOf(writeDocxSections(*document, *pictures));

    const std::string text = test::runCommand("pdftotext -layout '" + pdf + "' - 2>&1").out;
    for (const char* expected : {"merged area", "an overflowing text that runs on", "boxed", "red", "pic text", "Page 1 of 2",
                                 "again", "yellow", "shape"})
        EXPECT_THAT(text, HasSubstr(expected));
    EXPECT_THAT(text, HasSubstr(core::utf16_to_utf8(test::kArabic)));
    // The second document has no header: its page shows none of the first's.
    EXPECT_THAT(text, Not(HasSubstr("Page 2 of 2")));
    const size_t merged = text.find("whole rows");
    ASSERT_NE(merged, std::string::npos) << text;
    EXPECT_EQ(text.find("whole rows", merged + 1), std::string::npos);
    EXPECT_LT(merged, text.find("after the merge"));

    const std::string info = test::runCommand("pdfinfo -f 1 -l 2 '" + pdf + "' 2>&1").out;
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page +1 size: +([0-9.]+) x ([0-9.]+))"))) << info;
    EXPECT_EQ(std::lround(std::stod(size[1])), 842) << info;
    EXPECT_EQ(std::lround(std::stod(size[2])), 595) << info;
    ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page +2 size: +([0-9.]+) x ([0-9.]+))"))) << info;
    EXPECT_EQ(std::lround(std::stod(size[1])), 595) << info;

    // The blue picture of the first document, the green one twice, the yellow one and the red
    // picture drawing of the second.
    const std::string images = test::runCommand("pdfimages -list '" + pdf + "' 2>&1").out;
    std::map<std::string, int> byPage;
    std::istringstream lines(images);
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        if (std::regex_search(line, std::regex(R"(^ +[0-9]+ +[0-9]+ +image)"))) ++count;
    EXPECT_GE(count, 5) << images;
}

}  // namespace
}  // namespace tabra
