// The shape entries of a sheet: running ids, frames on the grid with their end-cell addresses,
// pattern tiles, borders, comments, group members, and pictures placed in their frames.
#include "export/ods/shapes/ShapeEntryBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Line.h"
#include "export/ods/OdsSheetFixture.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/shapes/GridCellAddress.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/shapes/ShapeGeometry.h"
#include "layout/PngOfSize.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

// Every test gets a sheet of four columns, each 20 wide, and five rows with text in column 0.
// Anchors are written as column, row, x offset, y offset, so {3, 3, 10, 8} is a point inside D4.
class ShapeEntriesTest : public test::OdsSheetFixture {
protected:
    void SetUp() override
    {
        bindSheet();
        setWidths(defaultSet(), {20, 20, 20, 20});
        for (int32_t row = 0; row < 5; ++row) putCell(row, 0, formatWith({}), u"x");
    }
    // The grid, then the entries of the document's drawings.
    const std::vector<std::shared_ptr<ods::ShapeEntry>>& shapes()
    {
        // The grid comes first because the entries take their cells and addresses from it. The
        // result refers to the sheet's own list, so it stays valid as long as that list is left
        // alone.
        ods::buildSheetGrid(sheet);
        ods::collectSheetShapes(sheet);
        return sheet.shapes;
    }
    // The top edge of a row as the sum of the heights above it: rowTop(2) adds rows 0 and 1, and
    // rowTop(0) is 0. Asking the layouter keeps the expectations free of fixed row heights.
    int32_t rowTop(int32_t row)
    {
        int32_t top = 0;
        for (int32_t k = 0; k < row; ++k) top += layouter->rowHeight(k);
        return top;
    }
    core::ComPtr<DrawingItem> pictureDrawing(uint32_t picture, uint32_t mode, const CellAnchorPair& anchor)
    {
        core::ComPtr<DrawingItem> drawing = addDrawing(kPictureDrawing, anchor);
        drawing->setPictureId(picture);
        drawing->setPictureSizeMode(mode);
        return drawing;
    }
};

TEST_F(ShapeEntriesTest, DrawingsTakeConsecutiveNumbersAndAGroupOneForEachMember)
{
    const core::ComPtr<DrawingItem> first = addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    const core::ComPtr<DrawingItem> second = addDrawing(kEllipseDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(document.get(), kGroupDrawing);
    group->setAnchor(cellAreaOf({{0, 2, 0, 0}, {2, 4, 0, 0}}));
    for (int32_t i = 0; i < 3; ++i) {
        core::ComPtr<DrawingItem> member = DrawingItem::create();
        member->initialize(document.get(), i == 2 ? kLineDrawing : kRectangleDrawing);
        // Quarters of the group: (0, 0)-(5000, 5000), (5000, 0)-(10000, 5000), a line corner to corner.
        member->setAnchor(i == 2 ? CellArea{{0, 0, 0, 0}, {10000, 10000, 0, 0}}
                                 : CellArea{{5000 * i, 0, 0, 0}, {5000 * (i + 1), 5000, 0, 0}});
        // Members hang on the group and are not inserted in the document themselves, so they
        // appear under its entry and not in the sheet's list.
        group->addChild(*member);
    }
    document->insertDrawing(group.get(), nullptr, false);
    // Numbering continues from the sheet's counter. The two shapes take 7 and 8, the group 9 and
    // its members 10 to 12, which leaves the counter at 13.
    sheet.drawingNumber = 7;

    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->id, 7);
    EXPECT_EQ(entries[1]->id, 8);
    EXPECT_EQ(entries[2]->id, 9);
    EXPECT_EQ(sheet.drawingNumber, 13);
    // The number is also stored in the document's drawing as its z order, so collecting the shapes
    // changes the model.
    EXPECT_EQ(first->getZOrder(), 7u);
    EXPECT_EQ(second->getZOrder(), 8u);
    EXPECT_EQ(entries[0]->shapeStyleName, u"graphic_7");
    EXPECT_EQ(entries[0]->borderStyleName, u"border_7");

    const ods::ShapeEntry& groupEntry = *entries[2];
    EXPECT_EQ(groupEntry.kind, kGroupDrawing);
    ASSERT_EQ(groupEntry.members.size(), 3u);
    const ods::GeometryRecord& frame = groupEntry.frameRect;
    for (size_t i = 0; i < 3; ++i) {
        const ods::ShapeEntry& member = *groupEntry.members[i];
        EXPECT_EQ(member.id, 10 + static_cast<int64_t>(i));
        EXPECT_TRUE(member.isGroupMember);
        // The parent is compared by address; the group's entry is held by a shared pointer and
        // does not move.
        EXPECT_EQ(member.parent, &groupEntry);
    }
    EXPECT_EQ(groupEntry.members[0]->frameRect.x, frame.x);
    // Half of the group, rounded up: columns 0 and 1 make it 40 wide, and (40 + 1) / 2 gives 20.
    // The second member starts the same share further right.
    EXPECT_EQ(groupEntry.members[0]->frameRect.width, (frame.width + 1) / 2);
    EXPECT_EQ(groupEntry.members[1]->frameRect.x, frame.x + ods::roundedShare(frame.width, 5000, 10000));
    // A member line ends at its end point.
    EXPECT_EQ(groupEntry.members[2]->frameRect.width, frame.x + frame.width);
    EXPECT_EQ(groupEntry.members[2]->frameRect.height, frame.y + frame.height);
}

