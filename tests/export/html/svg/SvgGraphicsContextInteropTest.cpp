// The SVG graphics context against independent readers: xmllint takes its document, rsvg-convert
// (and headless Chromium) render it, and Pillow finds the line, hatch and fill colours where the
// raster context's rendering of the same calls has them.
#include "export/html/svg/SVGGraphicsContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Utf.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/RasterGraphicsContext.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::PngPixels;
using test::Rgba;

// Draws one fixed set of shapes through the SVG context and compares what outside programs make of
// the document with known pixels. A document goes from newSvgContext through paint and
// finishDocument to save, then an external renderer turns the file into a PNG that pixelsOfFile
// decodes. The raster context receives the same drawing calls in process and its picture is
// decoded into the same PngPixels type, so both sides can be compared point by point. One test
// does this for the whole set of shapes, one compares the place of rotated texts, and one checks
// fixed colours in a browser's screenshot.
constexpr core::Size kCanvas{200, 140};
// The colours are written as alpha, red, green, blue from the high byte down: 0xFF008000 is opaque
// with green 128, which the hatch check below expects as Rgba{0, 128, 0, 255}.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF008000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kTeal = 0xFF008080;
constexpr int32_t kDarkVerticalHatch = 28;

// The fixture adds no fields of its own: the helpers get the context or path they work on as an
// argument, so one test can hold an SVG and a raster context side by side.
class SvgGraphicsContextInteropTest : public test::GraphicsProcess {
protected:
    // The id becomes part of the names inside the document: with "7" the tests find the style
    // class S7_1 and the element id R7_1. Creation is checked with EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    core::ComPtr<ISVGGraphicsContext> newSvgContext(const std::u16string& id, const core::Rect& frame)
    {
        core::ComPtr<ISVGGraphicsContext> svg;
        EXPECT_EQ(core::create_plain<SVGGraphicsContext>(ISVGGraphicsContext::iid, svg.putVoid()), S_OK);
        svg->init(createRasterGraphicsContext({1, 1}).get(), id, frame, false);
        return svg;
    }

    // The face is DejaVu Sans, whatever the variable is called. It is resolved through the context
    // that will draw the text, so the SVG and the raster context each do their own resolving.
    core::Y4LogFont font(IGraphicsContext& context, int32_t orientation)
    {
        core::Font arial;
        arial.setFaceName(u"DejaVu Sans");
        core::Y4LogFont out;
        context.resolveLogFont(arial, out, 96, nullptr, core::CompositeID{}, 100, 0, false);
        // Set after resolveLogFont, so that the call's output cannot overwrite it. The angle is in
        // tenths of a degree, counterclockwise: 900 comes out in the SVG as rotate(-90, since SVG
        // turns clockwise for positive angles.
        out.orientation = out.escapement = orientation;
        return out;
    }

