// The fill patterns and dashed lines of a sheet's shapes in the ODS package: a pattern becomes a
// fill image (its 8 x 8 tile stored as a PNG part the manifest names) repeated over the shape, a
// dashed, dotted or dash-dotted line a named stroke dash; odfpy reads them, and LibreOffice keeps
// them when it reads the package and writes it again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Line.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "model/drawing/DrawingItem.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

// The drawing line types.
constexpr uint32_t kSolidLine = 1;
constexpr uint32_t kDashedLine = 2;
constexpr uint32_t kDottedLine = 3;
constexpr uint32_t kDashDottedLine = 4;

class OdsShapeStylesInteropTest : public test::XlsWorkbookTest {
protected:
    CellFormat shapeFormat(uint32_t lineType, uint32_t pattern)
    {
        CellFormat format;
        format.setProperty(kPropLeftBorder, static_cast<uint32_t>(document->addLine(core::Y4Line(lineType, 2, core::kDefaultLineStyleClass))));
        if (pattern != 0) {
            format.setProperty(kPropPattern, pattern);
            format.setProperty(kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(0xFF, 0xFF, 0))));
            format.setProperty(kPropPatternColor, static_cast<uint32_t>(document->addColor(core::Color(0, 0, 0xC0))));
        }
        return format;
    }
    // A rectangle with a fill pattern and a dashed line, an ellipse with pattern 255 (no tile)
    // and a dotted line, a dash-dotted line, a rectangle with a solid line.
    void makeShapes()
    {
        setCell(0, 0, u"shapes");
        addShape(kRectangleDrawing, {{1, 1, 0, 0}, {2, 3, 0, 0}}, shapeFormat(kDashedLine, 5));
        addShape(kEllipseDrawing, {{4, 1, 0, 0}, {5, 3, 0, 0}}, shapeFormat(kDottedLine, 255));
        addShape(kLineDrawing, {{1, 5, 0, 0}, {4, 6, 0, 0}}, shapeFormat(kDashDottedLine, 0));
        addShape(kRectangleDrawing, {{1, 8, 0, 0}, {2, 9, 0, 0}}, shapeFormat(kSolidLine, 0));
    }
    std::string shapeStyles(const std::string& path) { return probe("ods/ods_shape_styles_probe.py", "'" + path + "'"); }
};

TEST_F(OdsShapeStylesInteropTest, PatternsAreFillImagesAndDashedLinesStrokeDashes)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL");
    makeShapes();
    const std::string out = shapeStyles(writeWorkbook("shapes.ods", DocumentFileType::ODS));
    // The tile in the pattern's two colours.
    EXPECT_THAT(out, HasSubstr("{\"dash\": {\"distance\": \"100%\", \"dots1\": \"1\", \"dots1-length\": \"200%\", \"style\": \"rect\"}, "
                               "\"fill\": \"bitmap\", \"image\": {\"colours\": 2, \"in_manifest\": true, \"size\": [8, 8]}, "
                               "\"stroke\": \"dash\", \"tag\": \"rect\"}"))
        << out;
    EXPECT_THAT(out, HasSubstr("{\"dash\": {\"distance\": \"100%\", \"dots1\": \"1\", \"dots1-length\": \"100%\", \"style\": \"rect\"}, "
                               "\"fill\": \"solid\", \"stroke\": \"dash\", \"tag\": \"ellipse\"}"))
        << out;
    EXPECT_THAT(out, HasSubstr("{\"dash\": {\"distance\": \"100%\", \"dots1\": \"1\", \"dots1-length\": \"300%\", \"dots2\": \"2\", "
                               "\"dots2-length\": \"100%\", \"style\": \"rect\"}, \"fill\": \"none\", \"stroke\": \"dash\", \"tag\": \"line\"}"))
        << out;
    EXPECT_THAT(out, HasSubstr("{\"fill\": \"none\", \"stroke\": \"solid\", \"tag\": \"rect\"}")) << out;
}

TEST_F(OdsShapeStylesInteropTest, LibreOfficeKeepsTheFillImagesAndStrokeDashes)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL");
    makeShapes();
    const std::string book = writeWorkbook("shapes.ods", DocumentFileType::ODS);
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                                                           "/lo --headless --convert-to ods --outdir '" + folder + "/lo-out' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = shapeStyles(folder + "/lo-out/shapes.ods");
    // LibreOffice writes the rectangles and the ellipse as custom shapes.
    EXPECT_THAT(out, HasSubstr("\"fill\": \"bitmap\", \"image\": {\"colours\": 2, \"in_manifest\": true, \"size\": [8, 8]}")) << out;
    EXPECT_THAT(out, HasSubstr("\"dots1\": \"1\", \"dots1-length\": \"200%\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"dots1\": \"1\", \"dots1-length\": \"100%\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"dots1-length\": \"300%\", \"dots2\": \"2\", \"dots2-length\": \"100%\"")) << out;
}

}  // namespace
}  // namespace tabra
