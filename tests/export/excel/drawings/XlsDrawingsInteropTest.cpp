// A sheet with a picture, a rectangle, a line drawn backwards, a text box and a comment written
// as a workbook's drawing group and sheet drawing, then read by other programs: the record walker
// checks the OfficeArt container lengths and reads the shapes back, xlrd reads the comment as
// the note of its cell, and LibreOffice converts the workbook to xlsx, read by openpyxl. A sheet
// with nested groups: the walker reads the group tree, xlrd still opens the workbook, and the
// xlsx LibreOffice makes of it holds the groups with their members in place (read with lxml).
// Pictures and sheet drawings past what the records can count: the walker finds the file sound.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/excel/MinimalWorkbook.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/drawings/XlsSheetDrawings.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "image/PictureEncoder.h"
#include "layout/render/DrawingRenderer.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;
using test::formatWith;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kWalker = std::string(TABRA_SOURCE_DIR) + "/tests/export/excel/biff_walk.py";
const std::string kGroupPlaces = std::string(TABRA_SOURCE_DIR) + "/tests/export/excel/xlsx_group_places.py";

class XlsDrawingsInteropTest : public test::SheetGridFixture {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("tabra-xls-drawings-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        path = folder / "shapes.xls";
        process_.process().registerClass({.clsid = DrawingRenderer::kClassId, .creator = DrawingRenderer::creator});
        bindLayouters();
        setWidths(defaultSet(), {72, 72, 72, 72, 72});
    }
    void TearDown() override { fs::remove_all(folder); }

    // The five drawings, the grid, and the workbook with them.
    void writeShapes()
    {
        const uint32_t picture = addPicture(40, 20);
        ASSERT_NE(picture, 0u);
        const core::ComPtr<DrawingItem> image = addDrawing(kPictureDrawing, {{0, 0, 0, 0}, {1, 2, 0, 0}});
        image->setPictureId(picture);
        addDrawing(kRectangleDrawing, {{2, 1, 0, 0}, {3, 3, 0, 0}}, formatWith(kPropPattern, 3));
        addDrawing(kLineDrawing, {{4, 5, 0, 0}, {2, 4, 0, 0}});
        const core::ComPtr<DrawingItem> box = addDrawing(kTextDrawing, {{0, 6, 0, 0}, {2, 8, 0, 0}}, formatWith(kPropHorizontalAlignment, 6));
        box->setText(core::LocalWString(u"#", u"Text box"));
        const core::ComPtr<DrawingItem> comment = addDrawing(kCommentDrawing, {{0, 0, 30, 9}, {1, 2, 240, 120}});
        comment->setCell(1, 2);
        comment->setText(core::LocalWString(u"#", u"A comment"));
        build(12);
        XlsDrawingGroup group;
        writeWorkbook(u"Shapes", group);
        ASSERT_EQ(maps.pictures.size(), 1u);
        ASSERT_EQ(maps.patternTiles.size(), 1u);
    }

    // A group from the top-left corner of B2 to that of D5: a rectangle in its top left quarter,
    // a picture in the quarter below and, in its right half, a group of an ellipse in the upper
    // half and a line drawn from the lower right corner up to the middle of the left side; then
    // a rectangle beside it.
    void writeGroups()
    {
        const uint32_t picture = addPicture(40, 20);
        ASSERT_NE(picture, 0u);
        const core::ComPtr<DrawingItem> group = drawingOf(kGroupDrawing, {{1, 1, 0, 0}, {3, 4, 0, 0}});
        const core::ComPtr<DrawingItem> inner = memberOf(kGroupDrawing, {5000, 0, 10000, 10000});
        const core::ComPtr<DrawingItem> image = memberOf(kPictureDrawing, {0, 5000, 5000, 10000});
        image->setPictureId(picture);
        group->addChild(*memberOf(kRectangleDrawing, {0, 0, 5000, 5000}));
        group->addChild(*image);
        group->addChild(*inner);
        inner->addChild(*memberOf(kEllipseDrawing, {0, 0, 10000, 5000}));
        inner->addChild(*memberOf(kLineDrawing, {10000, 10000, 0, 5000}));
        document->insertDrawing(group.get(), nullptr, false);
        addDrawing(kRectangleDrawing, {{4, 0, 0, 0}, {5, 2, 0, 0}});
        build(12);
        XlsDrawingGroup drawingGroup;
        writeWorkbook(u"Groups", drawingGroup);
        ASSERT_EQ(maps.pictures.size(), 1u);
    }