TEST_F(ShapeEntriesTest, ARectangleDrawnBackwardsStartsAtItsUpperLeftCellALineKeepsItsDirection)
{
    addDrawing(kRectangleDrawing, {{3, 3, 10, 8}, {1, 1, 5, 4}});
    addDrawing(kLineDrawing, {{3, 3, 10, 8}, {1, 1, 5, 4}});
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 2u);
    const ods::ShapeEntry& rectangle = *entries[0];
    // The corners are swapped together with their offsets: the start takes 5 and 4 from the second
    // anchor, the end 10 and 8 from the first.
    EXPECT_EQ(rectangle.startCell, (ods::GridCell{1, 1}));
    EXPECT_EQ(rectangle.endCell, (ods::GridCell{3, 3}));
    EXPECT_EQ(rectangle.endCellAddress, u"Sheet1.D4");
    // Horizontal offsets are scaled by 1000 / 2540, so 5 becomes about 1.97 and 10 about 3.94
    // before rounding. Vertical offsets are used as they are, hence the plain 4 and 8 below.
    const int32_t x0 = core::MulDiv(5, 1000, 2540);
    const int32_t x1 = core::MulDiv(10, 1000, 2540);
    EXPECT_EQ(rectangle.frameRect.x, x0);
    EXPECT_EQ(rectangle.frameRect.endX, x1);
    EXPECT_EQ(rectangle.frameRect.y, 4);
    EXPECT_EQ(rectangle.frameRect.endY, 8);
    // Columns 1 and 2 lie between the two corners and give 40; the difference of the offsets is
    // added to that.
    EXPECT_EQ(rectangle.frameRect.width, 40 + x1 - x0);
    EXPECT_EQ(rectangle.frameRect.height, rowTop(3) - rowTop(1) + 8 - 4);
    EXPECT_EQ(rectangle.contentRect, rectangle.frameRect);
    const ods::ShapeEntry& line = *entries[1];
    // A line has a direction, so its cells stay in the order drawn and the address names B2, where
    // it ends. Its width is still positive and equals the rectangle's.
    EXPECT_EQ(line.startCell, (ods::GridCell{3, 3}));
    EXPECT_EQ(line.endCell, (ods::GridCell{1, 1}));
    EXPECT_EQ(line.endCellAddress, u"Sheet1.B2");
    EXPECT_EQ(line.frameRect.width, rectangle.frameRect.width);
}

TEST_F(ShapeEntriesTest, AnAnchorRightOfTheLastColumnLiesInTheLastGridColumn)
{
    // Not in the document, which would widen its columns to the drawing's: as the drawings made
    // for the sheet's cells are.
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(document.get(), kRectangleDrawing);
    drawing->setAnchor(cellAreaOf({{9, 0, 0, 0}, {12, 1, 0, 0}}));
    // Extra drawings are collected along with those of the document, so this one gets an entry
    // without being inserted.
    sheet.extraDrawings.push_back(drawing);
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 1u);
    // Four columns make five grid columns, counting the extra one at the end, so the last index is
    // 4. Columns 9 and 12 are both brought back to it, which gives the letter E; row 1 exists and
    // becomes 2.
    const auto last = static_cast<int32_t>(sheet.gridColumns.size() - 1);
    EXPECT_EQ(entries[0]->startCell.first, last);
    EXPECT_EQ(entries[0]->endCell.first, last);
    EXPECT_EQ(entries[0]->endCellAddress, u"Sheet1.E2");
}

