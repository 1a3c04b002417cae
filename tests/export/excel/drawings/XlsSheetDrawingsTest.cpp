// The records of a sheet's drawings: the shapes in order with the lines of a partly outlined
// rectangle after it, one OBJ per shape with its object number, a TXO after the text box of a
// text shape, the NOTE of a comment at the end; a group as its own shape and OBJ before its
// members'; and the drawing group with its picture store.
#include "export/excel/drawings/XlsSheetDrawings.h"

#include <gtest/gtest.h>

#include <vector>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffScope.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "export/excel/officeart/BiffObjScope.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "layout/render/DrawingRenderer.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::formatWith;

// Runs drawings from a document through XlsSheetDrawings and XlsDrawingGroup in memory and checks
// the list of shapes, the order of the records and single fields at their byte offsets. A test
// first puts its drawings into the document, then calls sheet(), which gathers the document, the
// layouters, the grid and the picture maps into the value the code under test works from. Tests of
// stored pictures call addToDrawingGroup, which fills maps with the store entry of each drawing,
// before they look at anything that names an entry.
class XlsSheetDrawingsTest : public test::SheetGridFixture {
protected:
    void SetUp() override
    {
        process_.process().registerClass({.clsid = DrawingRenderer::kClassId, .creator = DrawingRenderer::creator});
        bindLayouters();
        setWidths(defaultSet(), {72, 72, 72, 72});
    }

    XlsShapeSheet sheet()
    {
        // The grid is built on the first call only and shared by later ones, so cells or widths a
        // test sets must be in place before it calls this.
        if (!grid) build(10);
        // Every format gets font 0, as these tests do not look at the font a text names; the test
        // of the fonts puts its own callback here.
        return {*document, *layouter, *rowLayouter, *grid, maps, *texts, [](const CellFormat&) { return uint16_t{0}; }};
    }

    XlsSheetPictureMaps maps;
};

// Border value 5 outlines two of the four sides, which one rectangle shape cannot express, so two
// line drawings are added. They stand directly after their rectangle and before the ellipse, which
// keeps the stacking order: two drawings in the document become four shapes.
TEST_F(XlsSheetDrawingsTest, APartlyOutlinedRectangleIsFollowedByTheLinesOfItsSides)
{
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {2, 2, 0, 0}}, formatWith(kPropRightBorder, 5));
    addDrawing(kEllipseDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    const XlsSheetDrawings drawings(sheet());
    std::vector<uint32_t> kinds;
    for (const core::ComPtr<DrawingItem>& drawing : drawings.drawings()) kinds.push_back(drawing->getDrawingType());
    EXPECT_EQ(kinds, (std::vector<uint32_t>{kRectangleDrawing, kLineDrawing, kLineDrawing, kEllipseDrawing}));
}

TEST_F(XlsSheetDrawingsTest, EachShapeHasItsObjTheTextShapesTheirTxoAndCommentsTheirNote)
{
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    const core::ComPtr<DrawingItem> comment = addDrawing(kCommentDrawing, {{0, 0, 30, 9}, {1, 2, 90, 60}});
    comment->setCell(1, 2);
    comment->setText(core::LocalWString(u"#", u"Note"));
    // Left without text on purpose, to show that its TXO is written with no CONTINUE records
    // behind it.
    addDrawing(kTextDrawing, {{0, 3, 0, 0}, {2, 5, 0, 0}});

    XlsSheetDrawings drawings(sheet());
    test::MemoryBiff out;
    BiffScope root(out.stream);
    drawings.write(root);
    root.close();
    const std::vector<test::FramedRecord> records = test::framedRecords(out.bytes());
    std::vector<uint16_t> ids;
    for (const test::FramedRecord& record : records) ids.push_back(record.id);
    // The comment's TXO has its text and its runs; the empty text box's TXO has neither.
    EXPECT_EQ(ids, (std::vector<uint16_t>{0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x01B6, 0x003C, 0x003C, 0x00EC, 0x005D,
                                          0x00EC, 0x01B6, 0x001C}));
    // The objects are numbered from 1; the note names the comment's cell and object.
    EXPECT_EQ(loadU16(records[1].body.data() + 6), 1);
    // The object type is at offset 4 and the object number at offset 6, behind the four bytes of
    // the sub-record's own header. The rectangle takes records 0 and 1 and the comment records 2
    // to 7, so the OBJ of the text box is record 9.
    EXPECT_EQ(loadU16(records[3].body.data() + 4), 25);
    EXPECT_EQ(loadU16(records[3].body.data() + 6), 2);
    EXPECT_EQ(loadU16(records[9].body.data() + 6), 3);
    const test::FramedRecord& note = records.back();
    ASSERT_EQ(note.body.size(), 12u);
    // The note gives the row first and setCell the column first: setCell(1, 2) is cell B3, hence
    // row 2 and then column 1. The 2 at offset 6 must equal the object number in the comment's
    // OBJ, since that is what ties the note to its box.
    EXPECT_EQ(loadU16(note.body.data()), 2);
    EXPECT_EQ(loadU16(note.body.data() + 2), 1);
    EXPECT_EQ(loadU16(note.body.data() + 6), 2);
    // The FDG counts the shapes and the group shape; the last shape id is 1024 + 3.
    const uint8_t* fdg = records[0].body.data() + 8;
    // The upper half of the header word is the record type; the lower half holds the instance
    // above four version bits. 0x0010 is thus instance 1, the drawing id, which the sheet has here
    // without having been added to a drawing group.
    EXPECT_EQ(loadU32(fdg), 0xF0080010u);
    EXPECT_EQ(loadU32(fdg + 8), 4u);
    EXPECT_EQ(loadU32(fdg + 12), 1027u);
}

