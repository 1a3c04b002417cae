// A sheet with a picture, a rectangle, a line drawn backwards, a text box and a comment written
// as a workbook's drawing group and sheet drawing, then read by other programs: the record walker
// checks the OfficeArt container lengths and reads the shapes back, xlrd reads the comment as
// the note of its cell, and LibreOffice converts the workbook to xlsx, read by openpyxl.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "export/excel/MinimalWorkbook.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/drawings/XlsSheetDrawings.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "layout/render/DrawingRenderer.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::formatWith;

const std::string kWalker = std::string(TABRA_SOURCE_DIR) + "/tests/export/excel/biff_walk.py";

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

        const XlsShapeSheet sheet{*document, *layouter, *rowLayouter, *grid, maps, *texts,
                                  [](const CellFormat&) { return uint16_t{0}; }};
        XlsSheetDrawings drawings(sheet);
        XlsDrawingGroup group;
        drawings.addToDrawingGroup(group, maps);
        ASSERT_EQ(maps.pictures.size(), 1u);
        ASSERT_EQ(maps.patternTiles.size(), 1u);
        test::WorkbookExtras extras;
        extras.globals = [&](BiffScope& globals) { group.write(globals); };
        extras.sheet = [&](BiffScope& scope) { drawings.write(scope); };
        test::writeMinimalWorkbook(path, u"Shapes", {{0, 0, u"cells"}}, extras);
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

}  // namespace
}  // namespace tabra
