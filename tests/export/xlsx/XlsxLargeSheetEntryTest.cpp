// A tall sheet's entry is deflated in many blocks on the deflater's threads: the package is the
// same whatever the thread count, Python's zipfile finds every CRC right, and openpyxl and
// LibreOffice read the sheet to its last row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/Settings.h"
#include "export/xls/TallSheet.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsxLargeSheetEntryTest : public test::XlsWorkbookTest {
protected:
    void TearDown() override
    {
        core::settings().setDeflateThreads(savedThreads_);
        test::XlsWorkbookTest::TearDown();
    }

    std::string packageWith(int32_t threads)
    {
        core::settings().setDeflateThreads(threads);
        const std::string path = writeWorkbook("threads" + std::to_string(threads) + ".xlsx", DocumentFileType::XLSX);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const int32_t savedThreads_ = core::settings().deflateThreads();
};

TEST_F(XlsxLargeSheetEntryTest, TheDeflateThreadsLeaveThePackageAsItIs)
{
    test::makeTallSheet(*document, u"");
    const std::string oneThread = packageWith(1);
    ASSERT_GT(oneThread.size(), 100000U);
    EXPECT_TRUE(packageWith(3) == oneThread);
    EXPECT_TRUE(packageWith(8) == oneThread);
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

    const test::CommandResult converted =
        test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                         "/lo --headless --convert-to csv --outdir '" + folder + "/csv' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string csv = test::commandOutput("tail -c 200 '" + folder + "/csv/threads3.csv'");
    EXPECT_THAT(csv, HasSubstr("\n8998,item 7,code 8998,"));
    EXPECT_THAT(csv, HasSubstr("\n8999,item 8,code 8999,,,,serif"));
}

}  // namespace
}  // namespace tabra
