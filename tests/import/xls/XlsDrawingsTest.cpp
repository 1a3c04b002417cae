// The drawings of crafted workbooks: shapes by the kind of their OBJ records, anchors, groups,
// fills and lines, texts, notes and pictures of the picture store, and hostile drawing records
// (a text record inside a shape, complex property data, blip and metafile lengths beyond their
// bytes), each read within bounded memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/Deflate.h"
#include "import/xls/BiffReader.h"
#include "import/xls/WorkbookGlobals.h"
#include "import/xls/XlsDrawingRecords.h"
#include "import/xls/drawing/FillPatterns.h"
#include "import/xls/drawing/StoredPictureFile.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/sheet/ColumnSet.h"
#include "support/LargestAllocation.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"

namespace tabra::xls::test {
namespace {

using Records = std::vector<std::pair<uint16_t, Bytes>>;

// Identifiers of the BIFF records that carry drawings. kMsoDrawingGroup belongs to the workbook's
// globals, the others to a sheet.
constexpr uint16_t kMsoDrawing = 0x00EC, kObj = 0x005D, kNote = 0x001C, kMsoDrawingGroup = 0x00EB;

// A shape of the sheet's drawing with its OBJ record, the drawing in the record before it.
Records shapeRecords(const Bytes& shape, uint16_t objectType, uint16_t objectId)
{
    // An OBJ record is paired with its shape by number: in these tests object n belongs to shape
    // 1024 + n, so shape 1025 needs object 1. Shape 1024 is the outermost group that sheetDrawing
    // adds itself.
    return {record(kMsoDrawing, sheetDrawing({shape})), record(kObj, objRecord(objectType, objectId))};
}

// Tests build drawing records, import them as a one-sheet workbook and look at the document's list
// of drawings. A drawing's look is not stored in the item: its content names a format, and the
// format's properties name colours and lines in the document.
class XlsDrawingsTest : public XlsImportTest {
protected:
    // The globals are extra records for the workbook part ahead of the sheets, which is where the
    // drawing group with the picture store goes.
    void importSheet(const Records& records, const std::vector<Bytes>& globals = {}) { importStream(workbookOf(sheetOf(records), globals)); }

    const DrawingList& drawings() { return document->getDrawings(); }
    const CellFormat& formatOf(const DrawingItem& drawing) { return *document->getFormat(drawing.getContent().getFormatIndex()); }
    // A property that is not set leaves the start value 0xDEADBEEF in place, and tests compare
    // with that number to tell a missing property from one that is 0.
    uint32_t property(const DrawingItem& drawing, int number)
    {
        uint32_t value = 0xDEADBEEF;
        formatOf(drawing).getProperty(number, value);
        return value;
    }
    // 0x00BBGGRR of a colour property.
    uint32_t colorOf(const DrawingItem& drawing, int number) { return document->getColor(int32_t(property(drawing, number))).rgb(); }
    // A drawing's outline is kept as the left border of its format, an index into the document's
    // lines. The property must be set, because otherwise the marker of property() would be used as
    // the index.
    core::Y4Line lineOf(const DrawingItem& drawing) { return document->getLine(int32_t(property(drawing, kPropLeftBorder))); }
};

TEST_F(XlsDrawingsTest, RectangleLiesAtItsAnchorWithItsFillAndLine)
{
    // Property 385 is the fill colour, 448 the line colour and 459 the line width. Colours are
    // 0x00BBGGRR and widths count 12700 to the point, so 25400 gives the width 2. An offset of 512
    // is half of a column's 1024, and 128 half of a row's 256.
    importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt({{385, 0x000000FF}, {448, 0x00FF0000}, {459, 25400}}),
                                                   clientAnchor(1, 512, 2, 0, 3, 0, 4, 128), clientData()}),
                             2, 1));
    // An assertion that ends the test, since front() on an empty list is undefined.
    ASSERT_EQ(drawings().size(), 1u);
    const DrawingItem& box = *drawings().front();
    EXPECT_EQ(box.getDrawingType(), kRectangleDrawing);
    const CellArea area = box.getStoredAnchor();
    EXPECT_EQ(area.first.column, 1);
    EXPECT_EQ(area.first.row, 2);
    EXPECT_GT(area.first.columnOffset, 0);  // half the column's width
    EXPECT_EQ(area.second.column, 3);
    EXPECT_EQ(area.second.row, 4);
    EXPECT_EQ(area.second.columnOffset, 0);
    EXPECT_GT(area.second.rowOffset, 0);  // half the row's height
    // A solid fill may be written as pattern 0 or with no pattern property at all, and both are
    // accepted.
    EXPECT_TRUE(property(box, kPropPattern) == 0xDEADBEEF || property(box, kPropPattern) == 0);
    EXPECT_EQ(colorOf(box, kPropBackColor), 0x0000FFu);  // red
    EXPECT_EQ(colorOf(box, kPropBorderColor), 0xFF0000u);  // blue
    EXPECT_EQ(lineOf(box).type, 1u);
    EXPECT_EQ(lineOf(box).width, 2u);
}