// Shapes are listed depth first: the outer group, its rectangle, the inner group, the inner
// group's ellipse, and only then the next drawing of the sheet. The object numbers follow the same
// order, so a change in the walk shows in both.
TEST_F(XlsSheetDrawingsTest, AGroupComesBeforeItsMembersAndItsObjIsAGroupObject)
{
    const core::ComPtr<DrawingItem> group = drawingOf(kGroupDrawing, {{1, 1, 0, 0}, {3, 4, 0, 0}});
    const core::ComPtr<DrawingItem> inner = memberOf(kGroupDrawing, {5000, 0, 10000, 10000});
    group->addChild(*memberOf(kRectangleDrawing, {0, 0, 5000, 10000}));
    group->addChild(*inner);
    inner->addChild(*memberOf(kEllipseDrawing, {0, 0, 10000, 5000}));
    document->insertDrawing(group.get(), nullptr, false);
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});

    XlsSheetDrawings drawings(sheet());
    std::vector<uint32_t> kinds;
    for (const core::ComPtr<DrawingItem>& drawing : drawings.drawings()) kinds.push_back(drawing->getDrawingType());
    EXPECT_EQ(kinds,
              (std::vector<uint32_t>{kGroupDrawing, kRectangleDrawing, kGroupDrawing, kEllipseDrawing, kRectangleDrawing}));

    test::MemoryBiff out;
    BiffScope root(out.stream);
    drawings.write(root);
    root.close();
    const std::vector<test::FramedRecord> records = test::framedRecords(out.bytes());
    std::vector<uint16_t> ids;
    for (const test::FramedRecord& record : records) ids.push_back(record.id);
    // Five shapes give five pairs of drawing record and OBJ. A group has a pair of its own just as
    // its members do, and no shape here carries text, so there is no TXO.
    EXPECT_EQ(ids, (std::vector<uint16_t>{0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D, 0x00EC, 0x005D}));
    // Object types by object number: the groups are group objects (ot 0) with their ftGmo.
    const std::vector<uint8_t> groupObject = {0x15, 0x00, 0x12, 0x00, 0x00, 0x00, 0x01, 0x00, 0x11, 0x60, 0, 0, 0, 0, 0, 0,
                                              0,    0,    0,    0,    0,    0,    0x06, 0x00, 0x02, 0x00, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(records[1].body, groupObject);
    const std::vector<std::pair<uint16_t, uint16_t>> objects = {{2, 2}, {0, 3}, {3, 4}, {2, 5}};
    // The OBJ records are at the odd positions. Record 1, the outer group, is compared whole
    // above; i from 0 to 3 reaches records 3, 5, 7 and 9, the objects numbered 2 to 5.
    for (size_t i = 0; i < objects.size(); ++i) {
        const test::FramedRecord& obj = records[3 + 2 * i];
        EXPECT_EQ(loadU16(obj.body.data() + 4), objects[i].first) << i;
        EXPECT_EQ(loadU16(obj.body.data() + 6), objects[i].second) << i;
    }
    // The inner group's OBJ is as long as the outer one's: 22 bytes of common data, 6 of the group
    // part and 4 that close the record.
    EXPECT_EQ(records[5].body.size(), 32u);
    // The FDG counts every shape, the groups' own among them, and the sheet's group shape.
    const uint8_t* fdg = records[0].body.data() + 8;
    // Five shapes and the sheet's group shape make 6, and the last id is 1024 + 5 = 1029.
    EXPECT_EQ(loadU32(fdg + 8), 6u);
    EXPECT_EQ(loadU32(fdg + 12), 1029u);
}

