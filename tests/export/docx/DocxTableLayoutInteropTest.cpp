// How the rows of a section become tables: a page break ends a table after its row and the next
// one follows the paragraph that carries the break, a change of column set starts a new table,
// a merged area over whole rows merges down through all of them, a section without rows has a
// paragraph and no empty table; and how LibreOffice prints the package.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "DocxDocumentFixture.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::setCellText;

class DocxTableLayoutInteropTest : public test::DocxDocumentTest {
protected:
    std::string pdfOf(const std::string& docx)
    {
        const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                               folder + "/lo --headless --convert-to pdf --outdir '" + folder +
                                                               "' '" + docx + "' 2>&1");
        EXPECT_EQ(converted.status, 0) << converted.out;
        return docx.substr(0, docx.size() - 4) + "pdf";
    }
};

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