TEST_F(XlsDrawingsTest, ShapesBecomeTheDrawingsTheirObjectKindsName)
{
    struct Case {
        uint16_t objectType;
        int expectedType;  // 0: no drawing
        bool unfilled;
    };
    // Kinds 4 and 9 have no drawing type of their own and become a line and a rectangle. Kinds 6
    // and 8 come out unfilled, and 5, 7 and 25 make no drawing even though their shape has an
    // anchor.
    const Case cases[] = {{1, kLineDrawing, false}, {2, kRectangleDrawing, false}, {3, kEllipseDrawing, false}, {4, kLineDrawing, false},
                          {6, kRectangleDrawing, true}, {8, kPictureDrawing, true}, {9, kRectangleDrawing, false},
                          {5, 0, false},  {7, 0, false},  {25, 0, false}};
    for (const Case& c : cases) {
        SetUp();
        importSheet(shapeRecords(shapeOf(1025, 0xA00, {clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), c.objectType, 1));
        ASSERT_EQ(drawings().size(), c.expectedType ? 1u : 0u) << c.objectType;
        if (!c.expectedType) continue;
        EXPECT_EQ(int(drawings().front()->getDrawingType()), c.expectedType) << c.objectType;
        // Pattern 255 means no fill. Comparing the two truth values checks both ways: an unfilled
        // kind must have 255 and a filled one must not. A missing property counts as filled.
        EXPECT_EQ(property(*drawings().front(), kPropPattern) == 255, c.unfilled) << c.objectType;
    }
    // A shape without its OBJ record, and a deleted one, make no drawing.
    SetUp();
    // Object 7 does not go with shape 1025, so the shape is left without an object.
    importSheet(shapeRecords(shapeOf(1025, 0xA00, {clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 2, 7));
    EXPECT_TRUE(drawings().empty());
    SetUp();
    // The flags 0xA08 are the usual 0xA00 with the deleted bit 0x08 added. The object number
    // matches this time, so the bit alone keeps the shape out.
    importSheet(shapeRecords(shapeOf(1025, 0xA08, {clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 2, 1));
    EXPECT_TRUE(drawings().empty());
}

TEST_F(XlsDrawingsTest, FlippedShapeExchangesItsCorners)
{
    // The bit 0x40 in 0xA40 flips the shape horizontally. The anchor runs from column 2 to 5 and
    // is stored from 5 to 2, while the rows keep their order.
    importSheet(shapeRecords(shapeOf(1025, 0xA40, {clientAnchor(2, 0, 1, 0, 5, 0, 3, 0)}), 1, 1));
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(drawings().front()->getStoredAnchor().first.column, 5);
    EXPECT_EQ(drawings().front()->getStoredAnchor().second.column, 2);
    EXPECT_EQ(drawings().front()->getStoredAnchor().first.row, 1);
}

TEST_F(XlsDrawingsTest, LineWidthsDashingsAndLineFlags)
{
    struct Case {
        std::vector<Property> properties;
        uint32_t kind, width;
    };
    // Widths are rounded to whole points: 12700 is 1, 19050 is 1.5 and becomes 2, 38100 is 3.
    // Without property 459 the width is 1. Property 462 picks the dashing, and in 511 the upper
    // half says which flags are given while the lower half holds their values, here 0.
    const Case cases[] = {
        {{{459, 12700}}, 1, 1},
        {{{459, 19050}}, 1, 2},
        {{{459, 38100}, {462, 1}}, 2, 3},
        {{{462, 2}}, 3, 1},
        {{{462, 8}}, 4, 1},
        {{{462, 10}}, 5, 1},
        {{{459, 38100}, {462, 11}}, 0, 3},  // not known: no line, the width kept
        {{{511, 0x00080000}}, 0, 1},        // the line flag given and clear
    };
    for (const Case& c : cases) {
        SetUp();
        importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt(c.properties), clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 2, 1));
        ASSERT_EQ(drawings().size(), 1u);
        // The message names the last property of the case, which is the one that decides the
        // line's kind.
        EXPECT_EQ(lineOf(*drawings().front()).type, c.kind) << c.properties.back().id << "=" << c.properties.back().value;
        EXPECT_EQ(lineOf(*drawings().front()).width, c.width) << c.properties.back().id << "=" << c.properties.back().value;
    }
}

TEST_F(XlsDrawingsTest, ShapesPastTheLinesAFormatCanNameKeepTheDefaultOutline)
{
    // 300 shapes of as many line widths fill the line pool past the 256 lines a format's outline
    // names; the sheet's drawing opens in the first record, each later shape has its own.
    constexpr uint32_t kShapes = 300;
    // The widths are 1 to 300 points, all different, so that no two shapes can share a line.
    std::vector<Bytes> shapes;
    for (uint32_t i = 0; i < kShapes; ++i)
        shapes.push_back(
            shapeOf(1025 + i, 0xA00, {fopt({{459, 12700 * (i + 1)}}), clientAnchor(0, 0, 0, 0, 1, 0, 1, 0)}));
    // The container lengths are written here for all 300 shapes. They stay as they are when the
    // bytes are cut below, so the outermost group remains open and takes in the shapes of the
    // following records.
    Bytes drawing = sheetDrawing(shapes);
    // Counts the bytes of every shape but the first. They stand at the very end of the drawing, so
    // shortening it by this sum leaves the headers and shape 0.
    size_t tail = 0;
    for (uint32_t i = 1; i < kShapes; ++i) tail += shapes[i].size();
    drawing.resize(drawing.size() - tail);
    Records records{record(kMsoDrawing, drawing), record(kObj, objRecord(2, 1))};
    for (uint32_t i = 1; i < kShapes; ++i) {
        records.push_back(record(kMsoDrawing, shapes[i]));
        // The object number i + 1 matches the shape number 1025 + i.
        records.push_back(record(kObj, objRecord(2, uint16_t(i + 1))));
    }
    ASSERT_NO_THROW(importSheet(records));
    ASSERT_EQ(drawings().size(), kShapes);
    EXPECT_EQ(lineOf(*drawings().front()).width, 1u);
    // Asks with hasProperty and not through lineOf, which needs the property to be there.
    EXPECT_FALSE(formatOf(*drawings().back()).hasProperty(kPropLeftBorder));
}

TEST_F(XlsDrawingsTest, GroupMembersLieInTenThousandthsOfTheirGroup)
{
    // The first shape describes the group itself: its 0xF009 rectangle sets the coordinates of the
    // members, 2000 wide and 1000 high, and its client anchor places the group on the sheet.
    // Members carry a 0xF00F rectangle in those coordinates in place of a cell anchor.
    const Bytes group = container(0xF003, {
        container(0xF004, {rect(0xF009, 0, 0, 2000, 1000), fsp(1025, 0x201), clientAnchor(1, 0, 1, 0, 6, 0, 8, 0)}),
        shapeOf(1026, 0xA02, {rect(0xF00F, 500, 250, 1500, 750)}),
        shapeOf(1027, 0xA42, {rect(0xF00F, 0, 0, 1000, 1000)}),
    });
    // One drawing record can hold several shapes. Their OBJ records follow it together, the
    // group's own (kind 0) included.
    importSheet({record(kMsoDrawing, sheetDrawing({group})), record(kObj, objRecord(0, 1)), record(kObj, objRecord(2, 2)),
                 record(kObj, objRecord(3, 3))});
    // The members are not listed beside the group but only as its children.
    ASSERT_EQ(drawings().size(), 1u);
    const DrawingItem& drawing = *drawings().front();
    EXPECT_EQ(drawing.getDrawingType(), kGroupDrawing);
    EXPECT_EQ(drawing.getStoredAnchor().first.column, 1);
    EXPECT_EQ(drawing.getStoredAnchor().second.row, 8);
    ASSERT_EQ(drawing.getChildren().size(), 2u);
    EXPECT_EQ(drawing.getChildren()[0]->getDrawingType(), kRectangleDrawing);
    // The column and row fields hold ten-thousandths here: 500 of 2000 is 2500, 1500 is 7500, and
    // 250 and 750 of 1000 give the same pair.
    EXPECT_EQ(drawing.getChildren()[0]->getStoredAnchor(), (CellArea{{2500, 2500, 0, 0}, {7500, 7500, 0, 0}}));
    // Flipped horizontally: its left and right exchanged.
    EXPECT_EQ(drawing.getChildren()[1]->getStoredAnchor(), (CellArea{{5000, 0, 0, 0}, {0, 10000, 0, 0}}));
}

TEST_F(XlsDrawingsTest, NestedGroupLiesInItsParentByItsChildAnchor)
{
    // The inner group has both kinds of rectangle: 0xF00F puts it into its parent's coordinates,
    // and 0xF009 opens its own, 100 by 100, for the shape inside. The flags 0x203 mark it as a
    // group and a child at once.
    const Bytes inner = container(0xF003, {
        container(0xF004, {rect(0xF009, 0, 0, 100, 100), fsp(1027, 0x203), rect(0xF00F, 1000, 0, 2000, 1000)}),
        shapeOf(1028, 0xA02, {rect(0xF00F, 0, 0, 50, 100)}),
    });
    const Bytes outer = container(0xF003, {
        container(0xF004, {rect(0xF009, 0, 0, 2000, 1000), fsp(1025, 0x201), clientAnchor(1, 0, 1, 0, 6, 0, 8, 0)}),
        shapeOf(1026, 0xA02, {rect(0xF00F, 0, 0, 1000, 1000)}),
        inner,
    });
    importSheet({record(kMsoDrawing, sheetDrawing({outer})), record(kObj, objRecord(0, 1)), record(kObj, objRecord(2, 2)),
                 record(kObj, objRecord(0, 3)), record(kObj, objRecord(3, 4))});
    ASSERT_EQ(drawings().size(), 1u);
    const DrawingItem& group = *drawings().front();
    ASSERT_EQ(group.getChildren().size(), 2u);
    EXPECT_EQ(group.getChildren()[0]->getDrawingType(), kRectangleDrawing);
    const DrawingItem& nested = *group.getChildren()[1];
    EXPECT_EQ(nested.getDrawingType(), kGroupDrawing);
    // Measured in the outer group: 1000 of 2000 gives 5000 and 2000 gives 10000, while the height
    // fills all of the 1000.
    EXPECT_EQ(nested.getStoredAnchor(), (CellArea{{5000, 0, 0, 0}, {10000, 10000, 0, 0}}));
    ASSERT_EQ(nested.getChildren().size(), 1u);
    EXPECT_EQ(nested.getChildren()[0]->getDrawingType(), kEllipseDrawing);
    // In the nested group's own coordinates.
    EXPECT_EQ(nested.getChildren()[0]->getStoredAnchor(), (CellArea{{0, 0, 0, 0}, {5000, 10000, 0, 0}}));
}

TEST_F(XlsDrawingsTest, ShapesOfLaterRecordsJoinTheOpenGroup)
{
    // The outermost group opens in the first record; its second shape comes in the next record.
    const Bytes first = shapeOf(1025, 0xA00, {clientAnchor(0, 0, 0, 0, 1, 0, 1, 0)});
    const Bytes second = shapeOf(1026, 0xA00, {clientAnchor(2, 0, 2, 0, 3, 0, 3, 0)});
    // Built with both shapes so that the group's length counts the second one too, then cut before
    // it. The second drawing record starts with that shape, without any container header of its
    // own.
    Bytes drawing = sheetDrawing({first, second});
    const Bytes tail(drawing.end() - std::ptrdiff_t(second.size()), drawing.end());
    drawing.resize(drawing.size() - second.size());
    importSheet({record(kMsoDrawing, drawing), record(kObj, objRecord(2, 1)), record(kMsoDrawing, tail), record(kObj, objRecord(3, 2))});
    ASSERT_EQ(drawings().size(), 2u);
    EXPECT_EQ(drawings()[0]->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(drawings()[1]->getDrawingType(), kEllipseDrawing);
    EXPECT_EQ(drawings()[1]->getStoredAnchor().first.column, 2);
}

TEST_F(XlsDrawingsTest, TextRecordInsideAShapeIsPassedOverByItsLength)
{
    // Sixteen bytes that would read as a shape id and deleted-group flags.
    const Bytes text = artRecord(0xF00C, 0, 0, Bytes(16, 0xFF));
    // The text record comes first in the shape, before its properties and its anchor. Colour and
    // column can only be right if reading resumes exactly behind the 16 bytes.
    importSheet(shapeRecords(shapeOf(1025, 0xA00, {text, fopt({{385, 0x000000FF}}), clientAnchor(1, 0, 1, 0, 2, 0, 2, 0)}), 2, 1));
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(drawings().front()->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(drawings().front()->getStoredAnchor().first.column, 1);
    EXPECT_EQ(colorOf(*drawings().front(), kPropBackColor), 0x0000FFu);
}

TEST_F(XlsDrawingsTest, ComplexPropertyDataIsNoProperty)
{
    // One property whose complex data holds six bytes that would read as a green line colour.
    const Bytes complex = Body().u16(448).u32(0x0000FF00);
    // The bit 0x8000 marks a complex property, whose value 6 is the length of data placed behind
    // the property table. The record's header counts one property, so the table ends before those
    // bytes.
    importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt({{0x8000 | 0x0145, 6}}, complex), clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 2, 1));
    ASSERT_EQ(drawings().size(), 1u);
    // The line keeps the default black. Green would mean that the complex data had been read as
    // property 448.
    EXPECT_EQ(colorOf(*drawings().front(), kPropBorderColor), 0x000000u);
}

TEST_F(XlsDrawingsTest, ShapeTextMakesAGroupOfTheShapeAndATextDrawing)
{
    // The text does not come with the shape: a further drawing record holds the text box, and the
    // TXO with its characters and runs follows it.
    Records records = shapeRecords(shapeOf(1025, 0xA00, {fopt({{128, 0}}), clientAnchor(0, 0, 0, 0, 3, 0, 3, 0), clientData()}), 2, 1);
    records.push_back(record(kMsoDrawing, clientTextbox()));
    // Runs at 0, 2, 10 and 12: the run at 2 formats the longest stretch.
    for (auto& r : txoRecords("abcdefghijkl", {{0, 200}, {2, 0}, {10, 200}, {12, 200}}, 0x0024)) records.push_back(std::move(r));
    importSheet(records);
    ASSERT_EQ(drawings().size(), 1u);
    const DrawingItem& group = *drawings().front();
    ASSERT_EQ(group.getDrawingType(), kGroupDrawing);
    ASSERT_EQ(group.getChildren().size(), 2u);
    EXPECT_EQ(group.getChildren()[0]->getDrawingType(), kRectangleDrawing);
    const DrawingItem& text = *group.getChildren()[1];
    EXPECT_EQ(text.getDrawingType(), kTextDrawing);
    EXPECT_EQ(text.getContent().plainText(), u"abcdefghijkl");
    // The stretches are 2, 8 and 2 characters long, and the last run starts at 12, the end of the
    // text, so it covers nothing. The font must come from the run at 2, since a run whose font
    // does not exist would leave the property unset, as the next test shows.
    EXPECT_NE(property(text, kPropFont), 0xDEADBEEFu);
    // Centred both ways: the codes 2 of the options 0x0024.
    EXPECT_EQ(property(text, kPropHorizontalAlignment), 6u);
    // The options keep the horizontal code in bits 1 to 3 and the vertical code in bits 4 to 6.
    // For 0x0024 both 0x24 >> 1 & 7 and 0x24 >> 4 & 7 are 2.
    EXPECT_EQ(property(text, kPropVerticalAlignment), 24u);
    // The text drawing has no line of its own, because the rectangle beside it in the group
    // carries the outline.
    EXPECT_EQ(lineOf(text).type, 0u);
}

TEST_F(XlsDrawingsTest, TextRunFontPastTheFontsGivesNoFont)
{
    // Kind 6 becomes a group of shape and text just as kind 2 does. Its only run names font 4000,
    // so no other run can supply a font.
    Records records = shapeRecords(shapeOf(1025, 0xA00, {fopt({{128, 0}}), clientAnchor(0, 0, 0, 0, 3, 0, 3, 0)}), 6, 1);
    for (auto& r : txoRecords("text", {{0, 4000}})) records.push_back(std::move(r));
    importSheet(records);
    ASSERT_EQ(drawings().size(), 1u);
    ASSERT_EQ(drawings().front()->getChildren().size(), 2u);
    EXPECT_EQ(property(*drawings().front()->getChildren()[1], kPropFont), 0xDEADBEEFu);
}

TEST_F(XlsDrawingsTest, NoteTakesItsShapesTextAndRaisesTheUsedColumns)
{
    // Kind 25 is the note's shape. It lies in columns 41 to 43, to the right of the note's cell in
    // column 40, so the two can be told apart in the column count below.
    Records records = shapeRecords(shapeOf(1025, 0xA00, {fopt({{128, 0}}), clientAnchor(41, 0, 1, 0, 43, 0, 5, 0)}), 25, 1);
    records.push_back(record(kMsoDrawing, clientTextbox()));
    for (auto& r : txoRecords("note text", {{0, 0}})) records.push_back(std::move(r));
    // The note names its shape by object number 1, and its text is the one given to that object by
    // the TXO above.
    records.push_back(record(kNote, noteRecord(2, 40, 1)));
    records.push_back(record(0x0203, Body().u16(0).u16(0).u16(16).f64(1)));
    importSheet(records);
    EXPECT_TRUE(drawings().empty());
    CellFormatRef cell(nullptr, nullptr);
    // The cell in row 2, column 40 has no value record of its own. This call would add it if it
    // were absent, so the proof lies in the note found on it.
    document->getOrAddCell(cell, 2, 40);
    // Ends the test on an empty note before its first entry is read.
    ASSERT_EQ(cell.owner()->getNote().content().size(), 1u);
    EXPECT_EQ(cell.owner()->getNote().content()[0].second, u"note text");
    // The note's column counts among the used columns; its shape, which makes no drawing, not.
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 41);
}

TEST_F(XlsDrawingsTest, NoteColumnCountsAmongTheUsedColumns)
{
    // No shape has the object number 1 here, so the column counts because of the NOTE record
    // alone.
    importSheet({record(kNote, noteRecord(0, 40, 1)), record(0x0203, Body().u16(0).u16(0).u16(16).f64(1))});
    EXPECT_GE(document->getDefaultColumnSet()->getColumnCount(), 41);
}

TEST_F(XlsDrawingsTest, DrawingsRaiseTheUsedAreaAndShapesWithoutDrawingsDoNot)
{
    const Records cell = {record(0x0203, Body().u16(0).u16(0).u16(16).f64(1))};
    // The anchor ends in column 40 and row 1000, far beyond the only cell in row 0, column 0. That
    // makes 41 columns, numbered 0 to 40.
    Records drawn = shapeRecords(shapeOf(1025, 0xA00, {clientAnchor(38, 0, 998, 0, 40, 0, 1000, 0)}), 2, 1);
    drawn.insert(drawn.end(), cell.begin(), cell.end());
    importSheet(drawn);
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 41);
    // The document written out as text has one line for each used row, which makes the number of
    // rows countable.
    const std::string rows = text();
    // Rows 0 to 1000, a line feed between each two.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1000);
    // A chart is not drawn: its anchor leaves the sheet as its cells make it.
    SetUp();
    Records chart = shapeRecords(shapeOf(1025, 0xA00, {clientAnchor(38, 0, 998, 0, 40, 0, 1000, 0)}), 5, 1);
    chart.insert(chart.end(), cell.begin(), cell.end());
    importSheet(chart);
    // One column, that of the single cell, although the chart's anchor is the same as the
    // rectangle's above.
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 1);
}