TEST_F(ShapeEntriesTest, ACommentOfACellFarBeyondTheSheetIsPlacedWithoutWalkingToIt)
{
    const core::ComPtr<DrawingItem> comment = addDrawing(kCommentDrawing, {{0, 0, 0, 0}, {0, 0, 100, 100}});
    // The comment belongs to a cell about a billion rows and columns away. Adding up widths and
    // heights one by one would take far too long, and the sum would not fit in 32 bits.
    comment->setCell(1 << 30, 1 << 30);
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 1u);
    // The cell is kept as given, not brought back to the last grid column as an anchor is; the
    // position stops at the largest 32-bit value.
    EXPECT_EQ(entries[0]->startCell, (ods::GridCell{1 << 30, 1 << 30}));
    EXPECT_EQ(entries[0]->frameRect.x, INT32_MAX);
    EXPECT_EQ(entries[0]->frameRect.y, INT32_MAX);
}

TEST_F(ShapeEntriesTest, PatternsOneTo254GetATile)
{
    // Both ends of the tiled range and the values just outside it: 0 and 255 get no tile.
    const uint32_t patterns[] = {0, 1, 128, 254, 255};
    for (const uint32_t pattern : patterns)
        addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropPattern, pattern));
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 5u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool tiled = patterns[i] >= 1 && patterns[i] <= 254;
        EXPECT_EQ(entries[i]->hasPattern, tiled) << patterns[i];
        // The file name carries the drawing's place in the list, not its pattern: 128 is at place
        // 2 and gives pattern2.png. One digit is enough for five drawings.
        EXPECT_EQ(entries[i]->patternFileName, tiled ? u"pattern" + std::u16string(1, u'0' + static_cast<char16_t>(i)) + u".png" : u"")
            << patterns[i];
        EXPECT_EQ(entries[i]->patternPicture.holdsImage(), tiled) << patterns[i];
    }
}

TEST_F(ShapeEntriesTest, BordersTakeTheLineWidthInQuarterMillimetresAndTheSidesOfTheFormat)
{
    // Style 2 and width 3: the width becomes 3 * 0.25 = 0.75mm, and the style shows up as border
    // kind 2 and as dash2.
    const auto thick = static_cast<uint32_t>(document->addLine(core::Y4Line(2, 3, core::kDrawingLineStyleClass)));
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    CellFormat format = formatWith(kPropLeftBorder, thick);
    format.setProperty(kPropRightBorder, 5);
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, format);
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 2u);
    const ods::ShapeEntry& plain = *entries[0];
    // A format without border properties still gets a border, a line of width 1 on all four sides
    // with no dash name.
    EXPECT_EQ(plain.borderWidth, u"0.25mm");
    EXPECT_EQ(plain.borderKind, 1u);
    EXPECT_EQ(plain.dashName, u"");
    EXPECT_TRUE(plain.allSides);
    EXPECT_EQ(plain.borderColor.size(), 7u);
    const ods::ShapeEntry& lined = *entries[1];
    EXPECT_EQ(lined.borderWidth, u"0.75mm");
    EXPECT_EQ(lined.borderKind, 2u);
    EXPECT_EQ(lined.dashName, u"dash2");
    // Left and right alone are set in the format, so anySide holds while allSides does not.
    EXPECT_TRUE(lined.leftSide);
    EXPECT_FALSE(lined.topSide);
    EXPECT_TRUE(lined.rightSide);
    EXPECT_FALSE(lined.bottomSide);
    EXPECT_FALSE(lined.allSides);
    EXPECT_TRUE(lined.anySide);
}

TEST_F(ShapeEntriesTest, ACommentFrameCountsTheColumnsOfTheCommentsOwnRow)
{
    // The comment's row has wider columns than row 0. Its box lies at its offset from the right
    // edge of its cell, where the document draws it: the columns before the anchor's column are
    // not counted again.
    setOfRows(2, 2, {50, 50, 50});
    const core::ComPtr<DrawingItem> comment = addDrawing(kCommentDrawing, {{0, 0, 254, 10}, {0, 0, 2540, 40}});
    comment->setCell(2, 2);
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 1u);
    const ods::ShapeEntry& entry = *entries[0];
    EXPECT_EQ(entry.startCell, (ods::GridCell{2, 2}));
    EXPECT_EQ(entry.endCell, (ods::GridCell{0, 0}));
    // The offset 254 scales to 100. The three columns of row 2 up to the right edge of the
    // comment's cell add 150, so the box starts at 250; the default set's width of 20 would give
    // 160.
    EXPECT_EQ(entry.frameRect.x, 100 + 50 + 50 + 50);
    EXPECT_EQ(entry.frameRect.y, 10 + rowTop(2));
    // The second anchor's offsets are the size of the box, not its far corner: 2540 scales to 1000
    // and the 40 is taken as it is, with nothing subtracted for the start.
    EXPECT_EQ(entry.frameRect.width, 1000);
    EXPECT_EQ(entry.frameRect.height, 40);
    EXPECT_EQ(entry.contentRect, entry.frameRect);
}

