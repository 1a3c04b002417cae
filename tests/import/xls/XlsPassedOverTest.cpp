// What a worksheet holds that the document does not get as the file gives it (cells, notes and
// tables past the sheet's last column, merged areas that are backwards or too tall, page breaks
// outside the sheet, stray values of multiple-cell records, cells of a missing shared string or of
// an unknown formula result, a rule without ranges) is told to the warning sink, one line per kind
// for the sheet, while what fits lands as before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Warnings.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xls/XlsRecordBodies.h"
#include "model/area/AreaRef.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::xls::test {
namespace {

using Records = std::vector<std::pair<uint16_t, Bytes>>;

constexpr uint16_t kNumber = 0x0203, kLabel = 0x0204, kLabelSst = 0x00FD, kFormula = 0x0006, kString = 0x0207,
                   kMulRk = 0x00BD, kColInfo = 0x007D, kMergedCells = 0x00E5, kHorizontalPageBreaks = 0x001B,
                   kVerticalPageBreaks = 0x001A, kNote = 0x001C, kCf = 0x01B1, kFeature11 = 0x0872, kList12 = 0x0877;
// CF: a cell-value rule, greater than.
constexpr uint8_t kCellValue = 1, kGreaterThan = 5;
// A merged area spans at most these many rows.
constexpr uint16_t kMaxMergedRows = 1024;
constexpr const char* kWhere = "sheet \"Sheet1\" of the Workbook stream: ";

// A FORMULA with its cached result bytes and no formula.
Bytes formula(uint16_t row, uint16_t column, std::array<uint8_t, 8> result)
{
    Body body;
    body.u16(row).u16(column).u16(16);
    for (uint8_t b : result) body.u8(b);
    return body.u16(0).u32(0).u16(0);
}

// Page breaks, each before the line given, across the whole sheet.
Bytes pageBreaks(const std::vector<uint16_t>& lines)
{
    Body body;
    body.u16(uint16_t(lines.size()));
    for (uint16_t line : lines) body.u16(line).u16(0).u16(0xFFFF);
    return body;
}

BiffStream workbookPassingOver()
{
    const Records records = {
        {kNumber, number(0, 0, 1)},
        {kNumber, number(0, 300, 2)},                                       // past the last column
        {kLabel, label(1, 256, "far")},                                     // the same
        {kFormula, formula(0, 400, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF})},        // a text result past it,
        {kString, Body().text("computed")},                                 // counted once
        {kNumber, number(0, 1, std::numeric_limits<double>::quiet_NaN())},  // left blank
        {kLabelSst, Body().u16(0).u16(2).u16(16).u32(3)},                   // no shared strings at all
        {kFormula, formula(0, 3, {7, 0, 0, 0, 0, 0, 0xFF, 0xFF})},          // a result of no known kind
        {kMulRk,
         Body().u16(1).u16(0).u16(16).u32(0x192).u16(16).u32(0x196).u16(16).u32(0x19A).u16(1)},  // 3 values, 2 columns
        {kColInfo, Body().u16(300).u16(310).u16(2560).u16(16).u16(0).u16(0)},
        {kMergedCells,
         Body().u16(4) + rect({2, 3, 0, 1}) + rect({3, 2, 0, 0}) + rect({0, 1, 250, 260}) + rect({4, 2000, 0, 0})},
        {kHorizontalPageBreaks, pageBreaks({0, 2, 5000})},
        {kVerticalPageBreaks, pageBreaks({200})},
        {kNote, Body().u16(0).u16(300).u16(0).u16(1)},
        {kCf, cf(kCellValue, kGreaterThan, redFill(), integerToken(5), {})},  // before any CONDFMT
        {kFeature11, feature11({0, 1, 250, 260})},                            // a styled table past the last column
        {kList12, list12Style(0x04, "Mine")},
    };
    return workbookOf(sheetOf(records), workbookTableStyle("Mine"));
}

TEST_F(XlsImportTest, WhatHasNoPlaceIsToldPerKindAndWhatFitsLands)
{
    RecordingSink sink;
    {
        const core::WarningScope scope(sink);
        importStream(workbookPassingOver());
    }
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              std::string(kWhere) + "3 cells outside the document's grid passed over",
                              std::string(kWhere) + "1 column range passed over",
                              std::string(kWhere) + "2 merged areas passed over",
                              std::string(kWhere) + "1 merged area cut to the largest one may span",
                              std::string(kWhere) + "3 page breaks passed over",
                              std::string(kWhere) + "1 value past a record's last column passed over",
                              std::string(kWhere) + "1 cell naming a shared string the workbook lacks, left empty",
                              std::string(kWhere) + "1 formula cell with a result of no known kind passed over",
                              std::string(kWhere) + "1 number that is not finite, left blank",
                              std::string(kWhere) + "1 conditional-format rule before any range passed over",
                              std::string(kWhere) + "1 table outside the document's grid passed over",
                              std::string(kWhere) + "1 note outside the document's grid passed over",
                          }));

    // The cells that fit: the number, a blank for the NaN, an empty cell for the missing string;
    // the first two values of the MULRK.
    const std::string firstRows = "1\t\t\n100\t101\t\n";
    EXPECT_EQ(text().substr(0, firstRows.size()), firstRows);
    // The merged area A3:B4 as it is, and A5 down 1,024 rows.
    const MergedRectangles& merges = document->getMergedCells();
    std::vector<core::Rect> areas;
    for (const auto& [top, row] : merges)
        for (const auto& [left, entry] : row) areas.push_back(entry.rect);
    EXPECT_EQ(areas, (std::vector<core::Rect>{{0, 2, 1, 3}, {0, 4, 0, 4 + kMaxMergedRows - 1}}));
    // The one page break inside the sheet ends its page after row 2.
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
    for (int32_t row = 0; row < 6; ++row)
        EXPECT_EQ(document->getPageBottom(AreaRef(row, row, owner)), row == 1 ? 1u : 0u) << row;
}

TEST_F(XlsImportTest, ASheetThatFitsTellsNothing)
{
    RecordingSink sink;
    {
        const core::WarningScope scope(sink);
        importStream(workbookOf(sheetOf({{kNumber, number(0, 255, 1)},
                                         {kMergedCells, Body().u16(1) + rect({0, kMaxMergedRows - 1, 0, 1})},
                                         {kHorizontalPageBreaks, pageBreaks({1})}})));
    }
    EXPECT_EQ(sink.lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace tabra::xls::test