// ---- The picture store --------------------------------------------------------------------------
// The document's picture pool is the component's (tests/component/files/XlsDrawingsImportTest.cpp
// reads pictures into documents); here the store and its picture files.

class XlsPictureStoreTest : public XlsDrawingsTest {
protected:
    // A picture shape naming the store's first entry, in a workbook whose drawing group is given.
    void importPicture(const Bytes& group)
    {
        // Property 260 names the picture, with the bit 0x4000 marking its value as a number in the
        // picture store. The numbers start at 1.
        importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt({{0x4000 | 260, 1}}), clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 8, 1),
                    {globalsRecord(kMsoDrawingGroup, group)});
    }
    // The drawing group as the workbook's globals give it.
    static DrawingGroup groupOf(const std::vector<Bytes>& globals)
    {
        // The group takes the importer's own path: a whole workbook is written, its globals are
        // read, and the bytes gathered from the drawing group's records are parsed. The sheet is
        // empty because it plays no part.
        const BiffStream stream = workbookOf(sheetOf({}), globals);
        // Holds the stream for as long as the reader below works on it.
        const core::ComPtr<core::IByteStream> bytes = stream.stream();
        BiffReader reader(*bytes);
        return readDrawingGroup(readWorkbookGlobals(reader).drawingGroup);
    }
};

