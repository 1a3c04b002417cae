// A tall sheet whose spans are collected, whose row heights are measured and whose table rows are
// made range by range on worker threads gives the package that one thread gives, byte for byte:
// merged areas near the seams between ranges (which move the seams past them), texts running
// right over empty neighbours at and near them, right-aligned texts, centred titles, rows of two
// lines, styles first used far down, an outline group, and a comment and a shape in cells of
// ranges made on workers. odfpy reads the spans at the seams as the document has them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "export/xls/TallSheet.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraLayouter.h"
#include "support/Oracle.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class OdsRowsOnWorkersTest : public test::XlsWorkbookTest {
protected:
    // The tall sheet with left- and right-aligned texts at and near the seams.
    void makeSheet()
    {
        test::makeTallSheet(*document, u"");
        test::addOverflowTextsAtSeams(*document);
        addDrawing(kCommentDrawing, {{2, 6100, 30, 9}, {2, 6100, 240, 120}})->setCell(2, 6100);
        addDrawing(kRectangleDrawing, {{4, 7300, 0, 0}, {5, 7302, 0, 0}});
    }

    core::ComPtr<DrawingItem> addDrawing(uint32_t kind, const CellAnchorPair& anchor)
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kind);
        drawing->setAnchor(cellAreaOf(anchor));
        document->insertDrawing(drawing.get(), nullptr, false);
        return drawing;
    }

    std::string packageWith(int32_t threads)
    {
        layoutThreads_.set(threads);
        const std::string path = writeWorkbook("threads" + std::to_string(threads) + ".ods", DocumentFileType::ODS);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(OdsRowsOnWorkersTest, WorkersWriteThePackageOfOneThread)
{
    makeSheet();
    const std::string oneThread = packageWith(1);
    ASSERT_GT(oneThread.size(), 10000U);
    EXPECT_TRUE(packageWith(3) == oneThread);
    EXPECT_TRUE(packageWith(8) == oneThread);
}

TEST_F(OdsRowsOnWorkersTest, OdfpyReadsTheSpansAtTheSeams)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    makeSheet();
    packageWith(4);
    const std::string book = folder + "/threads4.ods";
    // Each listed document row: the grid columns of its cells that span more than one, with their
    // spans, and how many cells of the row are covered.
    const test::CommandResult result = test::runCommand(
        "/usr/bin/python3 -c \"import sys\n"
        "from odf.opendocument import load\n"
        "from odf.namespaces import TABLENS\n"
        "doc = load(sys.argv[1])\n"
        "rows = [r for r in doc.spreadsheet.getElementsByType(__import__('odf.table').table.TableRow)]\n"
        "for index in (2046, 2047, 2048, 2049, 2050, 2051, 4094, 4095, 4096, 4097, 4099):\n"
        "    column, spans, covered = 0, [], 0\n"
        "    for cell in rows[index].childNodes:\n"
        "        repeat = int(cell.attributes.get((TABLENS, 'number-columns-repeated'), '1'))\n"
        "        if cell.qname[1] == 'covered-table-cell': covered += repeat\n"
        "        across = cell.attributes.get((TABLENS, 'number-columns-spanned'))\n"
        "        down = cell.attributes.get((TABLENS, 'number-rows-spanned'))\n"
        "        if across or down: spans.append((column, across or '1', down or '1'))\n"
        "        column += repeat\n"
        "    print(index, spans, covered)\n"
        "\" '" +
        book + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    // The merged areas of rows 2,046 to 2,050 over columns 0 and 1 and of rows 4,095 to 4,097
    // over columns 2 and 3; texts run right over the empty cells up to the next cell with
    // content, numbers stay in their cells, and the right-aligned text of column 15 finds no
    // empty cell left of it that a span does not hold.
    for (const char* row : {"2046 [(0, '2', '5'), (3, '13', '1')] 13\n", "2047 [(2, '9', '1'), (11, '4', '1')] 13\n",
                            "2048 [(2, '9', '1'), (11, '4', '1')] 13\n", "2049 [(2, '13', '1')] 14\n",
                            "2050 [(2, '14', '1')] 15\n", "2051 [(3, '8', '1'), (11, '4', '1')] 10\n",
                            "4094 [(2, '13', '1')] 12\n", "4095 [(2, '2', '3'), (4, '7', '1'), (11, '4', '1')] 10\n",
                            "4096 [(11, '4', '1')] 5\n", "4097 [] 2\n", "4099 [(2, '9', '1'), (11, '4', '1')] 11\n"})
        EXPECT_THAT(result.out, HasSubstr(row)) << result.out;
}

}  // namespace
}  // namespace tabra
