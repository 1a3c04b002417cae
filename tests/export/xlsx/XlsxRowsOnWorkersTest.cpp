// Tall sheets planned and made into markup on worker threads, range by range, give the package
// that doing it row by row gives, byte for byte: shared strings met first in later ranges or on
// the second sheet, number formats, fonts, fills and merged areas across the seams. The shared
// strings part counts every reference the sheets make, and openpyxl reads the cells at the seams
// as the document holds them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "XlsxWorkbookTest.h"
#include "export/xls/TallSheet.h"
#include "support/Oracle.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsxRowsOnWorkersTest : public test::XlsxWorkbookTest {
protected:
    // The package of the documents, one sheet each, written with that many layout threads.
    std::string packageWith(int32_t threads, const ExportDocumentList& documents)
    {
        layoutThreads_.set(threads);
        PreparedExport prepared(ExportLayoutOptions{kScreenExportResolution, false, false, true});
        for (ITabraDocument* each : documents) prepared.add(each);
        const core::ComPtr<IXlsxExporter> exporter = process.createObject<IXlsxExporter>(kXlsxExporterClassId);
        EXPECT_TRUE(exporter);
        if (!exporter) return {};
        exporter->setDocuments(prepared.documents(), {u"First", u"Second"}, prepared.layouters(),
                               prepared.secondLayouters());
        const std::string path = folder + "/threads" + std::to_string(threads) + ".xlsx";
        core::ComPtr<IUnknown> result;
        exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(XlsxRowsOnWorkersTest, WorkersWriteThePackageOfARowByRowPass)
{
    test::makeTallSheet(*document, u"");
    const core::ComPtr<ITabraDocument> second = newDocument();
    test::makeTallSheet(*second, u"other ");
    const ExportDocumentList documents{document.get(), second.get()};
    const std::string rowByRow = packageWith(1, documents);
    ASSERT_GT(rowByRow.size(), 100000U);
    EXPECT_TRUE(packageWith(3, documents) == rowByRow);
    EXPECT_TRUE(packageWith(8, documents) == rowByRow);
}

// A sheet of many more ranges than the workers plan ahead of the one taken into the styles: new
// texts and formats keep appearing in every range, so a range taken out of order would renumber
// them.
TEST_F(XlsxRowsOnWorkersTest, WorkersPlanningAFewRangesAheadWriteThePackageOfARowByRowPass)
{
    constexpr int32_t kRows = 24000;
    for (int32_t row = 0; row < kRows; ++row) {
        const std::u16string number = core::utf8_to_utf16(std::to_string(row));
        test::setCellText(*document, row, 0, number, {{kPropContainsValue, 1}});
        test::setCellText(*document, row, 1, u"group " + core::utf8_to_utf16(std::to_string(row / 700)));
        if (row % 900 == 0)
            test::setCellText(*document, row, 2, number + u",5 kg", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
    }
    const std::string rowByRow = packageWith(1, {document.get()});
    ASSERT_GT(rowByRow.size(), 100000U);
    EXPECT_TRUE(packageWith(2, {document.get()}) == rowByRow);
    EXPECT_TRUE(packageWith(8, {document.get()}) == rowByRow);
}

TEST_F(XlsxRowsOnWorkersTest, TheSharedStringsCountEveryReferenceAndOpenpyxlReadsTheSeams)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    test::makeTallSheet(*document, u"");
    const core::ComPtr<ITabraDocument> second = newDocument();
    test::makeTallSheet(*second, u"other ");
    packageWith(4, {document.get(), second.get()});
    const std::string book = folder + "/threads4.xlsx";
    const test::CommandResult result = test::runCommand(
        "/usr/bin/python3 -c \"import re, sys, zipfile, openpyxl\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "refs = sum(len(re.findall(r'<c [^>]*t=.s.', z.read(n).decode())) for n in z.namelist() if "
        "n.startswith('xl/worksheets/sheet'))\n"
        "sst = z.read('xl/sharedStrings.xml').decode()\n"
        "head = re.search(r'<sst [^>]*>', sst).group(0)\n"
        "count = re.search(r' count=.(\\\\d+)', head).group(1)\n"
        "unique = re.search(r' uniqueCount=.(\\\\d+)', head).group(1)\n"
        "items = len(re.findall('<si>', sst))\n"
        "print('references', refs > 0 and str(refs) == count, 'unique', items > 0 and str(items) == unique)\n"
        "book = openpyxl.load_workbook(sys.argv[1])\n"
        "first, second = book.worksheets\n"
        "print(sorted(str(m) for m in first.merged_cells.ranges))\n"
        "for r, c in ((2048, 2), (2052, 2), (2049, 3), (4097, 1), (4096, 3), (8997, 5), (9000, 7)):\n"
        "    cell = first.cell(r, c)\n"
        "    print(r, c, repr(cell.value), cell.number_format)\n"
        "print(second.cell(4100, 2).value)\n"
        "\" '" +
        book + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_THAT(result.out, HasSubstr("references True unique True\n"));
    // The document's merged areas, and the centred titles' cells with the neighbours they spill over.
    EXPECT_THAT(result.out, HasSubstr("['A2047:B2051', 'C4096:D4098', 'F5001:G5002', 'J11:L11', 'J1511:L1511', "
                                      "'J3011:L3011', 'J4511:L4511', 'J6011:L6011', 'J7511:L7511']\n"));
    // Inside a merged area only its first cell holds a value.
    EXPECT_THAT(result.out, HasSubstr("2048 2 None General\n"));
    EXPECT_THAT(result.out, HasSubstr("2052 2 'item 16' General\n"));
    EXPECT_THAT(result.out, HasSubstr("2049 3 'code 2048' General\n"));
    EXPECT_THAT(result.out, HasSubstr("4097 1 4096 0\n"));
    EXPECT_THAT(result.out, HasSubstr("4096 3 'code 4095' General\n"));
    EXPECT_THAT(result.out, HasSubstr("8997 5 True General\n"));
    EXPECT_THAT(result.out, HasSubstr("9000 7 'serif' General\n"));
    EXPECT_THAT(result.out, HasSubstr("\nother item 29\n"));
}

}  // namespace
}  // namespace tabra