TEST_F(XlsPictureStoreTest, PngEntryIsThePicture)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const Bytes png = tabra::test::pilPictureBytes("Image.new('RGB', (5, 3), (255, 0, 0))", "PNG");
    // A record of another kind before the entry adds none.
    const DrawingGroup group = groupOf({globalsRecord(kMsoDrawingGroup, drawingGroup({artRecord(0xF118, 0, 0, Bytes(4, 1)),
                                                                                        fbse(0xF01E, 0x6E0, rasterBlip(png))}))});
    ASSERT_EQ(group.pictures.size(), 1u);
    // The file comes back byte for byte, without the 17 bytes of identifier and tag that
    // rasterBlip puts in front.
    EXPECT_EQ(storedPictureFile(group.pictures[0]), png);
}

TEST_F(XlsPictureStoreTest, EntrySplitOverAContinueRecordIsJoined)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const Bytes png = tabra::test::pilPictureBytes("Image.new('RGB', (5, 3), (0, 0, 255))", "PNG");
    // The default properties stand behind the picture store, so they are found only if the second
    // half follows the first without a gap.
    const Bytes bytes = drawingGroup({fbse(0xF01E, 0x6E0, rasterBlip(png))}, {{385, 0x00FF00}});
    const size_t half = bytes.size() / 2;
    // The cut pays no heed to the bounds of the inner records. Type 0x003C marks the second part
    // as the continuation of the first.
    const DrawingGroup group = groupOf({globalsRecord(kMsoDrawingGroup, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(half))),
                                        globalsRecord(0x003C, Bytes(bytes.begin() + std::ptrdiff_t(half), bytes.end()))});
    ASSERT_EQ(group.pictures.size(), 1u);
    EXPECT_EQ(storedPictureFile(group.pictures[0]), png);
    ASSERT_EQ(group.defaultProperties.size(), 1u);
    EXPECT_EQ(group.defaultProperties[0].value, 0x00FF00u);
}