    // The same calls for every context: each shape apart from the others.
    void paint(IGraphicsContext& context)
    {
        GraphicsPen line;
        line.color = kRed;
        // Three pixels wide, so that row 10, which the tests probe, lies within the stroke and not
        // on a blended edge.
        line.width = 3;
        context.drawLine(line, 10, 10, 190, 10);
        GraphicsPen dashed;
        // No pixel of the dashed line is probed; the first test looks for its stroke-dasharray in
        // the document's text instead.
        dashed.color = kBlue;
        dashed.dashStyle = kDashDash;
        const core::Point points[] = {{10, 22}, {100, 22}, {100, 40}};
        context.drawPolyline(dashed, points, 3);
        // Covers x 10 to 74 and y 50 to 90. The hatch check reads row 70 from x 16 to 31, well
        // inside, so moving this rectangle means moving that loop.
        context.fillRectangle(*createHatchBrush(kDarkVerticalHatch, kYellow, kGreen), 10, 50, 64, 40, nullptr);
        context.fillEllipse(*createSolidBrush(kMagenta), 80, 50, 40, 30, nullptr);
        // The box has its centre at (155, 75) and a radius of 25, and the quarter from 0 to 90
        // degrees is the lower right one. The probe (165, 85) is therefore inside the fill, while
        // (145, 80), left of the centre, is outside it and checks that the sweep stops.
        context.fillPie(*createSolidBrush(kTeal), 130, 50, 50, 50, 0, 90, nullptr);
        const core::ComPtr<IGraphicsPath> band = context.createPath();
        band->addLine(core::Point{10, 100}, core::Point{90, 100});
        band->addLine(core::Point{90, 100}, core::Point{90, 120});
        band->addLine(core::Point{90, 120}, core::Point{10, 120});
        // Closing adds the fourth edge, from (10, 120) back to (10, 100), which makes the band a
        // rectangle.
        band->closeFigure();
        GradientDesc gradient;
        // The gradient's ends are in the same coordinates as the path, 10 and 90. At x 14 it has
        // run 4 of 80 units, or 5 percent, so red is still about 242; at x 86 blue is about 242.
        // The test's bound of 200 leaves room for differences in rounding.
        gradient.userSpace = true;
        gradient.x1 = 10;
        gradient.x2 = 90;
        gradient.stopColors = {kRed, kBlue};
        gradient.stopPositions = {0, 1};
        context.fillGradient(*band, gradient, GraphicsTransform{});
        const core::ComPtr<IGraphicsBrush> ink = createSolidBrush(0xFF000000);
        context.drawTextInRect(u"Up", -1, {150, 100, 190, 138}, font(context, 900), *ink, GraphicsTextFormat{});
        GraphicsTextFormat trimmed;
        // The rectangle is 40 wide, too narrow for the text, so the document is expected to show a
        // cut text that ends in "..." and to keep the whole text in a title element.
        trimmed.trimming = kTrimEllipsisCharacter;
        context.drawTextInRect(u"A text & more than fits", -1, {100, 110, 140, 130}, font(context, 0), *ink, trimmed);
    }

    // The probe script prints the width, the height and then four numbers for each pixel; reading
    // ends at the first group that is not complete. A failed run is reported here without stopping
    // the test, so callers that read fixed points assert the size first.
    static PngPixels pixelsOfFile(const std::string& path)
    {
        const test::CommandResult result = test::runCommand("/usr/bin/python3 " + test::probeScript() + " pixels " + path);
        PngPixels decoded;
        EXPECT_EQ(result.status, 0) << "Pillow could not read " << path;
        std::istringstream in(result.out);
        in >> decoded.width >> decoded.height;
        Rgba p;
        while (in >> p.r >> p.g >> p.b >> p.a) decoded.pixels.push_back(p);
        return decoded;
    }

    // Binary mode keeps line ends as they are. The stream closes when the function returns, so a
    // program started afterwards finds the complete file.
    static void save(const std::filesystem::path& path, const std::u16string& text)
    {
        std::ofstream out(path, std::ios::binary);
        out << core::utf16_to_utf8(text);
    }
};

