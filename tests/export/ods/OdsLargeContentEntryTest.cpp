// A tall sheet's content part is deflated in many blocks on the deflater's threads: the package is
// the same whatever the thread count, Python's zipfile finds every CRC right, and odfpy and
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

class OdsLargeContentEntryTest : public test::TallPackageTest {
protected:
    std::string packageWith(int32_t threads)
    {
        return TallPackageTest::packageWith(threads, DocumentFileType::ODS, "ods");
    }
};

TEST_F(OdsLargeContentEntryTest, TheDeflateThreadsLeaveThePackageAsItIs)
{
    expectTheSameBytesWhateverTheThreads(DocumentFileType::ODS, "ods");
}

TEST_F(OdsLargeContentEntryTest, ZipfileOdfpyAndLibreOfficeInteropReadItToTheLastRow)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    test::makeTallSheet(*document, u"");
    packageWith(3);
    const std::string book = folder + "/threads3.ods";
    const test::CommandResult read = test::runCommand(
        "/usr/bin/python3 -c \"import sys, zipfile\n"
        "from odf.opendocument import load\n"
        "from odf.table import TableRow\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "print('bad entry', z.testzip())\n"
        "content = z.getinfo('content.xml')\n"
        "print('blocks', content.file_size // 262144 >= 3, content.compress_type == zipfile.ZIP_DEFLATED)\n"
        "rows = load(sys.argv[1]).spreadsheet.getElementsByType(TableRow)\n"
        "print([str(cell) for cell in rows[8999].childNodes][:3])\n"
        "\" '" +
        book + "' 2>&1");
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_THAT(read.out, HasSubstr("bad entry None\nblocks True True\n"));
    EXPECT_THAT(read.out, HasSubstr("['8999', 'item 8', 'code 8999']\n"));

    expectLibreOfficeReadsTheLastRows(book);
}

}  // namespace
}  // namespace tabra