TEST_F(XlsPictureStoreTest, BlipLengthBeyondItsRecordsReadsWhatIsThere)
{
    const Bytes data(100, 0x42);
    // The header claims 0xFFFFFFFF bytes while 117 are there: 17 of identifier and tag and 100 of
    // data.
    const Bytes group = drawingGroup({fbse(0xF01E, 0x6E0, rasterBlip(data), 0xFFFFFFFF)});
    const bool seen = tabra::test::allocationsSeen();
    // Staying under 1 MiB shows that the claimed length of 4 GiB is never used as the size of a
    // buffer. The limit is checked only where allocations can be observed.
    const size_t largest = tabra::test::largestAllocation([&] { importPicture(group); });
    if (seen) {
        EXPECT_LT(largest, size_t(1) << 20);
    }
    ASSERT_EQ(drawings().size(), 1u);
}

TEST_F(XlsPictureStoreTest, DeflatedMetafileInflatesToItsSize)
{
    Bytes emf(3000);
    for (size_t i = 0; i < emf.size(); ++i) emf[i] = uint8_t(i * 7);
    const std::vector<uint8_t> deflated = core::deflate_bytes(emf.data(), emf.size(), core::DeflateFormat::Zlib);
    // Lays out a metafile blip: a 16-byte identifier, a 34-byte header and the deflated data. The
    // header starts with the inflated size, which the caller chooses freely, and gives the true
    // deflated length near its end.
    const auto metafileBlip = [&](uint32_t size) {
        Bytes body(16, 0);
        const Bytes header = Body().u32(size).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(uint32_t(deflated.size())).u8(0).u8(0xFE);
        body.insert(body.end(), header.begin(), header.end());
        body.insert(body.end(), deflated.begin(), deflated.end());
        return body;
    };
    // Both entries hold the same data, which inflates to 3000 bytes. The first header says 3000,
    // the second only 1000.
    const DrawingGroup group = groupOf({globalsRecord(kMsoDrawingGroup, drawingGroup({fbse(0xF01A, 0x3D4, metafileBlip(uint32_t(emf.size()))),
                                                                                        fbse(0xF01A, 0x3D4, metafileBlip(1000))}))});
    // Reading the group does not inflate anything, so the second entry is listed as well. It fails
    // only when its file is asked for.
    ASSERT_EQ(group.pictures.size(), 2u);
    EXPECT_EQ(storedPictureFile(group.pictures[0]), emf);
    // Inflating past the size the header gives stops.
    EXPECT_THROW(storedPictureFile(group.pictures[1]), core::FileException);
}

