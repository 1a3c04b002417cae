// A tall sheet planned on worker threads, range by range, writes the workbook that planning it row
// by row writes, byte for byte: shared strings, number formats, fonts, colours and cell formats met
// first in later ranges, merged areas over the seams between ranges, outline groups and a second
// sheet that shares texts with the first. xlrd reads the cells at the seams as the document holds them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "XlsWorkbookFixture.h"
#include "core/Color.h"
#include "core/Settings.h"
#include "model/format/AlignmentCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

constexpr int32_t kRows = 9000;

class XlsRowsOnWorkersTest : public test::XlsWorkbookTest {
protected:
    void TearDown() override
    {
        core::settings().setLayoutThreads(savedThreads_);
        test::XlsWorkbookTest::TearDown();
    }

    // Rows of numbers shown in several ways, texts that repeat and texts that do not, truth values,
    // fonts and fills that first appear far down, multi-line texts, centred two-line titles spilling over
    // their neighbours, merged areas across the seams at rows 2,048 and 4,096 and an outline group.
    void makeTallSheet(ITabraDocument& target, const std::u16string& prefix)
    {
        const uint32_t serif = test::addFontOf(target, u"Liberation Serif", 120);
        for (int32_t row = 0; row < kRows; ++row) {
            const std::u16string number = core::utf8_to_utf16(std::to_string(row));
            test::setCellText(target, row, 0, number, {{kPropContainsValue, 1}});
            test::setCellText(target, row, 1, prefix + u"item " + core::utf8_to_utf16(std::to_string(row % 37)));
            test::setCellText(target, row, 2, u"code " + number);
            if (row % 7 == 0) test::setCellText(target, row, 3, u"-12,5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
            if (row % 11 == 0) test::setCellText(target, row, 3, number + u" kg", {{kPropContainsValue, 1}});
            if (row % 13 == 0) test::setCellText(target, row, 4, loadResourceString("IDS_TABRA_TRUE_STATEMENT"));
            if (row % 500 == 0) test::setCellText(target, row, 5, u"two\nlines");
            if (row % 1000 == 999) test::setCellText(target, row, 6, u"serif", {{kPropFont, serif}});
            if (row % 1500 == 10)
                test::setCellText(target, row, 9, u"a centred title wider than its cell\nin two lines", {{kPropHorizontalAlignment, kAlignCenter}});
            if (row % 3001 == 3000)
                test::setCellText(target, row, 7, u"fill",
                            {{kPropBackColor, static_cast<uint32_t>(target.addColor(core::Color(0x10, 0x20, static_cast<uint8_t>(row % 256))))}});
        }
        const core::ComPtr<ColumnSet> set = target.getDefaultColumnSet();
        target.mergeCells(AreaRef::makeRect(2046, 0, 2050, 1, set));
        target.mergeCells(AreaRef::makeRect(4095, 2, 4097, 3, set));
        target.mergeCells(AreaRef::makeRect(5000, 5, 5001, 6, set));
        target.groupArea(AreaRef(3000, 5000, set), false, 0);
    }

    // The workbook of the two tall sheets, written with that many layout threads.
    std::string workbookWith(int32_t threads, const ExportDocumentList& documents)
    {
        core::settings().setLayoutThreads(threads);
        const std::string name = "threads" + std::to_string(threads) + ".xls";
        const std::string path = writeWorkbookOf(documents, {u"First", u"Second"}, name);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const int32_t savedThreads_ = core::settings().layoutThreads();
};

TEST_F(XlsRowsOnWorkersTest, WorkersWriteTheWorkbookOfARowByRowPass)
{
    makeTallSheet(*document, u"");
    const core::ComPtr<ITabraDocument> second = newDocument();
    makeTallSheet(*second, u"other ");
    const ExportDocumentList documents{document.get(), second.get()};
    const std::string rowByRow = workbookWith(1, documents);
    ASSERT_GT(rowByRow.size(), 100000U);
    EXPECT_TRUE(workbookWith(3, documents) == rowByRow);
    EXPECT_TRUE(workbookWith(8, documents) == rowByRow);
}

TEST_F(XlsRowsOnWorkersTest, CellPicturesFarDownAreWrittenAsARowByRowPassWritesThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeTallSheet(*document, u"");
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
    makeTallSheet(*document, u"");
    core::settings().setLayoutThreads(4);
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