TEST_F(SvgGraphicsContextInteropTest, DocumentRendersAsTheRasterContextPaints)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    TABRA_REQUIRE_ORACLE("rsvg-convert");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::ComPtr<ISVGGraphicsContext> svg = newSvgContext(u"7", {0, 0, kCanvas.cx, kCanvas.cy});
    paint(*core::query<IGraphicsContext>(svg));
    // The two flags are the reverse of those in the Chromium test: here the document is a file of
    // its own, there it is put into the body of a page.
    const std::u16string document = svg->finishDocument(true, false);
    // When the variable is set, its value is the path of an extra copy, written before the checks
    // so that it exists even if one of them fails.
    if (const char* dump = std::getenv("TABRA_SVG_DUMP")) save(dump, document);
    EXPECT_NE(document.find(u".S7_1 {"), std::u16string::npos);
    EXPECT_NE(document.find(u"id=\"R7_1\""), std::u16string::npos);
    EXPECT_NE(document.find(u"stroke-dasharray"), std::u16string::npos);
    EXPECT_NE(document.find(u"<linearGradient"), std::u16string::npos);
    EXPECT_NE(document.find(u"rotate(-90,"), std::u16string::npos);
    EXPECT_NE(document.find(u"<title>A text &amp; more than fits</title>"), std::u16string::npos);
    EXPECT_NE(document.find(u"...</text>"), std::u16string::npos);

    test::ScratchFile file(".svg");
    save(file.path(), document);
    const test::CommandResult lint = test::runCommand("xmllint --noout " + file.path().string() + " 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.out;
    test::ScratchFile png(".png");
    const test::CommandResult render =
        test::runCommand("rsvg-convert -o " + png.path().string() + " " + file.path().string() + " 2>&1");
    ASSERT_EQ(render.status, 0) << render.out;
    const PngPixels drawn = pixelsOfFile(png.path().string());
    ASSERT_EQ(drawn.width, kCanvas.cx);
    ASSERT_EQ(drawn.height, kCanvas.cy);

    const core::ComPtr<IGraphicsContext> raster = createRasterGraphicsContext(kCanvas);
    paint(*raster);
    core::Y4Picture picture;
    raster->getPictureInFormat(picture, image::kPngPicture);
    const PngPixels painted = test::pixelsOf(picture);

    // The line, the ellipse's and the pie's fills inside their edges, and a row of hatch cells
    // with both of its colours.
    const core::Point probes[] = {{100, 10}, {40, 10}, {100, 65}, {90, 62}, {165, 85}, {145, 80}};
    // All four channels must match exactly, which is why the points lie away from edges, where two
    // renderers may blend differently.
    for (const core::Point& p : probes) EXPECT_EQ(drawn.at(p.x, p.y), painted.at(p.x, p.y)) << p.x << "," << p.y;
    int hatchColours = 0;
    for (int32_t x = 16; x < 32; ++x) {
        EXPECT_EQ(drawn.at(x, 70), painted.at(x, 70)) << "hatch at " << x;
        hatchColours += painted.at(x, 70) == Rgba{0, 128, 0, 255} ? 1 : 0;
    }
    // Eight of the sixteen columns must be green and so the other eight are not. Without this
    // count the loop would also pass if both pictures showed one flat colour.
    EXPECT_EQ(hatchColours, 8);
    // The gradient runs from red to blue across the band.
    EXPECT_GT(drawn.at(14, 110).r, 200);
    EXPECT_GT(drawn.at(86, 110).b, 200);
}

// The box of the dark pixels (every channel below 128, opaque) of a rendering.
core::Rect inkBox(const PngPixels& pixels)
{
    // The box starts inside out, so the first dark pixel sets all four sides. Right and bottom are
    // exclusive: a single dark pixel at (5, 7) gives {5, 7, 6, 8}.
    core::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = 0; y < pixels.height; ++y)
        for (int32_t x = 0; x < pixels.width; ++x) {
            const Rgba p = pixels.at(x, y);
            if (p.a < 128 || p.r >= 128 || p.g >= 128 || p.b >= 128) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
        }
    return box;
}

