// A sheet whose first used cell is past A1, read from a host's storage: it is anchored at that
// cell, and its tables, conditional formats, notes and drawings move up and left with its cells.
// The same workbook read from a file, where nothing moves, is the measure. What would land above
// or left of the document's grid is passed over and told to the warning sink.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Utf.h"
#include "core/Warnings.h"
#include "import/xls/XlsDrawingRecords.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xls/XlsRecordBodies.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xls::test {
namespace {

using Records = std::vector<std::pair<uint16_t, Bytes>>;

constexpr uint16_t kDimensions = 0x0200, kNumber = 0x0203, kLabel = 0x0204, kCondFmt = 0x01B0, kCf = 0x01B1, kFeature11 = 0x0872,
                   kList12 = 0x0877, kMsoDrawing = 0x00EC, kObj = 0x005D, kNote = 0x001C, kMsoDrawingGroup = 0x00EB;
// OBJ kinds: group, rectangle, oval, picture, comment.
constexpr uint16_t kGroupObject = 0, kRectangleObject = 2, kOvalObject = 3, kPictureObject = 8, kCommentObject = 25;
// CF: a cell-value rule, greater than.
constexpr uint8_t kCellValue = 1, kGreaterThan = 5;
// The sheets of these workbooks begin at C5: the anchor moves them up 4 rows and left 2 columns.
constexpr int32_t kAnchorRows = 4, kAnchorColumns = 2;
constexpr const char* kWhere = "sheet \"Sheet1\" of the Workbook stream: ";

Bytes dimensions(uint32_t firstRow, uint32_t rowEnd, uint16_t firstColumn, uint16_t columnEnd)
{
    return Body().u32(firstRow).u32(rowEnd).u16(firstColumn).u16(columnEnd).u16(0);
}

// A shape of the comment kind whose text becomes the note of the cell, with the records after it.
void appendNote(Records& records, uint16_t row, uint16_t column, uint16_t objectId, const std::string& text)
{
    records.push_back(record(kMsoDrawing, clientTextbox()));
    for (auto& r : txoRecords(text, {{0, 0}})) records.push_back(std::move(r));
    records.push_back(record(kNote, noteRecord(row, column, objectId)));
}

class XlsAnchoredSheetTest : public XlsImportTest {
protected:
    // What a cell shows: its text, back colour, bold font and note.
    std::string lookAt(int32_t row, int32_t column)
    {
        FormatPairView view;
        if (!document->findCell(row, column, view)) return {};
        std::string look = "[" + (view.first() ? core::utf16_to_utf8(view.first()->getTextString()) : std::string()) + "]";
        uint32_t index = 0;
        if (view.second() && view.second()->getProperty(kPropBackColor, index)) {
            const core::Color& color = document->getColor(int32_t(index));
            char text[8];
            std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
            look += text;
        }
        if (view.second() && view.second()->getProperty(kPropFont, index) && document->getFont(int32_t(index)).logFont().weight >= 700)
            look += " bold";
        if (view.first() && !view.first()->getNote().content().empty())
            look += " note " + core::utf16_to_utf8(view.first()->getNote().content()[0].second);
        return look;
    }
    // The looks of the cells of the document's first rows and columns, by (row, column).
    std::map<std::pair<int32_t, int32_t>, std::string> looks()
    {
        std::map<std::pair<int32_t, int32_t>, std::string> out;
        for (int32_t row = 0; row < 16; ++row)
            for (int32_t column = 0; column < 10; ++column)
                if (std::string look = lookAt(row, column); !look.empty()) out[{row, column}] = look;
        return out;
    }
    const DrawingList& drawings() { return document->getDrawings(); }
    std::string backColor(int32_t row, int32_t column)
    {
        const std::string look = lookAt(row, column);
        const size_t end = look.find(']');
        return end == std::string::npos ? std::string() : look.substr(end + 1, 6);
    }
};

CellArea moved(CellArea area, int32_t rows, int32_t columns)
{
    area.first.row -= rows;
    area.second.row -= rows;
    area.first.column -= columns;
    area.second.column -= columns;
    return area;
}

// C5:F10: a table over C5:D10 in the workbook's style, numbers in E6:E10 with "value > 5 gives a
// red fill", a picture, a rectangle, a group with a rectangle, and a note at F7. (The picture
// pool is the component's: here the picture shape keeps its place, not its picture.)
BiffStream workbookAtC5()
{
    const Bytes png{0x89, 'P', 'N', 'G'};
    const Bytes picture = shapeOf(1025, 0xA00, {fopt({{260, 1}}), clientAnchor(3, 256, 6, 64, 5, 0, 8, 128), clientData()});
    const Bytes rectangle = shapeOf(1026, 0xA00, {fopt({{385, 0x0000FF}}), clientAnchor(2, 512, 7, 128, 4, 0, 9, 0), clientData()});
    const Bytes group = container(0xF003, {
        container(0xF004, {rect(0xF009, 0, 0, 1000, 1000), fsp(1027, 0x201), clientAnchor(4, 100, 5, 10, 5, 900, 9, 200)}),
        shapeOf(1028, 0xA02, {rect(0xF00F, 0, 0, 500, 1000)}),
    });
    const Bytes noteShape = shapeOf(1029, 0xA00, {fopt({{128, 0}}), clientAnchor(6, 0, 5, 0, 7, 0, 7, 0)});
    Records records = {{kDimensions, dimensions(4, 10, 2, 6)}, {kLabel, label(4, 2, "name")}, {kLabel, label(4, 3, "value")}};
    const double values[] = {3, 6, 9, 2, 7};
    for (uint16_t row = 5; row <= 9; ++row) {
        records.push_back({kLabel, label(row, 2, "n" + std::to_string(row))});
        records.push_back({kNumber, number(row, 3, row)});
        records.push_back({kNumber, number(row, 4, values[row - 5])});
    }
    records.push_back({kCondFmt, condFmt(1, {5, 9, 4, 4})});
    records.push_back({kCf, cf(kCellValue, kGreaterThan, redFill(), integerToken(5), {})});
    records.push_back({kFeature11, feature11({4, 9, 2, 3})});
    records.push_back({kList12, list12Style(0x04, "Mine")});
    records.push_back(record(kMsoDrawing, sheetDrawing({picture, rectangle, group, noteShape})));
    for (const auto& [kind, id] : std::vector<std::pair<uint16_t, uint16_t>>{
             {kPictureObject, 1}, {kRectangleObject, 2}, {kGroupObject, 3}, {kRectangleObject, 4}, {kCommentObject, 5}})
        records.push_back(record(kObj, objRecord(kind, id)));
    appendNote(records, 6, 5, 5, "note text");
    std::vector<Bytes> globals = workbookTableStyle("Mine");
    globals.push_back(globalsRecord(kMsoDrawingGroup, drawingGroup({fbse(0xF01E, 0x6E0, rasterBlip(png))})));
    return workbookOf(sheetOf(records), globals);
}

TEST_F(XlsAnchoredSheetTest, TablesConditionalFormatsNotesAndDrawingsMoveWithTheCells)
{
    const BiffStream book = workbookAtC5();

    // From a file, at the sheet's own cells.
    importStream(book);
    const auto atSheetCells = looks();
    // The table: a bold dark header, two rows of the first stripe, one of the whole table's colour.
    const char* tableColors[] = {"112233", "445566", "445566", "EEEEEE", "445566", "445566"};
    for (int32_t row = 4; row <= 9; ++row)
        for (int32_t column = 2; column <= 3; ++column) EXPECT_EQ(backColor(row, column), tableColors[row - 4]) << row << " " << column;
    EXPECT_EQ(lookAt(4, 2), "[name]112233 bold");
    // The rule: red on the cells above 5, E7, E8 and E10.
    for (int32_t row = 5; row <= 9; ++row) EXPECT_EQ(backColor(row, 4), row == 6 || row == 7 || row == 9 ? "FF0000" : "") << row;
    EXPECT_EQ(lookAt(6, 5), "[] note note text");
    ASSERT_EQ(drawings().size(), 3u);
    std::vector<core::ComPtr<DrawingItem>> fromFile(drawings().begin(), drawings().end());
    EXPECT_EQ(fromFile[0]->getDrawingType(), kPictureDrawing);
    EXPECT_EQ(fromFile[0]->getStoredAnchor().first.column, 3);
    EXPECT_EQ(fromFile[0]->getStoredAnchor().first.row, 6);
    EXPECT_EQ(fromFile[1]->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(fromFile[2]->getDrawingType(), kGroupDrawing);

    // From the host's storage, anchored at C5: everything 4 rows up and 2 columns left.
    SetUp();
    RecordingSink sink;
    {
        const core::WarningScope scope(sink);
        importStorage(book);
    }
    EXPECT_EQ(sink.lines, std::vector<std::string>{});
    std::map<std::pair<int32_t, int32_t>, std::string> expected;
    for (const auto& [at, look] : atSheetCells) expected[{at.first - kAnchorRows, at.second - kAnchorColumns}] = look;
    EXPECT_EQ(looks(), expected);
    ASSERT_EQ(drawings().size(), fromFile.size());
    for (size_t i = 0; i < fromFile.size(); ++i) {
        const DrawingItem& anchored = *drawings()[i];
        EXPECT_EQ(anchored.getDrawingType(), fromFile[i]->getDrawingType()) << i;
        EXPECT_EQ(anchored.getStoredAnchor(), moved(fromFile[i]->getStoredAnchor(), kAnchorRows, kAnchorColumns)) << i;
        ASSERT_EQ(anchored.getChildren().size(), fromFile[i]->getChildren().size()) << i;
        for (size_t j = 0; j < anchored.getChildren().size(); ++j)
            EXPECT_EQ(anchored.getChildren()[j]->getStoredAnchor(), fromFile[i]->getChildren()[j]->getStoredAnchor()) << i << " " << j;
    }
}

// C5:F10 again, with a table over B4:C8 whose header row is above the anchor, a rule over D3:E6
// (cut at the anchor's row) and one over A1:B2 (wholly above it), an oval inside, a rectangle and
// a group that begin left of the anchor, and a note in row 3.
BiffStream workbookReachingPastTheAnchor()
{
    Records records = {{kDimensions, dimensions(4, 10, 2, 6)}};
    for (uint16_t row = 4; row <= 6; ++row)
        for (uint16_t column = 2; column <= 4; ++column) records.push_back({kNumber, number(row, column, 9)});
    records.push_back({kFeature11, feature11({3, 7, 1, 2})});
    records.push_back({kList12, list12Style(0x04, "Mine")});
    records.push_back({kCondFmt, condFmt(1, {2, 5, 3, 4})});
    records.push_back({kCf, cf(kCellValue, kGreaterThan, redFill(), integerToken(5), {})});
    records.push_back({kCondFmt, condFmt(2, {0, 1, 0, 1})});
    records.push_back({kCf, cf(kCellValue, kGreaterThan, redFill(), integerToken(5), {})});
    const Bytes oval = shapeOf(1025, 0xA00, {clientAnchor(2, 0, 4, 0, 4, 0, 6, 0)});
    const Bytes rectangle = shapeOf(1026, 0xA00, {clientAnchor(1, 0, 4, 0, 3, 0, 6, 0)});
    const Bytes group = container(0xF003, {
        container(0xF004, {rect(0xF009, 0, 0, 1000, 1000), fsp(1027, 0x201), clientAnchor(3, 0, 3, 0, 5, 0, 6, 0)}),
        shapeOf(1028, 0xA02, {rect(0xF00F, 0, 0, 500, 1000)}),
    });
    const Bytes noteShape = shapeOf(1029, 0xA00, {fopt({{128, 0}}), clientAnchor(6, 0, 2, 0, 7, 0, 4, 0)});
    records.push_back(record(kMsoDrawing, sheetDrawing({oval, rectangle, group, noteShape})));
    for (const auto& [kind, id] : std::vector<std::pair<uint16_t, uint16_t>>{
             {kOvalObject, 1}, {kRectangleObject, 2}, {kGroupObject, 3}, {kRectangleObject, 4}, {kCommentObject, 5}})
        records.push_back(record(kObj, objRecord(kind, id)));
    appendNote(records, 2, 5, 5, "above");
    return workbookOf(sheetOf(records), workbookTableStyle("Mine"));
}

TEST_F(XlsAnchoredSheetTest, WhatReachesAboveOrLeftOfTheAnchorIsCutOrPassedOverAndReported)
{
    const BiffStream book = workbookReachingPastTheAnchor();
    RecordingSink sink;
    {
        const core::WarningScope scope(sink);
        importStorage(book);
    }
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              std::string(kWhere) + "1 conditional-format range outside the document's grid passed over",
                              std::string(kWhere) + "1 conditional-format range cut at the edge of the document's grid",
                              std::string(kWhere) + "1 table cut at the edge of the document's grid",
                              std::string(kWhere) + "2 drawings outside the document's grid passed over",
                              std::string(kWhere) + "1 note outside the document's grid passed over",
                          }));
    // The table is painted as a whole: its header row, above the anchor, is not written, and its
    // stripes fall where they would; of its columns only C is in the document.
    const char* tableColors[] = {"445566", "445566", "EEEEEE", "445566"};
    for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(backColor(row, 0), tableColors[row]) << row;
    EXPECT_EQ(lookAt(0, 0), "[9]445566");
    // The rule cut at the anchor's row formats D5:E6, now B1:C2; row 7 of the sheet was outside it.
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 1; column <= 2; ++column) EXPECT_EQ(backColor(row, column), row < 2 ? "FF0000" : "") << row << " " << column;
    // Only the oval, which lies inside, is drawn, at A1 to C3.
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(drawings().front()->getDrawingType(), kEllipseDrawing);
    EXPECT_EQ(drawings().front()->getStoredAnchor(), (CellArea{{0, 0, 0, 0}, {2, 2, 0, 0}}));

    // From a file nothing moves and nothing is passed over.
    SetUp();
    sink.lines.clear();
    {
        const core::WarningScope scope(sink);
        importStream(book);
    }
    EXPECT_EQ(sink.lines, std::vector<std::string>{});
    EXPECT_EQ(drawings().size(), 3u);
    EXPECT_EQ(lookAt(3, 1), "[]112233 bold");
}

}  // namespace
}  // namespace tabra::xls::test
