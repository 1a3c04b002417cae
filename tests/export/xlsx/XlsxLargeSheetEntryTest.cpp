// A tall sheet's entry is deflated in many blocks on the deflater's threads: the package is the
// same whatever the thread count, Python's zipfile finds every CRC right, and openpyxl and
// LibreOffice read the sheet to its last row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "export/xls/TallPackageTest.h"
#include "export/xls/TallSheet.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsxLargeSheetEntryTest : public test::TallPackageTest {
protected:
    std::string packageWith(int32_t threads)
    {
        return TallPackageTest::packageWith(threads, DocumentFileType::XLSX, "xlsx");
    }
};

TEST_F(XlsxLargeSheetEntryTest, TheDeflateThreadsLeaveThePackageAsItIs)
{
    expectTheSameBytesWhateverTheThreads(DocumentFileType::XLSX, "xlsx");
}

TEST_F(XlsxLargeSheetEntryTest, ZipfileOpenpyxlAndLibreOfficeInteropReadItToTheLastRow)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    test::makeTallSheet(*document, u"");
    packageWith(3);
    const std::string book = folder + "/threads3.xlsx";
    const test::CommandResult read = test::runCommand(
        "/usr/bin/python3 -c \"import sys, zipfile, openpyxl\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "print('bad entry', z.testzip())\n"
        "sheet = z.getinfo('xl/worksheets/sheet1.xml')\n"
        "print('blocks', sheet.file_size // 262144 >= 3, sheet.compress_type == zipfile.ZIP_DEFLATED)\n"
        "cells = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "print([cells.cell(8999, c).value for c in (1, 2, 3)], [cells.cell(9000, c).value for c in (1, 2, 3, 7)])\n"
        "\" '" +
        book + "' 2>&1");
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_THAT(read.out, HasSubstr("bad entry None\nblocks True True\n"));
    EXPECT_THAT(read.out, HasSubstr("[8998, 'item 7', 'code 8998'] [8999, 'item 8', 'code 8999', 'serif']\n"));

    expectLibreOfficeReadsTheLastRows(book);
}

}  // namespace
}  // namespace tabra
