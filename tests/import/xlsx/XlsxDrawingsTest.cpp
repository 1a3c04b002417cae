/*
 * Checks how the anchored objects of a sheet's drawing part become the document's drawings. A test
 * writes its anchors as XML, imports the workbook through the fixture and compares type, stored
 * anchor, children and format of what drawings() returns. Stored anchors read as column, row,
 * horizontal and vertical offset, first for the start and then for the end, with 288 offset units
 * to the inch, or 3175 EMU to the unit. Inside a group the same fields hold ten-thousandths of the
 * group's size instead of cells. The last test calls the conversion of a member's rectangle
 * directly, without a document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/LocalWString.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "import/xlsx/drawing/DrawingConversion.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "import/xlsx/XlsxDrawingPackages.h"

namespace tabra::xlsx::test {
namespace {

class XlsxDrawingsTest : public XlsxImportTest {
protected:
    const DrawingList& drawings() { return document->getDrawings(); }
    // The format of a drawing.
    CellFormat formatOf(const DrawingItem& drawing)
    {
        // An index without a format gives an empty CellFormat, so a test then fails on the missing
        // property and not on a null pointer.
        const CellFormat* format = document->getFormat(int32_t(drawing.getContent().getFormatIndex()));
        return format ? *format : CellFormat();
    }
};

TEST_F(XlsxDrawingsTest, ShapesBecomeDrawingsInAnchorOrderPlacedAtTheSheetsRows)
{
    import(drawingBook(anchors({twoCell("1", "0", "2", "0", "3", "914400", "5", "0", shape("rect")),
                                twoCell("0", "0", "0", "0", "2", "0", "2", "0", shape("ellipse")),
                                twoCell("1", "0", "1", "0", "3", "0", "4", "0", shape("line", "flipH=\"1\"")),
                                twoCell("0", "0", "0", "0", "1", "0", "1", "0", shape("roundRect")),
                                twoCell("0", "0", "0", "0", "1", "0", "1", "0", connector("line"))}),
                       {}, 10));
    // Five anchors give four drawings: the roundRect is left out without leaving a gap, so the
    // connector comes fourth, as a line.
    ASSERT_EQ(drawings().size(), 4u);
    EXPECT_EQ(drawings()[0]->getDrawingType(), kRectangleDrawing);
    // The sheet before takes 10 rows, so rows 2 and 5 become 12 and 15. The end offset of 914400
    // EMU is 914400 / 3175 = 288 units.
    EXPECT_EQ(drawings()[0]->getStoredAnchor(), (CellArea{{1, 12, 0, 0}, {3, 15, 288, 0}}));
    EXPECT_EQ(drawings()[1]->getDrawingType(), kEllipseDrawing);
    EXPECT_EQ(drawings()[2]->getDrawingType(), kLineDrawing);
    // A horizontal flip exchanges the columns and their offsets.
    EXPECT_EQ(drawings()[2]->getStoredAnchor(), (CellArea{{3, 11, 0, 0}, {1, 14, 0, 0}}));
    EXPECT_EQ(drawings()[3]->getDrawingType(), kLineDrawing);
}

TEST_F(XlsxDrawingsTest, FlipsAreSetOnlyByOneOrTrue)
{
    // The unflipped line runs from column 1, row 1 to column 3, row 4. flipV exchanges the rows,
    // both flips exchange both ends, and the last case shows that TRUE in capitals and yes leave
    // the line as it was.
    const std::vector<std::pair<std::string, CellArea>> cases = {
        {"flipV=\"true\"", {{1, 4, 0, 0}, {3, 1, 0, 0}}},
        {"flipH=\"1\" flipV=\"1\"", {{3, 4, 0, 0}, {1, 1, 0, 0}}},
        {"flipH=\"TRUE\" flipV=\"yes\"", {{1, 1, 0, 0}, {3, 4, 0, 0}}},
    };
    std::vector<std::string> all;
    // The cases share one import, so drawing i belongs to case i. The size is asserted before the
    // loop that relies on this.
    for (const auto& c : cases) all.push_back(twoCell("1", "0", "1", "0", "3", "0", "4", "0", shape("line", c.first)));
    import(drawingBook(anchors(all)));
    ASSERT_EQ(drawings().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(drawings()[i]->getStoredAnchor(), cases[i].second) << cases[i].first;
}

TEST_F(XlsxDrawingsTest, OneCellAndAbsoluteAnchorsPlaceTheirObjectsToo)
{
    import(drawingBook(anchors({oneCell("0", "9525", "0", "9525", "914400", "457200", shape("rect")),
                                absolute("0", "0", "914400", "914400", shape("ellipse"))})));
    ASSERT_EQ(drawings().size(), 2u);
    // 9525 EMU are 3 units. The end is the start plus the size, 3 + 288 = 291 across and 3 + 144 =
    // 147 down, and it stays an offset from cell 0, 0 even where it reaches past that cell.
    EXPECT_EQ(drawings()[0]->getStoredAnchor(), (CellArea{{0, 0, 3, 3}, {0, 0, 291, 147}}));
    // Placed by the layout, which this test's process has not (see the component's tests).
    EXPECT_EQ(drawings()[1]->getDrawingType(), kEllipseDrawing);
}

TEST_F(XlsxDrawingsTest, AShapeWithTextIsAGroupOfTheShapeAndItsText)
{
    import(drawingBook(anchors({twoCell("4", "0", "1", "0", "6", "0", "5", "0",
                                        shape("ellipse", "", "<a:solidFill><a:srgbClr val=\"FF8000\"/></a:solidFill>",
                                              textBody("<a:p><a:pPr algn=\"r\"/><a:r><a:rPr sz=\"1100\" b=\"1\"/><a:t>Hello</a:t></a:r></a:p>"
                                                       "<a:p><a:r><a:t>World</a:t></a:r></a:p>")))})));
    ASSERT_EQ(drawings().size(), 1u);
    const DrawingItem& group = *drawings()[0];
    EXPECT_EQ(group.getDrawingType(), kGroupDrawing);
    // The group takes the place in the cells; its two members then fill it from 0 to 10000 both
    // ways.
    EXPECT_EQ(group.getStoredAnchor(), (CellArea{{4, 1, 0, 0}, {6, 5, 0, 0}}));
    ASSERT_EQ(group.getChildren().size(), 2u);
    const DrawingItem& ellipse = *group.getChildren()[0];
    const DrawingItem& text = *group.getChildren()[1];
    EXPECT_EQ(ellipse.getDrawingType(), kEllipseDrawing);
    EXPECT_EQ(text.getDrawingType(), kTextDrawing);
    const CellArea whole{{0, 0, 0, 0}, {10000, 10000, 0, 0}};
    EXPECT_EQ(ellipse.getStoredAnchor(), whole);
    EXPECT_EQ(text.getStoredAnchor(), whole);
    // The two paragraphs become one text with a line break between them.
    EXPECT_EQ(core::utf16_to_utf8(text.getContent().plainText()), "Hello\nWorld");
    const CellFormat textFormat = formatOf(text);
    // An ellipse centres its text whatever the paragraph says.
    EXPECT_EQ(property(textFormat, kPropHorizontalAlignment), 6u);
    EXPECT_EQ(property(textFormat, kPropVerticalAlignment), 24u);
    // The font comes from the first run: sz is in hundredths of a point, so 1100 is 11 points and
    // gives a height of 110, and b="1" gives weight 700. The second run states no properties of
    // its own.
    const core::Font& font = document->getFont(property(textFormat, kPropFont));
    EXPECT_EQ(font.logFont().height, 110);
    EXPECT_EQ(font.logFont().weight, 700);
    // The fill belongs to the ellipse in the group, not to its text: FF8000 is red 255, green 128,
    // blue 0.
    const core::Color back = document->getColor(int32_t(property(formatOf(ellipse), kPropBackColor)));
    EXPECT_EQ(back.rgb(), core::Color(255, 128, 0).rgb());
}

TEST_F(XlsxDrawingsTest, NoFillWinsOverTheStylesFillAndFillReferenceZeroFillsNothing)
{
    // Both styles name the same green and differ in the idx of fillRef, 1 here and 0 in the next
    // one, so the index alone decides whether the colour is used.
    const std::string style = "<xdr:style><a:lnRef idx=\"1\"><a:srgbClr val=\"000000\"/></a:lnRef>"
                              "<a:fillRef idx=\"1\"><a:srgbClr val=\"00FF00\"/></a:fillRef>"
                              "<a:effectRef idx=\"0\"/><a:fontRef idx=\"minor\"><a:srgbClr val=\"000000\"/></a:fontRef></xdr:style>";
    const std::string noStyleFill = "<xdr:style><a:lnRef idx=\"1\"/><a:fillRef idx=\"0\"><a:srgbClr val=\"00FF00\"/></a:fillRef>"
                                    "<a:effectRef idx=\"0\"/><a:fontRef idx=\"minor\"/></xdr:style>";
    import(drawingBook(anchors({twoCell("0", "0", "0", "0", "1", "0", "1", "0", shape("rect", "", "<a:noFill/>", "", style)),
                                twoCell("0", "0", "0", "0", "1", "0", "1", "0", shape("rect", "", "", "", style)),
                                twoCell("0", "0", "0", "0", "1", "0", "1", "0", shape("rect", "", "", "", noStyleFill))})));
    ASSERT_EQ(drawings().size(), 3u);
    const CellFormat unfilled = formatOf(*drawings()[0]);
    // Absence is tested with hasProperty, since the fixture's property() records a failure for a
    // property that isn't there.
    EXPECT_FALSE(unfilled.hasProperty(kPropBackColor));
    EXPECT_EQ(property(unfilled, kPropPattern), 255u);
    EXPECT_EQ(document->getColor(int32_t(property(formatOf(*drawings()[1]), kPropBackColor))).rgb(), core::Color(0, 255, 0).rgb());
    EXPECT_FALSE(formatOf(*drawings()[2]).hasProperty(kPropBackColor));
}

TEST_F(XlsxDrawingsTest, GroupMembersLieInTheGroupsChildSpaceAndAreNumberedWithIt)
{
    // The child space is 1828800 by 914400 from 0, 0. The group's own offset of 914400 differs
    // from chOff, so members measured from the wrong origin would show up in the anchors below.
    const std::string group = groupShape("<a:off x=\"914400\" y=\"914400\"/><a:ext cx=\"1828800\" cy=\"914400\"/>"
                                         "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"1828800\" cy=\"914400\"/>",
                                         shape("rect", "", "", "", "", "<a:off x=\"457200\" y=\"0\"/><a:ext cx=\"914400\" cy=\"457200\"/>") +
                                             shape("rect", "flipV=\"1\"", "", "", "", "<a:off x=\"457200\" y=\"0\"/><a:ext cx=\"914400\" cy=\"457200\"/>") +
                                             picture("rId9", "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"914400\"/>"));
    import(drawingBook(anchors({twoCell("1", "0", "1", "0", "4", "0", "6", "0", picture("rId9")),
                                twoCell("1", "0", "1", "0", "4", "0", "6", "0", group)})));
    ASSERT_EQ(drawings().size(), 2u);
    EXPECT_EQ(drawings()[0]->getDrawingType(), kPictureDrawing);
    const DrawingItem& made = *drawings()[1];
    EXPECT_EQ(made.getDrawingType(), kGroupDrawing);
    // The group's place comes from the anchor's cells and not from the offset and extent in its
    // transform.
    EXPECT_EQ(made.getStoredAnchor(), (CellArea{{1, 1, 0, 0}, {4, 6, 0, 0}}));
    ASSERT_EQ(made.getChildren().size(), 3u);
    // 457200 / 1828800 is a quarter, hence 2500, and the right edge at 1371600 gives 7500. The
    // height of 457200 is half of 914400, hence 5000.
    EXPECT_EQ(made.getChildren()[0]->getStoredAnchor(), (CellArea{{2500, 0, 0, 0}, {7500, 5000, 0, 0}}));
    // The same rectangle with flipV: the top and bottom values change places, 5000 before 0, while
    // the columns stay.
    EXPECT_EQ(made.getChildren()[1]->getStoredAnchor(), (CellArea{{2500, 5000, 0, 0}, {7500, 0, 0, 0}}));
    EXPECT_EQ(made.getChildren()[2]->getDrawingType(), kPictureDrawing);
    // Inserted with its members in place, the members got drawing ids of their own.
    EXPECT_NE(made.getChildren()[0]->getId(), 0u);
    EXPECT_NE(made.getChildren()[0]->getId(), made.getId());
}

TEST_F(XlsxDrawingsTest, GroupsOfNoExtentAndEmptyGroupsDivideByNothing)
{
    const std::string flat = groupShape("<a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"914400\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"914400\"/>",
                                        shape("line", "", "", "", "", "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"914400\"/>"));
    // A group without members makes no drawing, so just the flat one is counted below.
    const std::string empty = groupShape("<a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/>", "");
    import(drawingBook(anchors({twoCell("0", "0", "0", "0", "0", "0", "3", "0", flat), twoCell("0", "0", "0", "0", "1", "0", "1", "0", empty)})));
    ASSERT_EQ(drawings().size(), 1u);
    ASSERT_EQ(drawings()[0]->getChildren().size(), 1u);
    // With a child space of width 0 both horizontal values are 0, while the height still spans 0
    // to 10000.
    EXPECT_EQ(drawings()[0]->getChildren()[0]->getStoredAnchor(), (CellArea{{0, 0, 0, 0}, {0, 10000, 0, 0}}));
}

// The bytes of pictures and what targets load them are tested where pictures can be made
// (tests/component/files/XlsxDrawingsInteropTest.cpp).
TEST_F(XlsxDrawingsTest, APictureWhoseImageIsMissingIsAPictureDrawingAllTheSame)
{
    import(drawingBook(anchors({twoCell("1", "0", "1", "0", "3", "0", "4", "0", picture("rIdMissing"))})));
    ASSERT_EQ(drawings().size(), 1u);
    EXPECT_EQ(drawings()[0]->getDrawingType(), kPictureDrawing);
    EXPECT_EQ(drawings()[0]->getStoredAnchor(), (CellArea{{1, 1, 0, 0}, {3, 4, 0, 0}}));
    // rIdMissing isn't among the drawing's relationships. The picture keeps its place in the cells
    // and has picture id 0.
    EXPECT_EQ(drawings()[0]->getPictureId(), 0u);
}

TEST_F(XlsxDrawingsTest, GroupsNestedTooDeepAreAWrongFormat)
{
    for (const int depth : {100, 10000}) {
        // The second depth starts with a new document, so nothing of the import that failed before
        // can affect it.
        SetUp();
        std::string nested = shape("rect");
        // Wraps the shape from the inside outwards, so depth is the number of groups around it.
        for (int i = 0; i < depth; ++i) nested = "<xdr:grpSp>" + nested + "</xdr:grpSp>";
        try {
            import(drawingBook(anchors({twoCell("0", "0", "0", "0", "1", "0", "1", "0", nested)})));
            // Reached when the import throws nothing. An exception of another type isn't caught
            // here and fails the test by itself.
            ADD_FAILURE() << depth;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        }
    }
}

TEST_F(XlsxDrawingsTest, TheSheetsExtentGrowsToCoverItsDrawings)
{
    import(drawingBook(anchors({twoCell("1", "0", "1", "0", "7", "0", "20", "0", shape("rect"))}), {}, 0, "../media/image1.png", "",
                       "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData>"));
    ASSERT_EQ(drawings().size(), 1u);
    // Starts below any row, so a document without named areas fails the comparison with 20. The
    // sheet's one cell lies in row 0; row 20 comes from the end marker of the shape.
    int32_t bottom = -1;
    for (const auto& [name, area] : document->getNamedAreas()) bottom = std::max(bottom, area.area.bottom());
    EXPECT_EQ(bottom, 20);
}

// A chart's frame is not read: a sheet of nothing else stays empty and takes no rows.
TEST_F(XlsxDrawingsTest, ASheetOfOnlyAnUnreadFrameStaysEmpty)
{
    import(drawingBook(anchors({twoCell("1", "0", "1", "0", "7", "0", "20", "0",
                                        "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"2\" name=\"Chart 1\"/>"
                                        "<xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><a:graphic/></xdr:graphicFrame>"),
                                twoCell("0", "0", "0", "0", "1", "0", "1", "0", shape("triangle"))})));
    // The triangle in the second anchor makes no drawing either, so neither anchor counts as
    // content of the sheet.
    EXPECT_TRUE(drawings().empty());
    EXPECT_EQ(document->getNamedAreas().size(), 0u);
}

TEST(ChildRectInGroupTest, MembersAreTenThousandthsOfTheChildSpace)
{
    Transform2D space;
    space.chOffX = u"100";
    space.chOffY = u"0";
    space.chExtCx = u"200";
    space.chExtCy = u"0";
    Transform2D child;
    child.offX = u"150";
    child.offY = u"10";
    child.extCx = u"50";
    child.extCy = u"10";
    // Across, (150 - 100) * 10000 / 200 = 2500 and (150 + 50 - 100) * 10000 / 200 = 5000. The
    // child space has no height, so both vertical values are 0 although the child's own offset and
    // height are 10.
    EXPECT_EQ(childRectInGroup(space, child), (CellArea{{2500, 0, 0, 0}, {5000, 0, 0, 0}}));
}

}  // namespace
}  // namespace tabra::xlsx::test
