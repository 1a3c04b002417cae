// Drawings of ODS tables as document drawings: a frame anchored to an end cell, shapes of
// table:shapes placed by their lengths, groups with their members on 0-10000 of their box, and
// the rows a table gains to carry them. Files are written by python3-odf; the expected places
// follow from the lengths the script writes (millimetres x 288 / 25.4) and from the default
// column width (22.67 mm) and row height (4.53 mm).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "import/ods/OdsImportFixture.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/area/NamedAreas.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

std::string scriptPath(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/drawings/" + name; }

std::vector<DrawingItem*> drawingsOfType(ITabraDocument& document, uint32_t type)
{
    std::vector<DrawingItem*> out;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings())
        if (drawing->getDrawingType() == type) out.push_back(drawing.get());
    return out;
}

std::vector<int32_t> cornersOf(const CellArea& a)
{
    return {a.first.column, a.first.row, a.first.columnOffset, a.first.rowOffset,
            a.second.column, a.second.row, a.second.columnOffset, a.second.rowOffset};
}

std::vector<int32_t> placeOf(const DrawingItem& member)
{
    const CellArea& a = member.getStoredAnchor();
    return {a.first.column, a.first.row, a.second.column, a.second.row};
}

// A PNG of one blue pixel, put where a link that climbs out of the package would land.
const std::vector<uint8_t> kMarkerPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41,
    0x54, 0x08, 0xd7, 0x63, 0x60, 0x60, 0xf8, 0x0f, 0x00, 0x01, 0x04, 0x01, 0x00, 0x5f, 0xe5, 0xc3, 0x2d, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class OdsDrawingsTest : public OdsImportTest {
protected:
    // Drawings placed by their lengths are measured by the layouter a host registers.
    OdsDrawingsTest() { process_.process().registerClass({.clsid = TabraLayouter::kClassId, .creator = TabraLayouter::creator}); }

    // Writes the book four folders deep, the marker where "../../../../outside.png" leads from
    // there, and imports it.
    void importBook()
    {
        const std::filesystem::path deep = folder / "a" / "b" / "c" / "d";
        std::filesystem::create_directories(deep);
        std::ofstream(folder / "outside.png", std::ios::binary).write(reinterpret_cast<const char*>(kMarkerPng.data()), std::streamsize(kMarkerPng.size()));
        const tabra::test::CommandResult written =
            tabra::test::runCommand("/usr/bin/python3 " + scriptPath("write_drawings.py") + " '" + deep.string() + "' 2>&1");
        ASSERT_EQ(written.status, 0) << written.out;
        importFile(deep / "drawings.ods");
    }
};

TEST_F(OdsDrawingsTest, AFrameEndingInACellIsAPictureOverItsCells)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    ASSERT_NO_FATAL_FAILURE(importBook());
    const std::vector<DrawingItem*> pictures = drawingsOfType(*document, kPictureDrawing);
    // The frame whose link leaves the package makes no picture.
    ASSERT_EQ(pictures.size(), 1u);
    // From A1 at (2 mm, 1 mm) to B3 at (3 mm, 2 mm).
    EXPECT_EQ(cornersOf(pictures[0]->getStoredAnchor()), (std::vector<int32_t>{0, 0, 23, 11, 1, 2, 34, 23}));
    const core::ComPtr<PictureHolder> held = document->getPicture(pictures[0]->getPictureId());
    EXPECT_TRUE(held);
}

TEST_F(OdsDrawingsTest, ShapesOfTheTableLieWhereTheirLengthsPutThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    ASSERT_NO_FATAL_FAILURE(importBook());
    const std::vector<DrawingItem*> rectangles = drawingsOfType(*document, kRectangleDrawing);
    ASSERT_EQ(rectangles.size(), 1u);
    const CellArea& area = rectangles[0]->getStoredAnchor();
    // 100 mm and 120 mm across columns of 22.67 mm; 50 mm and 60 mm down rows of 4.53 mm.
    EXPECT_EQ(area.first.column, 4);
    EXPECT_EQ(area.second.column, 5);
    EXPECT_EQ(area.first.row, 11);
    EXPECT_EQ(area.second.row, 13);
    ASSERT_EQ(drawingsOfType(*document, kEllipseDrawing).size(), 1u);
}

TEST_F(OdsDrawingsTest, GroupMembersLieOnTheirShareOfTheGroupsBox)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    ASSERT_NO_FATAL_FAILURE(importBook());
    const std::vector<DrawingItem*> groups = drawingsOfType(*document, kGroupDrawing);
    ASSERT_EQ(groups.size(), 1u);
    const DrawingItem::Members& members = groups[0]->getChildren();
    ASSERT_EQ(members.size(), 2u);
    // The box (10, 5)-(30, 13) mm.
    EXPECT_EQ(placeOf(*members[0]), (std::vector<int32_t>{0, 0, 10000, 10000}));
    EXPECT_EQ(placeOf(*members[1]), (std::vector<int32_t>{5000, 6250, 10000, 10000}));
}