TEST_F(ShapeEntriesTest, PicturesLieInTheirFramesByTheirSizeModeInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const CellAnchorPair anchor{{0, 0, 0, 0}, {2, 2, 0, 0}};
    const core::Size frame = layouter->anchorRectSize(anchor);
    // The frame must be large enough for the halved picture to be clearly smaller than it, or the
    // strict comparisons below would mean little.
    ASSERT_GT(frame.cx, 8);
    ASSERT_GT(frame.cy, 8);
    pictureDrawing(addPicture(frame.cx / 2, frame.cy / 2), kSizeModeNatural, anchor);
    pictureDrawing(addPicture(frame.cx * 2, frame.cy * 2), kSizeModeFit, anchor);
    // Three times too tall for its width: fitting is limited by the height, so the picture fills
    // the frame from top to bottom and leaves room at the sides.
    pictureDrawing(addPicture(frame.cx, frame.cy * 3), kSizeModeFit, anchor);
    // Bytes of no picture format: the drawing is painted as a rectangle.
    pictureDrawing(addPictureBytes({1, 2, 3, 4, 5, 6, 7, 8}), kSizeModeFit, anchor);
    const auto& entries = shapes();
    ASSERT_EQ(entries.size(), 4u);

    const ods::ShapeEntry& small = *entries[0];
    EXPECT_TRUE(small.hasPicture);
    EXPECT_EQ(small.pictureFileName, u"img0.png");
    EXPECT_EQ(small.pictureName, u"pict0");
    EXPECT_FALSE(small.clipPicture);
    EXPECT_TRUE(small.pictureInFrame);
    const ods::GeometryRecord& outer = small.frameRect;
    const ods::GeometryRecord& inner = small.contentRect;
    EXPECT_LT(inner.width, outer.width);
    EXPECT_LT(inner.height, outer.height);
    const int32_t across = outer.width - inner.width;
    // The spare width is split evenly: if 20 is left over, the left edge moves in by 10 and the
    // right edge back by 10. Halving drops an odd unit.
    EXPECT_EQ(inner.x, outer.x + across / 2);
    EXPECT_EQ(inner.endX, outer.endX - across / 2);

    const ods::ShapeEntry& sameRatio = *entries[1];
    EXPECT_FALSE(sameRatio.clipPicture);
    EXPECT_FALSE(sameRatio.pictureInFrame);
    // Twice the frame in both directions has the frame's own ratio, so fitting fills it exactly
    // and no inner frame is needed.
    EXPECT_EQ(sameRatio.contentRect, sameRatio.frameRect);

    const ods::ShapeEntry& tall = *entries[2];
    EXPECT_TRUE(tall.pictureInFrame);
    EXPECT_EQ(tall.contentRect.height, tall.frameRect.height);
    EXPECT_LT(tall.contentRect.width, tall.frameRect.width);

    const ods::ShapeEntry& unknown = *entries[3];
    // The entry's kind changes from picture to rectangle, but it still carries an image, and its
    // frame equals that of the other drawings on the same anchor.
    EXPECT_EQ(unknown.kind, kRectangleDrawing);
    EXPECT_TRUE(unknown.hasPicture);
    EXPECT_TRUE(unknown.picture.holdsImage());
    EXPECT_EQ(unknown.frameRect, sheet.shapes[1]->frameRect);
}

TEST_F(ShapeEntriesTest, AddressesQuoteSheetNamesThatAreNotPlain)
{
    // Rows and columns count from 0. Column 27 is AB, as 26 single letters come before AA; column
    // 702 is AAA, after 26 + 676 shorter names. A space or an apostrophe puts the name in quotes,
    // and an apostrophe inside is doubled.
    const struct {
        const char16_t* name;
        int32_t row, column;
        const char16_t* address;
    } cases[] = {
        {u"Sheet1", 0, 0, u"Sheet1.A1"},
        {u"Sheet1", 11, 27, u"Sheet1.AB12"},
        {u"My sheet", 3, 25, u"'My sheet'.Z4"},
        {u"it's", 0, 702, u"'it''s'.AAA1"},
    };
    for (const auto& c : cases) {
        // The address needs just the name and the two indexes, so no grid is built here.
        sheet.name = c.name;
        EXPECT_EQ(ods::gridCellAddress(sheet, c.row, c.column), c.address);
    }
}

}  // namespace
}  // namespace tabra