    // The workbook of the document's drawings (the grid must be built), their sheet added to the
    // group after whatever sheets it holds.
    void writeWorkbook(std::u16string_view sheetName, XlsDrawingGroup& group)
    {
        const XlsShapeSheet sheet{*document, *layouter, *rowLayouter, *grid, maps, *texts,
                                  [](const CellFormat&) { return uint16_t{0}; }};
        XlsSheetDrawings drawings(sheet);
        drawings.addToDrawingGroup(group, maps);
        test::WorkbookExtras extras;
        extras.globals = [&](BiffScope& globals) { group.write(globals); };
        extras.sheet = [&](BiffScope& scope) { drawings.write(scope); };
        test::writeMinimalWorkbook(path, sheetName, {{0, 0, u"cells"}}, extras);
    }

    std::string run(const char* command)
    {
        return test::commandOutput("/usr/bin/python3 '" + kWalker + "' " + command + " '" + path.string() + "'");
    }

    fs::path folder;
    fs::path path;
    XlsSheetPictureMaps maps;
};

TEST_F(XlsDrawingsInteropTest, TheDrawingRecordsHoldTogetherAndTheShapesReadBack)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd");
    writeShapes();
    EXPECT_EQ(run("walk"), "[['Workbook']]\nok\n");
    const std::string shapes = run("shapes");
    // The picture names the first store entry; the rectangle lies upright, filled with the
    // second entry, the tile of its pattern; the line goes from
    // its top-left corner and is flipped both ways; the text box and the comment hold text.
    EXPECT_THAT(shapes, HasSubstr("[[[1, 2560, [0, 0, 0, 0, 1, 0, 2, 0], {"));
    EXPECT_THAT(shapes, HasSubstr("\"260\": 1"));
    EXPECT_THAT(shapes, HasSubstr("[1, 2560, [2, 0, 1, 0, 3, 0, 3, 0], {\"384\": 2, "));
    EXPECT_THAT(shapes, HasSubstr("\"390\": 2"));
    EXPECT_THAT(shapes, HasSubstr("[20, 2752, [2, 0, 4, 0, 4, 0, 5, 0], {"));
    EXPECT_THAT(shapes, HasSubstr("[202, 2560, ["));
    size_t textBoxes = 0;
    for (size_t at = shapes.find("true"); at != std::string::npos; at = shapes.find("true", at + 1)) ++textBoxes;
    EXPECT_EQ(textBoxes, 2u) << shapes;
}

TEST_F(XlsDrawingsInteropTest, XlrdReadsTheCommentAsTheNoteOfItsCell)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd");
    writeShapes();
    EXPECT_EQ(run("notes"), "[[\"Shapes\", [[2, 1, \"A comment\"]]]]\n");
}

TEST_F(XlsDrawingsInteropTest, LibreOfficeKeepsThePictureAndTheComment)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    writeShapes();
    const std::string dir = folder.string();
    const test::CommandResult converted =
        test::runCommand("cd '" + dir + "' && soffice -env:UserInstallation=file://" + dir +
                         "/lo --headless --convert-to xlsx --outdir '" + dir + "' '" + path.string() + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string read = test::commandOutput(
        "/usr/bin/python3 -c \"import openpyxl; ws = openpyxl.load_workbook('" + dir +
        "/shapes.xlsx').active; print(len(ws._images), ws['B3'].comment.text if ws['B3'].comment else None)\"");
    EXPECT_EQ(read, "1 A comment\n");
}

TEST_F(XlsDrawingsInteropTest, AGroupIsAGroupOfShapesPlacedInItsOwnSpace)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd", "PIL");
    writeGroups();
    EXPECT_EQ(run("walk"), "[['Workbook']]\nok\n");
    // The group's shape (fGroup, fHaveAnchor) anchored from B2 to D5, its members' space of
    // ten-thousandths, and each member (fChild) at its place in it; the nested group likewise;
    // the line is flipped both ways. The rectangle after the group is a shape of the sheet.
    EXPECT_EQ(run("groups"),
              "[[[{\"group\": [513, [1, 0, 1, 0, 3, 0, 4, 0], [0, 0, 10000, 10000]], \"members\": "
              "[[1, 2562, [0, 0, 5000, 5000]], [1, 2562, [0, 5000, 5000, 10000]], "
              "{\"group\": [515, [5000, 0, 10000, 10000], [0, 0, 10000, 10000]], \"members\": "
              "[[3, 2562, [0, 0, 10000, 5000]], [20, 2754, [0, 5000, 10000, 10000]]]}]}, "
              "[1, 2560, [4, 0, 0, 0, 5, 0, 2, 0]]], "
              "[[0, true], [2, false], [2, false], [0, true], [3, false], [1, false], [2, false]]]]\n");
    // The picture member names its store entry.
    EXPECT_THAT(run("shapes"), HasSubstr("\"260\": 1"));
    EXPECT_EQ(run("cells"), "[[\"Groups\", [[0, 0, \"cells\"]]]]\n");
}