TEST_F(XlsPictureStoreTest, MetafileThatInflatesWithoutEndStaysBounded)
{
    // 96 MiB of zeros deflate to a small fraction of their size, so a small workbook can ask for a
    // very large buffer.
    const Bytes zeros(size_t(96) << 20, 0);
    const std::vector<uint8_t> deflated = core::deflate_bytes(zeros.data(), zeros.size(), core::DeflateFormat::Zlib, 9);
    Bytes body(16, 0);
    // The header gives the largest size it can hold, so it sets no useful limit, and
    // kMaxInflatedMetafile has to do so.
    const Bytes header = Body().u32(0xFFFFFFFF).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(uint32_t(deflated.size())).u8(0).u8(0xFE);
    body.insert(body.end(), header.begin(), header.end());
    body.insert(body.end(), deflated.begin(), deflated.end());
    // The drawing group spans records: a BIFF record body holds at most 8224 bytes.
    const Bytes group = drawingGroup({fbse(0xF01A, 0x3D4, body)});
    std::vector<Bytes> globals;
    // Only the first piece has the drawing group's type, and the others are continuations.
    // std::min shortens the last piece to the bytes that are left.
    for (size_t at = 0; at < group.size(); at += 8224)
        globals.push_back(globalsRecord(at == 0 ? kMsoDrawingGroup : 0x003C,
                                        Bytes(group.begin() + std::ptrdiff_t(at), group.begin() + std::ptrdiff_t(std::min(group.size(), at + 8224)))));
    const bool seen = tabra::test::allocationsSeen();
    const size_t largest = tabra::test::largestAllocation([&] {
        importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt({{0x4000 | 260, 1}}), clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}), 8, 1), globals);
    });
    if (seen) {
        // Allows a single allocation of up to twice the limit, not merely the limit itself.
        EXPECT_LE(largest, size_t(kMaxInflatedMetafile) * 2);
    }
    // The shape is kept without its picture: the drawing is there, and its picture id is 0.
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(drawings().front()->getPictureId(), 0u);
}

