// The records of the workbook's print names: none without a print area or titles; otherwise the
// workbook's own sheets, one reference for each sheet named, and the built-in names local to
// their sheets, the titles of rows and columns united.
#include "export/excel/workbook/XlsPrintNames.h"

#include <gtest/gtest.h>

#include <vector>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffScope.h"

namespace tabra {
namespace {

std::vector<test::FramedRecord> recordsOf(const std::vector<XlsPrintRanges>& sheets)
{
    test::MemoryBiff out;
    BiffScope globals(out.stream);
    writePrintNames(globals, sheets);
    return test::framedRecords(out.bytes());
}

TEST(XlsPrintNames, AWorkbookThatPrintsWholeSheetsWritesNoNames)
{
    EXPECT_TRUE(recordsOf({}).empty());
    EXPECT_TRUE(recordsOf({XlsPrintRanges{}, XlsPrintRanges{}}).empty());
}

TEST(XlsPrintNames, TheNamedSheetsAreReferencedAndTheirNamesAreLocalToThem)
{
    XlsPrintRanges printed;
    printed.area = XlsGridArea{1, 4, 0, 1};
    printed.titleRows = XlsGridArea{0, 0, 0, kLastSheetColumn};
    printed.titleColumns = XlsGridArea{0, kLastSheetRow, 0, 0};
    const std::vector<test::FramedRecord> records = recordsOf({XlsPrintRanges{}, printed, XlsPrintRanges{}});
    ASSERT_EQ(records.size(), 4u);
    // Three sheets of this workbook; one reference, to sheet 1 alone.
    EXPECT_EQ(records[0].id, 0x01AE);
    EXPECT_EQ(records[0].body, (std::vector<uint8_t>{3, 0, 0x01, 0x04}));
    EXPECT_EQ(records[1].id, 0x0017);
    EXPECT_EQ(records[1].body, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 1, 0}));
    // Built-in, a one-character name, the formula's size, local to the second sheet, the code.
    const std::vector<uint8_t> areaName{0x20, 0, 0, 1, 11, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0x06,
                                        0x3B, 0, 0, 1, 0, 4, 0, 0, 0, 1, 0};
    EXPECT_EQ(records[2].id, 0x0018);
    EXPECT_EQ(records[2].body, areaName);
    // The columns and the rows united under a memory-function token of 23 bytes.
    const std::vector<uint8_t> titlesName{0x20, 0, 0, 1, 26, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0x07,
                                          0x29, 23, 0,
                                          0x3B, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0,
                                          0x3B, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0,
                                          0x10};
    EXPECT_EQ(records[3].body, titlesName);
}

}  // namespace
}  // namespace tabra
