// The drawing renderer's SVG output, written through the SVG graphics context the process makes:
// xmllint takes the document and rsvg-convert renders the drawing's frame and fill where the
// renderer's raster picture has them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/Line.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "export/html/svg/SVGGraphicsContext.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/render/DrawingRenderer.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/ZoomScale.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::PngPixels;
using test::Rgba;

// Draws one framed and filled rectangle twice, as SVG text and as a raster picture, and compares
// pixels of the two. The fixture registers the classes, then creates the document and the
// renderer, and joins them with setTarget. The test saves the SVG to a scratch file, lets xmllint
// check it and rsvg-convert turn it into a PNG, and reads that back as numbers through the probe
// script. Both pictures are addressed from their own top left corner, so equal coordinates mean
// the same spot of the drawing.
class DrawingSvgInteropTest : public test::GraphicsProcess {
protected:
    // The compatibility version is a setting shared by the process. It is remembered before
    // anything else runs, and the destructor puts it back.
    DrawingSvgInteropTest() : savedVersion_(core::settings().compatibilityVersion())
    {
        process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        process().registerClass({.clsid = DrawingRenderer::kClassId, .creator = DrawingRenderer::creator});
        process().registerClass({.clsid = SVGGraphicsContext::kClassId, .creator = SVGGraphicsContext::creator});
        EXPECT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
        metrics.horizontalResolution = 96;
        metrics.verticalResolution = 96;
        metrics.charWidth = 7;
        renderer = core::query<IDrawingRenderer>(createDrawingRenderer().get());
        // The painter is a second interface of the renderer object, so both pointers have to be
        // released before that object can go.
        painter = core::query<IDrawingPainter>(renderer.get());
        renderer->setTarget(document.get(), &metrics, nullptr, nullptr);
    }
    ~DrawingSvgInteropTest() override
    {
        // The renderer was given the document and the metrics as plain pointers, so it is released
        // while both still exist.
        renderer = nullptr;
        painter = nullptr;
        document = nullptr;
        core::settings().setCompatibilityVersion(savedVersion_);
    }

    core::ComPtr<DrawingItem> framedRectangle()
    {
        CellFormat format;
        format.setProperty(kPropLeftBorder, uint32_t(document->addLine(core::Y4Line(1, 3, core::kDrawingLineStyleClass))));
        format.setProperty(kPropRightBorder, 0x0F);
        // A red frame on a blue fill keeps the two apart, so a pixel taken from the wrong one
        // shows up in the comparison.
        format.setProperty(kPropBorderColor, uint32_t(document->addColor(core::Color(255, 0, 0))));
        format.setProperty(kPropBackColor, uint32_t(document->addColor(core::Color(0, 0, 255))));
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kRectangleDrawing);
        drawing->getContent().setFormatIndex(uint64_t(document->addFormat(format)));
        // The id becomes part of the class names in the SVG: 12 gives S12_1.
        drawing->setId(12);
        return drawing;
    }

    core::ComPtr<ITabraDocument> document;
    ZoomScale metrics;
    core::ComPtr<IDrawingRenderer> renderer;
    core::ComPtr<IDrawingPainter> painter;

private:
    int32_t savedVersion_;
};

TEST_F(DrawingSvgInteropTest, RendersAsTheRasterPictureOfTheDrawing)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    TABRA_REQUIRE_ORACLE("rsvg-convert");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::ComPtr<DrawingItem> drawing = framedRectangle();
    const core::Rect rect{10, 10, 50, 40};
    std::u16string svg;
    core::Rect bounds;
    painter->renderDrawing(svg, *drawing, rect, true, rect, true, false, &bounds, false);
    // The bounds grow by half the 4-pixel line and by the SVG frame's extra pixel.
    EXPECT_EQ(bounds, (core::Rect{8, 8, 53, 43}));
    EXPECT_NE(svg.find(u"class=\"S12_1\""), std::u16string::npos);

    test::ScratchFile file(".svg");
    {
        // The inner block closes the stream, so the whole text is on disk before xmllint opens the
        // file.
        std::ofstream out(file.path(), std::ios::binary);
        out << core::utf16_to_utf8(svg);
    }
    const test::CommandResult lint = test::runCommand("xmllint --noout " + file.path().string() + " 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.out;
    test::ScratchFile png(".png");
    const test::CommandResult render =
        test::runCommand("rsvg-convert -o " + png.path().string() + " " + file.path().string() + " 2>&1");
    ASSERT_EQ(render.status, 0) << render.out;
    const test::CommandResult probe = test::runCommand("/usr/bin/python3 " + test::probeScript() + " pixels " +
                                                       png.path().string());
    ASSERT_EQ(probe.status, 0);
    // The probe prints the width and height, then four numbers per pixel. The loop below ends at
    // the first pixel it cannot read in full.
    PngPixels drawn;
    std::istringstream in(probe.out);
    in >> drawn.width >> drawn.height;
    Rgba p;
    while (in >> p.r >> p.g >> p.b >> p.a) drawn.pixels.push_back(p);
    // The width is that of the bounds, 53 - 8 = 45. It is asserted because a picture of another
    // size would make the points below meaningless.
    ASSERT_EQ(drawn.width, 45);

    core::Y4Picture picture;
    painter->renderDrawingToPicture(picture, *drawing, rect, true, rect, nullptr, 0);
    // The frame's line takes the first 4 pixels from the left and top edges. So the points at x 1
    // and at y 1 lie in the frame, and the other two in the fill.
    const PngPixels painted = test::pixelsOf(picture);
    // Inside the frame's lines and the fill, away from the edges that the SVG draws smoothed.
    for (const core::Point at : {core::Point{1, 17}, core::Point{20, 17}, core::Point{22, 1}, core::Point{22, 20}})
        EXPECT_EQ(drawn.at(at.x, at.y), painted.at(at.x, at.y)) << at.x << "," << at.y;
}

}  // namespace
}  // namespace tabra