TEST_F(XlsPictureStoreTest, PalettizedBitmapGetsTheFileHeaderItsPaletteNeeds)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // PIL's own file of a palettized picture: the store keeps it without its 14-byte header.
    const Bytes file = tabra::test::pilPictureBytes(
        "Image.frombytes('P', (4, 2), bytes([0, 1, 2, 3, 3, 2, 1, 0]))",
        "BMP");
    // 54 bytes are the 14-byte file header and the 40-byte bitmap header. A longer file has bytes
    // left for palette and pixels.
    ASSERT_GT(file.size(), 54u);
    // Without its first 14 bytes the bitmap no longer says where its pixels start. bitmapFile has
    // to work that offset out again from the palette, and a wrong count would break the byte
    // comparison below.
    const Bytes bitmap(file.begin() + 14, file.end());
    EXPECT_EQ(bitmapFile(bitmap), file);

    // The store gives the bitmap as PNG, of the bitmap's size.
    const DrawingGroup group = groupOf({globalsRecord(kMsoDrawingGroup, drawingGroup({fbse(0xF01F, 0x7A8, rasterBlip(bitmap))}))});
    ASSERT_EQ(group.pictures.size(), 1u);
    const Bytes picture = storedPictureFile(group.pictures[0]);
    const std::filesystem::path png = folder / "bitmap.png";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Python opens it.
    std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(picture.data()), std::streamsize(picture.size()));
    // Compares what the two pictures show and not their bytes, as PNG files of one picture may
    // differ. The pixel at (1, 0) has palette index 1, so a lost or shifted palette would change
    // its colour.
    EXPECT_EQ(tabra::test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + png.string() +
                                         "'); print(i.format, i.size, i.convert('RGB').getpixel((1, 0)))\""),
              tabra::test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; import io, sys; i = Image.frombytes('P', (4, 2), "
                                         "bytes([0, 1, 2, 3, 3, 2, 1, 0])); print('PNG', i.size, i.convert('RGB').getpixel((1, 0)))\""));
}