// The picture store counts its pictures, and a sheet's drawing its id, in 12 bits. Past 4,095
// the store keeps a picture out and its shape is drawn without it; a sheet past the 4,095th
// with drawings keeps none. Either way the file stays sound: nothing names what is not there.
TEST_F(XlsDrawingsInteropTest, PicturesAndSheetDrawingsPastWhatTheRecordsCountAreLeftOut)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd");
    // Distinct pictures of one pixel each, told apart by its colour.
    const auto pixel = [this](uint32_t colour) {
        const uint8_t bgra[4] = {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), 0xFF};
        return addPictureBytes(image::encode_png(bgra, {1, 1}));
    };
    addDrawing(kPictureDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}})->setPictureId(pixel(0x10000));
    build(2);
    // The sheets before this one: 4,095 distinct pictures on the first, a rectangle on each other.
    std::vector<core::ComPtr<DrawingItem>> pictures;
    for (uint32_t i = 0; i < 4095; ++i) {
        pictures.push_back(drawingOf(kPictureDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}));
        pictures.back()->setPictureId(pixel(i));
    }
    const std::vector<core::ComPtr<DrawingItem>> rectangle{drawingOf(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}})};
    for (const uint32_t sheetsBefore : {1u, 4095u}) {
        SCOPED_TRACE(sheetsBefore);
        XlsDrawingGroup group;
        XlsSheetPictureMaps earlier;
        ASSERT_EQ(group.addSheet(*document, *rowLayouter, pictures, earlier), 1u);
        ASSERT_EQ(earlier.pictures.size(), 4095u);
        for (uint32_t sheet = 2; sheet <= sheetsBefore; ++sheet)
            ASSERT_EQ(group.addSheet(*document, *rowLayouter, rectangle, earlier), sheet);
        maps = {};
        writeWorkbook(u"Last", group);
        EXPECT_TRUE(maps.pictures.empty());
        EXPECT_EQ(run("walk"), "[['Workbook']]\nok\n");
        const std::string shapes = run("shapes");
        if (sheetsBefore == 1u) {
            EXPECT_THAT(shapes, HasSubstr("[[[1, 2560, [0, 0, 0, 0, 1, 0, 1, 0], {"));
            EXPECT_THAT(shapes, Not(HasSubstr("\"260\"")));
        } else {
            EXPECT_EQ(shapes, "[]\n");
        }
    }
}

TEST_F(XlsDrawingsInteropTest, LibreOfficeKeepsTheGroupsWithTheirMembersInPlace)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "PIL");
    writeGroups();
    const std::string dir = folder.string();
    const test::CommandResult converted =
        test::runCommand("cd '" + dir + "' && soffice -env:UserInstallation=file://" + dir +
                         "/lo --headless --convert-to xlsx --outdir '" + dir + "' '" + path.string() + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string places = test::commandOutput("/usr/bin/python3 '" + kGroupPlaces + "' '" + dir + "/shapes.xlsx'");
    // In units of the rectangle beside the group (one column by two rows, from E1), the group
    // lies from B2 two columns wide and three rows high. The rectangle and the picture fill its
    // left half, the nested group its right half with the ellipse above the line, which runs
    // from its lower right end (flipped both ways).
    EXPECT_EQ(places, "[{\"box\": [1.0, 0.5, 2.0, 1.5], \"members\": [[\"sp\", 0, 0, 50, 50], [\"pic\", 0, 50, 50, 100], "
                      "[[\"sp\", 50, 0, 100, 50], [\"sp\", 50, 50, 100, 100, \"flipH\", \"flipV\"]]]}, "
                      "{\"box\": [4.0, 0.0, 1.0, 1.0]}]\n");
}

}  // namespace
}  // namespace tabra