// The rule on empty groups is checked at both levels, once directly on the sheet and once inside a
// group that has a member. The repeated member must not yield a second shape, so of all these only
// one group and one rectangle remain.
TEST_F(XlsSheetDrawingsTest, AGroupWithoutMembersHasNoShapeAndAMemberHeldTwiceIsShownOnce)
{
    document->insertDrawing(drawingOf(kGroupDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}).get(), nullptr, false);
    const core::ComPtr<DrawingItem> group = drawingOf(kGroupDrawing, {{1, 1, 0, 0}, {3, 4, 0, 0}});
    const core::ComPtr<DrawingItem> member = memberOf(kRectangleDrawing, {0, 0, 5000, 10000});
    group->addChild(*member);
    group->addChild(*member);
    group->addChild(*drawingOf(kGroupDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}));
    document->insertDrawing(group.get(), nullptr, false);

    const XlsSheetDrawings drawings(sheet());
    std::vector<uint32_t> kinds;
    for (const core::ComPtr<DrawingItem>& drawing : drawings.drawings()) kinds.push_back(drawing->getDrawingType());
    EXPECT_EQ(kinds, (std::vector<uint32_t>{kGroupDrawing, kRectangleDrawing}));
}

// Each drawing has a different alignment, which serves as a tag to tell whose format the callback
// was given. The rectangle's 2 must not turn up, since it shows no text; the other two come in
// drawing order, 6 and then 4.
TEST_F(XlsSheetDrawingsTest, TheFontsOfTextShapesAreAskedForBeforeWriting)
{
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropHorizontalAlignment, 2));
    addDrawing(kTextDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropHorizontalAlignment, 6));
    addDrawing(kCommentDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropHorizontalAlignment, 4));
    std::vector<uint32_t> asked;
    XlsShapeSheet shapes = sheet();
    shapes.fontIndexOf = [&](const CellFormat& format) {
        uint32_t alignment = 0;
        format.getProperty(kPropHorizontalAlignment, alignment);
        asked.push_back(alignment);
        return uint16_t{0};
    };
    XlsSheetDrawings(shapes).registerTextFonts();
    EXPECT_EQ(asked, (std::vector<uint32_t>{6, 4}));
}

// Neither the sheet nor the group may leave even an empty container behind: both are written to
// the same stream, which must stay at zero bytes.
TEST_F(XlsSheetDrawingsTest, ASheetWithoutDrawingsWritesNothing)
{
    XlsSheetDrawings drawings(sheet());
    XlsDrawingGroup group;
    drawings.addToDrawingGroup(group, maps);
    EXPECT_TRUE(group.empty());
    test::MemoryBiff out;
    BiffScope root(out.stream);
    drawings.write(root);
    group.write(root);
    root.close();
    EXPECT_TRUE(out.bytes().empty());
}