TEST_F(SvgGraphicsContextInteropTest, RotatedTextsInRectanglesLandWhereTheSvgRendererPutsThem)
{
    TABRA_REQUIRE_ORACLE("rsvg-convert");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    struct Case {
        int32_t orientation;
        uint32_t horizontal;
        uint32_t vertical;
    };
    // The angles are 90, -45, 45 and 270 degrees, and between them the rows use each of the three
    // horizontal and the three vertical alignments.
    const Case cases[] = {{900, kTextCenter, kTextMiddle}, {-450, kTextRight, kTextBottom}, {450, kTextLeft, kTextTop},
                          {2700, kTextCenter, kTextTop}};
    // Lies in the middle of the canvas, with 60 pixels free at the sides and 40 above and below,
    // so turned text that leaves the rectangle still has room.
    const core::Rect rect{60, 40, 140, 100};
    for (const Case& c : cases) {
        GraphicsTextFormat format;
        format.horizontal = c.horizontal;
        format.vertical = c.vertical;
        const auto draw = [&](IGraphicsContext& context) {
            context.drawTextInRect(u"HHH", -1, rect, font(context, c.orientation), *createSolidBrush(0xFF000000), format);
        };
        const core::ComPtr<ISVGGraphicsContext> svg = newSvgContext(u"1", {0, 0, kCanvas.cx, kCanvas.cy});
        draw(*core::query<IGraphicsContext>(svg));
        test::ScratchFile file(".svg");
        save(file.path(), svg->finishDocument(true, false));
        test::ScratchFile png(".png");
        const test::CommandResult render = test::runCommand("rsvg-convert -b white -o " + png.path().string() + " " +
                                                            file.path().string() + " 2>&1");
        ASSERT_EQ(render.status, 0) << render.out;
        const core::Rect drawn = inkBox(pixelsOfFile(png.path().string()));

        const core::ComPtr<IGraphicsContext> raster = createRasterGraphicsContext(kCanvas);
        // Matches the white background given to rsvg-convert. Partly covered edges then blend to
        // grey on both sides, and the threshold in inkBox cuts them alike.
        raster->fillRectangle(*createSolidBrush(0xFFFFFFFF), 0, 0, kCanvas.cx, kCanvas.cy, nullptr);
        draw(*raster);
        core::Y4Picture picture;
        raster->getPictureInFormat(picture, image::kPngPicture);
        const core::Rect painted = inkBox(test::pixelsOf(picture));

        // Both renderers shape the glyphs their own way; the text's place is the same.
        ASSERT_GT(drawn.width(), 0) << c.orientation;
        // Allowed difference for each edge of the ink box, in pixels: if the SVG's left edge is at
        // 80, the raster's may be from 77 to 83.
        constexpr int32_t kSlack = 3;
        EXPECT_NEAR(painted.left, drawn.left, kSlack) << c.orientation;
        EXPECT_NEAR(painted.top, drawn.top, kSlack) << c.orientation;
        EXPECT_NEAR(painted.right, drawn.right, kSlack) << c.orientation;
        EXPECT_NEAR(painted.bottom, drawn.bottom, kSlack) << c.orientation;
    }
}

TEST_F(SvgGraphicsContextInteropTest, ChromiumShowsThePageHoldingTheDocument)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::ComPtr<ISVGGraphicsContext> svg = newSvgContext(u"3", {0, 0, kCanvas.cx, kCanvas.cy});
    paint(*core::query<IGraphicsContext>(svg));
    const std::u16string document = svg->finishDocument(false, true);
    test::ScratchFile page(".html");
    // Without the body's margin the drawing starts at the page's corner, and with the scale factor
    // of 1 a point of the canvas is the same point of the screenshot.
    save(page.path(), u"<!DOCTYPE html><html><body style=\"margin:0\">" + document + u"</body></html>");
    test::ScratchFile shot(".png");
    const test::CommandResult run = test::runCommand(
        "chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor=1 "
        "--window-size=300,200 --screenshot=" + shot.path().string() + " file://" + page.path().string() + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const PngPixels drawn = pixelsOfFile(shot.path().string());
    // The screenshot has the size of the window, which is larger than the canvas, so the width is
    // a lower bound here and not an exact match.
    ASSERT_GE(drawn.width, kCanvas.cx);
    EXPECT_EQ(drawn.at(100, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(drawn.at(100, 65), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(drawn.at(165, 85), (Rgba{0, 128, 128, 255}));
}

}  // namespace
}  // namespace tabra
