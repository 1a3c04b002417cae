// What a workbook prints, as independent readers see it: the print area and the print titles of
// each sheet are the built-in names of that sheet, on the grid of its column sets; row formats'
// page breaks become the sheet's row breaks. xlrd reads the names and breaks; LibreOffice keeps
// them through its conversion to xlsx, read by openpyxl, as it keeps each sheet's page scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "XlsWorkbookFixture.h"
#include "model/settings/PrintSettingIndex.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsPrintSettingsInteropTest : public test::XlsWorkbookTest {
protected:
    void TearDown() override
    {
        printed.reset();
        rows.reset();
        XlsWorkbookTest::TearDown();
    }
    // "Plain": page breaks below row 4 and above row 7, nothing else printed apart. "Printed": the
    // print area A2:B5, row 1 and column A on every page. "Rows": rows 1 and 2 in a column set
    // whose one column is as wide as A and B, printed there, and repeated on every page.
    std::string writeSheets()
    {
        const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
        setCell(0, 0, u"plain");
        setCell(9, 0, u"end");
        document->setPageBottom(AreaRef(3, 3, set), true);
        document->setPageTop(AreaRef(6, 6, set), true);

        printed = newDocument();
        for (int32_t row = 0; row < 6; ++row) test::setCellText(*printed, row, 0, u"title");
        test::setCellText(*printed, 5, 2, u"past");
        printed->setPrintArea(AreaRef::makeRect(1, 0, 4, 1, printed->getDefaultColumnSet()));
        printed->setRepeatRowsBegin(0);
        printed->setRepeatRowsEnd(1);
        printed->setRepeatColumnsBegin(0);
        printed->setRepeatColumnsEnd(1);

        rows = newDocument();
        const core::ComPtr<ColumnSet> wide = ColumnSet::create();
        wide->setColumnCount(1);
        rows->assignColumnSetToRows(wide.get(), AreaRef(0, 1, nullptr));
        CellFormat width;
        width.setProperty(kPropWidth, 144);
        rows->setColumnFormat(0, wide.get(), width);
        test::setCellText(*rows, 0, 0, u"wide");
        test::setCellText(*rows, 2, 2, u"below");
        rows->setPrintArea(AreaRef::makeRect(0, 0, 1, 0, wide));
        rows->setRepeatRowsBegin(0);
        rows->setRepeatRowsEnd(2);
        return writeWorkbookOf({document.get(), printed.get(), rows.get()}, {u"Plain", u"Printed", u"Rows"});
    }

    core::ComPtr<ITabraDocument> printed;
    core::ComPtr<ITabraDocument> rows;
};

TEST_F(XlsPrintSettingsInteropTest, XlrdReadsTheNamesOfEachSheetAndTheRowBreaks)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd", "olefile");
    const std::string book = writeSheets();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
    const std::string out = probe("xls/xls_probe.py", "'" + book + "'");
    // Areas as sheets, rows and columns, each from the first to beyond the last; a single area
    // also as xlrd's area2d.
    EXPECT_THAT(out, HasSubstr("\"name_map\": [\"print_area\", \"print_titles\"], \"names\": ["
                               "{\"area2d\": [\"Printed\", 1, 5, 0, 2], \"areas\": [[1, 2, 1, 5, 0, 2]], "
                               "\"builtin\": 1, \"name\": \"Print_Area\", \"scope\": 1}, "
                               "{\"areas\": [[1, 2, 0, 65536, 0, 1], [1, 2, 0, 1, 0, 256]], "
                               "\"builtin\": 1, \"name\": \"Print_Titles\", \"scope\": 1}, "
                               "{\"area2d\": [\"Rows\", 0, 2, 0, 2], \"areas\": [[2, 3, 0, 2, 0, 2]], "
                               "\"builtin\": 1, \"name\": \"Print_Area\", \"scope\": 2}, "
                               "{\"area2d\": [\"Rows\", 0, 2, 0, 256], \"areas\": [[2, 3, 0, 2, 0, 256]], "
                               "\"builtin\": 1, \"name\": \"Print_Titles\", \"scope\": 2}]"))
        << out;
    EXPECT_THAT(out, HasSubstr("\"name\": \"Plain\", \"row_breaks\": [[4, 0, 255], [6, 0, 255]]")) << out;
    EXPECT_THAT(out, HasSubstr("\"name\": \"Printed\", \"row_breaks\": []")) << out;
}

TEST_F(XlsPrintSettingsInteropTest, LibreOfficeKeepsThePrintAreasTitlesAndBreaks)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const std::string book = writeSheets();
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = probe("xls/xlsx_probe.py", "'" + folder + "/sheets.xlsx'");
    EXPECT_THAT(out, HasSubstr("\"print\": ["
                               "{\"area\": null, \"columns\": null, \"row_breaks\": [4, 6], \"rows\": null, \"title\": \"Plain\"}, "
                               "{\"area\": [\"$A$2:$B$5\"], \"columns\": \"$A:$A\", \"row_breaks\": [], \"rows\": \"$1:$1\", \"title\": \"Printed\"}, "
                               "{\"area\": [\"$A$1:$B$2\"], \"columns\": null, \"row_breaks\": [], \"rows\": \"$1:$2\", \"title\": \"Rows\"}]"))
        << out;
}

TEST_F(XlsPrintSettingsInteropTest, APrintScaleBeyondTheIntegersIsHeldToTheLargestPercent)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    // Below and within the percents a page may scale by, and beyond 32 bits.
    setCell(0, 0, u"small");
    document->setPrintSetting(kPrintScale, core::Value(core::Numeric(3)));
    printed = newDocument();
    test::setCellText(*printed, 0, 0, u"within");
    printed->setPrintSetting(kPrintScale, core::Value(core::Numeric(250)));
    rows = newDocument();
    test::setCellText(*rows, 0, 0, u"huge");
    rows->setPrintSetting(kPrintScale, core::Value(core::Numeric(int64_t{1} << 40)));
    const std::string book =
        writeWorkbookOf({document.get(), printed.get(), rows.get()}, {u"Small", u"Within", u"Huge"});
    const test::CommandResult converted =
        test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                         "/lo --headless --convert-to xlsx --outdir '" + folder + "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = probe("xls/xlsx_probe.py", "'" + folder + "/sheets.xlsx'");
    EXPECT_THAT(out, HasSubstr("\"scales\": [10, 250, 400]")) << out;
}

}  // namespace
}  // namespace tabra