TEST_F(XlsSheetDrawingsTest, TheDrawingGroupStoresEachPictureOnceAndMapsItsDrawing)
{
    const uint32_t picture = addPicture(8, 4);
    ASSERT_NE(picture, 0u);
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    const core::ComPtr<DrawingItem> first = addDrawing(kPictureDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    first->setPictureId(picture);
    const core::ComPtr<DrawingItem> second = addDrawing(kPictureDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    second->setPictureId(picture);
    addDrawing(kPictureDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});  // no picture: not stored

    XlsSheetDrawings drawings(sheet());
    XlsDrawingGroup group;
    drawings.addToDrawingGroup(group, maps);
    // The map holds positions in the store counted from 0, whereas a shape's properties count
    // entries from 1. Both drawings share entry 0, and neither the rectangle nor the picture
    // drawing without a picture has a key.
    EXPECT_EQ(maps.pictures, (std::map<uint32_t, uint32_t>{{first->getId(), 0}, {second->getId(), 0}}));

    test::MemoryBiff out;
    BiffScope root(out.stream);
    group.write(root);
    root.close();
    const std::vector<test::FramedRecord> records = test::framedRecords(out.bytes());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 0x00EB);
    const uint8_t* body = records[0].body.data();
    EXPECT_EQ(loadU32(body), 0xF000000Fu);
    // The length in a header leaves out the header's own 8 bytes, so this says the outer container
    // fills the record exactly.
    EXPECT_EQ(loadU32(body + 4) + 8, records[0].body.size());
    // The FDGG of one drawing of five shapes, then the store of one picture shown twice.
    const uint32_t dggLength = loadU32(body + 12);
    // Skips the outer container's header, the FDGG's header (8 bytes each) and the FDGG's body.
    const uint8_t* store = body + 16 + dggLength;
    // The instance in the lower half, 0x001F shifted right by four, is 1: the number of entries in
    // the store.
    EXPECT_EQ(loadU32(store), 0xF001001Fu);
    const uint8_t* fbse = store + 8;
    EXPECT_EQ(loadU32(fbse), 0xF0070062u);
    EXPECT_EQ(fbse[8], 6);
    EXPECT_EQ(loadU32(fbse + 8 + 24), 2u);  // two references
    // The entry's body has 36 bytes of fixed fields, and the header of the picture data itself
    // follows directly.
    EXPECT_EQ(loadU32(fbse + 8 + 36), 0xF01E6E00u);
}

// The key is the pattern with its colours, not the kind of shape: the rectangle and the ellipse
// with pattern 3 share tile 0, while the same pattern in red gets tile 1.
TEST_F(XlsSheetDrawingsTest, AFillPatternIsStoredAsATileOncePerPatternAndColours)
{
    const int32_t red = document->addColor(core::Color(0xFF, 0, 0));
    const core::ComPtr<DrawingItem> first = addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropPattern, 3));
    const core::ComPtr<DrawingItem> same = addDrawing(kEllipseDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}}, formatWith(kPropPattern, 3));
    const core::ComPtr<DrawingItem> coloured = addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}},
                                                   formatWith({{kPropPattern, 3}, {kPropPatternColor, static_cast<uint32_t>(red)}}));
    // Neither 255, which stands for no pattern, nor 0 needs a tile, so these two drawings must be
    // absent from the map.
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropPattern, 255));
    addDrawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, formatWith(kPropPattern, 0));

    XlsSheetDrawings drawings(sheet());
    XlsDrawingGroup group;
    drawings.addToDrawingGroup(group, maps);
    EXPECT_EQ(maps.patternTiles,
              (std::map<uint32_t, uint32_t>{{first->getId(), 0}, {same->getId(), 0}, {coloured->getId(), 1}}));
    EXPECT_TRUE(maps.pictures.empty());

    // The shape fills with the tile as a texture.
    XlsShapeSheet shapes = sheet();
    OfficeArtBytesRecord fsp = makeOfficeArtFsp(1025, 1);
    OfficeArtFoptRecord fopt;
    OfficeArtFixed18Record anchor(officeArtHeaderWord(0xF010, 0, 0));
    BiffFixed18Record common = makeFtCmoRecord(2, 1, 0);
    BiffTxoRecord txo;
    // This refers to the five records above rather than copying them, so they must outlive it and
    // the results are read from fopt afterwards.
    XlsShapeRecords records{fsp, fopt, anchor, common, txo};
    // Must come after addToDrawingGroup, because the shape looks up its tile in maps by its
    // drawing id.
    buildShapeProperties(shapes, *coloured, records);
    ASSERT_NE(fopt.findProperty(384), nullptr);
    EXPECT_EQ(*fopt.findProperty(384), 2u);
    ASSERT_NE(fopt.findProperty(390), nullptr);
    // Tile 1 in the map is named as entry 2, since properties count from 1. The 2 in property 384
    // is something else, the texture kind of fill, where a plain colour has 0.
    EXPECT_EQ(*fopt.findProperty(390), 2u);
}

}  // namespace
}  // namespace tabra