TEST_F(OdsDrawingsTest, TheTablesRowsReachTheDrawingsBottom)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    ASSERT_NO_FATAL_FAILURE(importBook());
    // The lowest drawing ends at 70 mm: rows of 4.53 mm reach it from the 16th on.
    NamedAreaRef table;
    ASSERT_TRUE(document->findNamedArea(u"Sheet1", table));
    EXPECT_GE(table.area.bottom(), 15);
}

std::string shapesTable(const std::string& shapes)
{
    return contentOf(tableOf("Sheet1", "<table:shapes>" + shapes + "</table:shapes><table:table-row><table:table-cell/></table:table-row>"));
}

TEST_F(OdsDrawingsTest, AGroupOfNoWidthPutsItsMembersAtItsLeftEdge)
{
    // One vertical line: the group's box has no width.
    importParts(packageOf(shapesTable(R"(<draw:g><draw:line svg:x1="10mm" svg:y1="5mm" svg:x2="10mm" svg:y2="13mm"/></draw:g>)")));
    const std::vector<DrawingItem*> groups = drawingsOfType(*document, kGroupDrawing);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0]->getChildren().size(), 1u);
    EXPECT_EQ(placeOf(*groups[0]->getChildren()[0]), (std::vector<int32_t>{0, 0, 0, 10000}));
}

TEST_F(OdsDrawingsTest, AGroupWithoutMembersMakesNoDrawing)
{
    importParts(packageOf(shapesTable(R"(<draw:g/><draw:g><draw:g/></draw:g><draw:rect svg:x="1mm" svg:y="1mm" svg:width="2mm" svg:height="2mm"/>)")));
    EXPECT_TRUE(drawingsOfType(*document, kGroupDrawing).empty());
    EXPECT_EQ(drawingsOfType(*document, kRectangleDrawing).size(), 1u);
}

TEST_F(OdsDrawingsTest, NestedGroupsComeFirstAndLieInTheBoxThatHoldsThem)
{
    importParts(packageOf(shapesTable(R"(<draw:g><draw:rect svg:x="10mm" svg:y="10mm" svg:width="20mm" svg:height="20mm"/>)"
                                      R"(<draw:g><draw:ellipse svg:x="20mm" svg:y="20mm" svg:width="10mm" svg:height="10mm"/></draw:g></draw:g>)")));
    const std::vector<DrawingItem*> groups = drawingsOfType(*document, kGroupDrawing);
    ASSERT_EQ(groups.size(), 1u);
    const DrawingItem::Members& members = groups[0]->getChildren();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->getDrawingType(), uint32_t(kGroupDrawing));
    EXPECT_EQ(placeOf(*members[0]), (std::vector<int32_t>{5000, 5000, 10000, 10000}));
    EXPECT_EQ(members[1]->getDrawingType(), uint32_t(kRectangleDrawing));
}

TEST_F(OdsDrawingsTest, GroupsNestedTooDeepAreTheWrongFormat)
{
    std::string groups;
    for (int i = 0; i < 10000; ++i) groups += "<draw:g>";
    groups += R"(<draw:rect svg:x="1mm" svg:y="1mm" svg:width="2mm" svg:height="2mm"/>)";
    for (int i = 0; i < 10000; ++i) groups += "</draw:g>";
    EXPECT_EQ(failureOf(packageOf(shapesTable(groups))), 8);
}

TEST_F(OdsDrawingsTest, AShapeWithTextIsAGroupOfShapeAndText)
{
    importParts(packageOf(shapesTable(R"(<draw:ellipse draw:z-index="7" svg:x="1mm" svg:y="1mm" svg:width="20mm" svg:height="10mm">)"
                                      R"(<text:p>round</text:p></draw:ellipse>)")));
    const std::vector<DrawingItem*> groups = drawingsOfType(*document, kGroupDrawing);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->getZOrder(), 7u);
    const DrawingItem::Members& members = groups[0]->getChildren();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->getDrawingType(), uint32_t(kEllipseDrawing));
    EXPECT_EQ(members[1]->getDrawingType(), uint32_t(kTextDrawing));
    EXPECT_EQ(placeOf(*members[1]), (std::vector<int32_t>{0, 0, 10000, 10000}));
}

}  // namespace
}  // namespace tabra::ods::test