TEST_F(XlsPictureStoreTest, EntryOfTooFewBytesDropsTheDrawing)
{
    // The blip holds 18 bytes, the 17 in front and a single one of picture data. Unlike the
    // overlong length above, this removes the shape as well.
    importPicture(drawingGroup({fbse(0xF01E, 0x6E0, rasterBlip({0x89}))}));
    EXPECT_TRUE(drawings().empty());
}

TEST_F(XlsPictureStoreTest, PatternFillNamesThePatternItsBitmapDraws)
{
    // A 1-bit 8x8 bitmap whose rows alternate 0x55 and 0xAA: the 50 percent grey.
    Body bitmap;
    // A 40-byte header for 8 by 8 pixels of 1 bit, then a palette of two colours, black and white.
    // The 32 bytes of pixels are eight rows of 4, since a bitmap row is padded to a multiple of
    // four bytes.
    bitmap.u32(40).u32(8).u32(8).u16(1).u16(1).u32(0).u32(32).u32(0).u32(0).u32(2).u32(0).u32(0x000000).u32(0xFFFFFF);
    for (int row = 0; row < 8; ++row) bitmap.u8(row % 2 ? 0xAA : 0x55).u8(0).u8(0).u8(0);
    // Fill type 1 in property 384 asks for a pattern, and 390 names its bitmap in the picture
    // store, again counted from 1.
    importSheet(shapeRecords(shapeOf(1025, 0xA00, {fopt({{384, 1}, {385, 0x000000FF}, {387, 0x00FFFFFF}, {0x4000 | 390, 1}}),
                                                   clientAnchor(0, 0, 0, 0, 2, 0, 2, 0)}),
                             2, 1),
                {globalsRecord(kMsoDrawingGroup, drawingGroup({fbse(0xF01F, 0x7A8, rasterBlip(bitmap))}))});
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(property(*drawings().front(), kPropPattern), 2u);
    // With a pattern the colour of 385 becomes the pattern's colour and 387 the background. For a
    // plain fill, 385 itself is the background, as in the test of the rectangle.
    EXPECT_EQ(colorOf(*drawings().front(), kPropPatternColor), 0x0000FFu);
    EXPECT_EQ(colorOf(*drawings().front(), kPropBackColor), 0xFFFFFFu);
}

// ---- Fill patterns of bitmaps ---------------------------------------------------------------------

Bytes patternBitmap(const std::vector<uint8_t>& rows, uint8_t rest = 0)
{
    // The 48 zero bytes take the place of the 40-byte header and the two palette entries. The
    // pattern is told from the rows alone, four bytes each, of which the first carries the eight
    // pixels.
    Bytes bitmap(48, 0);
    for (uint8_t first : rows) bitmap.insert(bitmap.end(), {first, rest, rest, rest});
    return bitmap;
}

TEST(XlsFillPatterns, BitmapRowsNameTheirPattern)
{
    struct Case {
        std::vector<uint8_t> rows;
        uint32_t pattern;
    };
    // The chequered rows give 2 whichever of the two comes first. Patterns 8 and 9 consist of the
    // same rows in opposite order, so the order counts there. The last rows resemble none of the
    // others and get 18.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0},  {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, 2},
        {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 2},  {{0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC}, 8},
        {{0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66}, 9},  {{0x33, 0x33, 0xCF, 0xCF, 0x33, 0x33, 0xFC, 0xFC}, 17},
        {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patternFromBitmap(patternBitmap(c.rows)), c.pattern);
        // Only the first byte of each row counts.
        EXPECT_EQ(patternFromBitmap(patternBitmap(c.rows, 0x5A)), c.pattern);
    }
    Bytes cut = patternBitmap({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // 76 bytes are the 48 in front and seven rows of four, so the eighth row is gone. The seven
    // left are all 0xFF, yet the result is not the pattern 0 of the full bitmap.
    cut.resize(76);
    EXPECT_EQ(patternFromBitmap(cut), kUnrecognisedPattern);
}

}  // namespace
}  // namespace tabra::xls::test
