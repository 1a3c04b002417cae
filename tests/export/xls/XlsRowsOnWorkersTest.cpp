// A tall sheet planned on worker threads, range by range, writes the workbook that planning it row
// by row writes, byte for byte: shared strings, number formats, fonts, colours and cell formats met
// first in later ranges, merged areas over the seams between ranges, outline groups and a second
// sheet that shares texts with the first. xlrd reads the cells at the seams as the document holds them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TallSheet.h"
#include "XlsWorkbookFixture.h"
#include "support/Oracle.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsRowsOnWorkersTest : public test::XlsWorkbookTest {
protected:
    // The workbook of the two tall sheets, written with that many layout threads.
    std::string workbookWith(int32_t threads, const ExportDocumentList& documents)
    {
        layoutThreads_.set(threads);
        const std::string name = "threads" + std::to_string(threads) + ".xls";
        const std::string path = writeWorkbookOf(documents, {u"First", u"Second"}, name);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(XlsRowsOnWorkersTest, WorkersWriteTheWorkbookOfARowByRowPass)
{
    test::makeTallSheet(*document, u"");
    const core::ComPtr<ITabraDocument> second = newDocument();
    test::makeTallSheet(*second, u"other ");
    const ExportDocumentList documents{document.get(), second.get()};
    const std::string rowByRow = workbookWith(1, documents);
    ASSERT_GT(rowByRow.size(), 100000U);
    EXPECT_TRUE(workbookWith(3, documents) == rowByRow);
    EXPECT_TRUE(workbookWith(8, documents) == rowByRow);
}

TEST_F(XlsRowsOnWorkersTest, CellPicturesFarDownAreWrittenAsARowByRowPassWritesThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    test::makeTallSheet(*document, u"");
    const uint32_t green = test::addPooledPicture(*document, test::pilPictureBytes("Image.new('RGB', (12, 7), (0, 160, 0))", "PNG"));
    for (const int32_t row : {5, 4100, 8500})
        setCell(row, 10, u"beside", {{kPropPicIndex, green}, {kPropPicHorizontalAlignment, 2}, {kPropTextPosition, kTextLeft}});
    const ExportDocumentList documents{document.get()};
    const std::string rowByRow = workbookWith(1, documents);
    ASSERT_GT(rowByRow.size(), 100000U);
    EXPECT_TRUE(workbookWith(4, documents) == rowByRow);
}

TEST_F(XlsRowsOnWorkersTest, XlrdReadsTheCellsAtTheSeamsOfTheRanges)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd");
    test::makeTallSheet(*document, u"");
    layoutThreads_.set(4);
    const std::string book = writeWorkbook("tall.xls");
    const test::CommandResult result = test::runCommand(
        "/usr/bin/python3 -c \"import sys, xlrd\n"
        "book = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
        "sheet = book.sheet_by_index(0)\n"
        "print(sheet.nrows, sorted(m for m in sheet.merged_cells if m[2] < 8))\n"
        "for r, c in ((2047, 1), (2051, 1), (2048, 2), (4096, 0), (4095, 2), (6013, 3), (6017, 3), (8996, 4), (8999, 6)):\n"
        "    cell = sheet.cell(r, c)\n"
        "    shown = book.format_map[book.xf_list[cell.xf_index].format_key].format_str if cell.ctype else ''\n"
        "    print(r, c, cell.ctype, repr(cell.value), repr(shown))\n"
        "\" '" + book + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_THAT(result.out, HasSubstr("9000 [(2046, 2051, 0, 2), (4095, 4098, 2, 4), (5000, 5002, 5, 7)]\n"));
    // Inside a merged area only its first cell holds a value.
    EXPECT_THAT(result.out, HasSubstr("2047 1 0 '' ''\n"));
    EXPECT_THAT(result.out, HasSubstr("2051 1 1 'item 16' 'General'\n"));
    EXPECT_THAT(result.out, HasSubstr("2048 2 1 'code 2048' 'General'\n"));
    EXPECT_THAT(result.out, HasSubstr("4096 0 2 4096.0 '0'\n"));
    EXPECT_THAT(result.out, HasSubstr("4095 2 1 'code 4095' 'General'\n"));
    EXPECT_THAT(result.out, HasSubstr("6013 3 2 -12.5 '0.0;[Red]-0.0'\n"));
    EXPECT_THAT(result.out, HasSubstr("6017 3 2 6017.0 '0\\\\ \\\\k\\\\g'\n"));
    EXPECT_THAT(result.out, HasSubstr("8996 4 4 1 'General'\n"));
    EXPECT_THAT(result.out, HasSubstr("8999 6 1 'serif' 'General'\n"));
}

}  // namespace
}  // namespace tabra
