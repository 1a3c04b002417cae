// The raster graphics context, read back through Pillow: where fills, outlines, hatches, clips,
// gradients, pictures and texts land, and how it refuses bad input.
#include "layout/graphics/RasterGraphicsContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/graphics/GraphicsArguments.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/GraphicsPath.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::PngPixels;
using test::Rgba;

// Paints small scenes into bitmaps in memory, exports them as PNG and checks the decoded pixels.
// Most tests create a context of their own, paint with pens and brushes, and compare single pixels
// or the extent of one colour with positions worked out by hand. Sharp shapes are compared
// exactly, while smoothed ones such as gradients, scaled pictures and glyphs get tolerances.
// Colours therefore exist twice: packed with alpha in the top byte for painting, and as separate
// channels for reading back.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
// A new bitmap is transparent, not white, so a pixel that nothing painted can be told from one
// painted white.
constexpr Rgba kClearPixel{0, 0, 0, 0};
constexpr Rgba kWhitePixel{255, 255, 255, 255};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};

// The other fields keep their defaults, which draw a solid line one pixel wide; the expected
// extents rely on that.
GraphicsPen penOf(uint32_t color)
{
    GraphicsPen pen;
    pen.color = color;
    return pen;
}

class RasterGraphicsInteropTest : public test::GraphicsProcess {
protected:
    // Taking the picture does not end the painting: a test may go on with the same context and
    // take another one.
    PngPixels picture(IGraphicsContext& context)
    {
        core::Y4Picture out;
        context.getPictureInFormat(out, image::kPngPicture);
        return test::pixelsOf(out);
    }

    // The pixels of the picture equal to the colour, as (x, y) rectangles' inclusive extent.
    static core::Rect extentOf(const PngPixels& p, const Rgba& color)
    {
        // The box starts inside out. If no pixel matches, right and bottom stay -1 and the result
        // equals no real extent. Only exact matches count, so blended edge pixels are ignored, and
        // gaps within the extent do not show.
        core::Rect box{p.width, p.height, -1, -1};
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y) == color) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                                                std::max(box.bottom, y)};
        return box;
    }
};

// A fill at 2 of width 4 covers columns 2..5, as 2 + 4 - 1 = 5, while the outline of the same
// rectangle runs through column 2 + 4 = 6. A line includes both of its end points.
TEST_F(RasterGraphicsInteropTest, FillsCoverTheirSizeAndOutlinesOneUnitMore)
{
    struct Case {
        const char* what;
        core::Rect painted;  // inclusive
        void (*paint)(IGraphicsContext&);
    };
    const Case cases[] = {
        {"fill", {2, 3, 5, 7},
         [](IGraphicsContext& c) { c.fillRectangle(*createSolidBrush(kRed), 2, 3, 4, 5, nullptr); }},
        {"outline", {2, 3, 6, 8}, [](IGraphicsContext& c) { c.drawRectangle(penOf(kRed), 2, 3, 4, 5); }},
        {"line", {1, 4, 9, 4}, [](IGraphicsContext& c) { c.drawLine(penOf(kRed), 1, 4, 9, 4); }},
        {"filled ellipse", {2, 2, 9, 9},
         [](IGraphicsContext& c) { c.fillEllipse(*createSolidBrush(kRed), 2, 2, 8, 8, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bitmap per case keeps the red of one shape out of the extent of the next.
        auto context = createRasterGraphicsContext({12, 12});
        c.paint(*context);
        const PngPixels p = picture(*context);
        ASSERT_EQ(p.width, 12);
        ASSERT_EQ(p.height, 12);
        EXPECT_EQ(extentOf(p, kRedPixel), c.painted);
        EXPECT_EQ(p.at(0, 0), kClearPixel);
    }
}

TEST_F(RasterGraphicsInteropTest, OutlineOfARectangleLeavesItsInsideAlone)
{
    auto context = createRasterGraphicsContext({10, 10});
    context->drawRectangle(penOf(kBlue), 1, 1, 7, 7);
    const PngPixels p = picture(*context);
    // The far edges lie at 1 + 7 = 8, so the loop includes 8 and meets all four corners.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(p.at(i, 1), kBluePixel);
        EXPECT_EQ(p.at(i, 8), kBluePixel);
        EXPECT_EQ(p.at(1, i), kBluePixel);
        EXPECT_EQ(p.at(8, i), kBluePixel);
    }
    EXPECT_EQ(p.at(4, 4), kClearPixel);
}

TEST_F(RasterGraphicsInteropTest, HatchCellsAreAnchoredAtTheBitmapOrigin)
{
    auto context = createRasterGraphicsContext({16, 16});
    // The 50 percent hatch, filled from an odd corner: its cells still follow the origin.
    context->fillRectangle(*createHatchBrush(12, kWhite, kRed), 3, 5, 13, 11, nullptr);
    const PngPixels p = picture(*context);
    // The fill reaches 3 + 13 = 16 and 5 + 11 = 16, the edges of the bitmap. Pixel (3, 5) has the
    // even sum 8 and is red; its neighbour (4, 5) has the sum 9 and is white.
    for (int y = 5; y < 16; ++y)
        for (int x = 3; x < 16; ++x) EXPECT_EQ(p.at(x, y), (x + y) % 2 == 0 ? kRedPixel : kWhitePixel) << x << "," << y;
    EXPECT_EQ(p.at(2, 5), kClearPixel);
}

TEST_F(RasterGraphicsInteropTest, FillModeDecidesWhetherANestedFigureIsAHole)
{
    for (int32_t mode : {int32_t(kFillEvenOdd), int32_t(kFillWinding)}) {
        SCOPED_TRACE(mode);
        auto context = createRasterGraphicsContext({12, 12});
        core::ComPtr<IGraphicsPath> path = context->createPath();
        // Three sides are added and closing the figure supplies the fourth. Closing also ends the
        // figure, so the next square is not joined to this one.
        auto square = [&](int a, int b) {
            path->addLine(core::Point{a, a}, core::Point{b, a});
            path->addLine(core::Point{b, a}, core::Point{b, b});
            path->addLine(core::Point{b, b}, core::Point{a, b});
            path->closeFigure();
        };
        square(0, 12);
        square(4, 8);
        path->setFillMode(mode);
        EXPECT_EQ(path->getBounds(), (core::Rect{0, 0, 12, 12}));
        context->fillPath(*createSolidBrush(kRed), *path, nullptr);
        const PngPixels p = picture(*context);
        EXPECT_EQ(p.at(1, 1), kRedPixel);
        // Both squares run in the same direction, so the point (6, 6) is enclosed twice. Two is
        // even and leaves a hole in the even-odd mode, but it is not zero, so the winding mode
        // fills it.
        EXPECT_EQ(p.at(6, 6), mode == kFillEvenOdd ? kClearPixel : kRedPixel);
    }
}

// The upper limits below 30 prove that there are gaps, and the lower ones that the line has not
// vanished. The ranges leave room for where a dash happens to start or end.
TEST_F(RasterGraphicsInteropTest, DashStylesLeaveGapsAndSolidNone)
{
    struct Case {
        int32_t style;
        int minPainted;
        int maxPainted;
    };
    // Painted pixels of a 1-unit line over 30 pixels.
    for (const Case c : {Case{kDashSolid, 30, 30}, Case{kDashDash, 17, 23}, Case{kDashDrawingDotted, 12, 18},
                         Case{kDashDrawingDashDotDotted, 12, 21}}) {
        SCOPED_TRACE(c.style);
        auto context = createRasterGraphicsContext({30, 3});
        GraphicsPen pen = penOf(kRed);
        pen.dashStyle = c.style;
        context->drawLine(pen, 0, 1, 29, 1);
        const PngPixels p = picture(*context);
        int painted = 0;
        // The comparison adds 1 for a fully red pixel and 0 for any other, including a partly
        // covered one.
        for (int x = 0; x < 30; ++x) painted += p.at(x, 1) == kRedPixel;
        EXPECT_GE(painted, c.minPainted);
        EXPECT_LE(painted, c.maxPainted);
    }
}

TEST_F(RasterGraphicsInteropTest, EllipsesStayInsideTheirRectangle)
{
    auto context = createRasterGraphicsContext({22, 12});
    // Smoothing blends the pixels along the curve, which is why the top of the outline is checked
    // against a threshold and not for pure red.
    context->setRenderMode(kRenderAntiAliased);
    context->fillEllipse(*createSolidBrush(kBlue), 1, 1, 20, 10, nullptr);
    // The outline comes after the fill, which would otherwise paint over it at the top edge.
    context->drawEllipse(penOf(kRed), 1, 1, 20, 10);
    const PngPixels p = picture(*context);
    EXPECT_EQ(p.at(11, 6), kBluePixel);
    // These are the corner pixels of the box 1..20 by 1..10; the curve passes them by, so they
    // must stay fully transparent.
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{20, 1}, std::pair{1, 10}, std::pair{20, 10}})
        EXPECT_EQ(p.at(x, y).a, 0) << "corner " << x << "," << y;
    EXPECT_GT(p.at(11, 1).r, 100) << "the outline touches the top";
    EXPECT_EQ(p.at(11, 0).a, 0);
}

TEST_F(RasterGraphicsInteropTest, ClipLimitsPaintingUntilReset)
{
    auto context = createRasterGraphicsContext({10, 10});
    context->setClipRect({2, 2, 5, 6}, kClipIntersect);
    context->fillRectangle(*createSolidBrush(kRed), 0, 0, 10, 10, nullptr);
    // The clip excludes its right and bottom edges, so {2, 2, 5, 6} lets columns 2..4 and rows
    // 2..5 through. The extent it is compared with is inclusive.
    EXPECT_EQ(extentOf(picture(*context), kRedPixel), (core::Rect{2, 2, 4, 5}));
    context->resetClip();
    context->fillRectangle(*createSolidBrush(kBlue), 0, 0, 10, 10, nullptr);
    EXPECT_EQ(extentOf(picture(*context), kBluePixel), (core::Rect{0, 0, 9, 9}));
}

TEST_F(RasterGraphicsInteropTest, SaveAndRestoreBringBackTransformAndClip)
{
    auto context = createRasterGraphicsContext({10, 10});
    context->saveState();
    context->setTransform({1, 0, 0, 1, 5, 0});
    context->setClipRect({0, 0, 2, 2}, kClipIntersect);
    context->restoreState();
    EXPECT_EQ(context->getTransform(), GraphicsTransform{});
    context->fillRectangle(*createSolidBrush(kRed), 0, 0, 10, 10, nullptr);
    // A shift left over from before the restore would start the red at column 5, and a clip left
    // over would cut it down to a small corner. Only the return of both fills the whole bitmap.
    EXPECT_EQ(extentOf(picture(*context), kRedPixel), (core::Rect{0, 0, 9, 9}));
}

TEST_F(RasterGraphicsInteropTest, TransformsComposeAndComeBackUnchanged)
{
    auto context = createRasterGraphicsContext({20, 20});
    const GraphicsTransform shift{1, 0, 0, 1, 10, 2};
    context->setTransform(shift);
    EXPECT_EQ(context->getTransform(), shift);
    // Scaling by 2 applies before the shift: the unit square at (1, 1) lands at (12, 4).
    context->multiplyTransform({2, 0, 0, 2, 0, 0});
    // The offsets stay 10 and 2 because the new factor applies first. In the other order they
    // would be scaled too, to 20 and 4, and the square would land at (22, 6), outside the bitmap.
    EXPECT_EQ(context->getTransform(), (GraphicsTransform{2, 0, 0, 2, 10, 2}));
    context->fillRectangle(*createSolidBrush(kRed), 1, 1, 1, 1, nullptr);
    // The side of 1 is doubled, so the square covers two pixels each way: columns 12..13 and rows
    // 4..5.
    EXPECT_EQ(extentOf(picture(*context), kRedPixel), (core::Rect{12, 4, 13, 5}));
}

TEST_F(RasterGraphicsInteropTest, LinearGradientRunsFromItsFirstToItsLastColour)
{
    auto context = createRasterGraphicsContext({20, 4});
    core::ComPtr<IGraphicsPath> path = context->createPath();
    path->addLine(core::Point{0, 0}, core::Point{20, 0});
    path->addLine(core::Point{20, 0}, core::Point{20, 4});
    path->addLine(core::Point{20, 4}, core::Point{0, 4});
    path->closeFigure();
    GradientDesc gradient;
    gradient.stopColors = {kRed, kBlue};
    gradient.stopPositions = {0, 1};
    gradient.x1 = 0;
    // The end points are fractions of the box, so 0 to 1 spans all 20 columns.
    gradient.x2 = 1;  // across the path's box
    context->fillGradient(*path, gradient, GraphicsTransform{});
    const PngPixels p = picture(*context);
    // A pixel shows the colour at its place along the way, not the pure end colour. The centre of
    // the first one lies at 0.5 / 20 = 0.025, which leaves about 249 of 255 red, and the centre of
    // pixel 10 at 0.525, about 121. Hence the limits and the tolerance of 15.
    EXPECT_GT(p.at(0, 2).r, 230);
    EXPECT_LT(p.at(0, 2).b, 25);
    EXPECT_GT(p.at(19, 2).b, 230);
    EXPECT_LT(p.at(19, 2).r, 25);
    EXPECT_NEAR(p.at(10, 2).r, 127, 15);
}

TEST_F(RasterGraphicsInteropTest, PictureIsStretchedOverItsRectangle)
{
    auto source = createRasterGraphicsContext({2, 1});
    source->fillRectangle(*createSolidBrush(kRed), 0, 0, 1, 1, nullptr);
    source->fillRectangle(*createSolidBrush(kBlue), 1, 0, 1, 1, nullptr);
    core::Y4Picture two;
    source->getPicture(two);

    auto context = createRasterGraphicsContext({10, 4});
    // Starting at column 1 with a width of 8, the picture covers columns 1..8. Columns 0 and 9
    // stay free to show any spill.
    context->drawPicture(two, 0, {1, 0}, {8, 4}, 1);
    const PngPixels p = picture(*context);
    // Smoothly scaled: red at the left end, blue at the right, nothing beside.
    for (int y = 0; y < 4; ++y) {
        EXPECT_GT(p.at(1, y).r, 200);
        EXPECT_LT(p.at(1, y).b, 60);
        EXPECT_GT(p.at(8, y).b, 200);
        EXPECT_LT(p.at(8, y).r, 60);
        // Full opacity at the edge shows that the scaling does not blend the border with the empty
        // surroundings.
        EXPECT_EQ(p.at(1, y).a, 255);
        EXPECT_EQ(p.at(0, y), kClearPixel);
        EXPECT_EQ(p.at(9, y), kClearPixel);
    }
}

TEST_F(RasterGraphicsInteropTest, TextInksWithinTheWidthAnIndependentMeasureGives)
{
    // The reference width is computed by Pillow, outside the code under test.
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    auto context = createRasterGraphicsContext({120, 30});
    core::Font font;
    font.setFaceName(u"Arial");
    font.setSize(100);  // tenths of a point
    core::Y4LogFont logFont;
    context->resolveLogFont(font, logFont, 96, nullptr, core::CompositeID{}, 100, 0, false);
    core::FontMetrics metrics;
    context->getFontMetrics(logFont, metrics);
    // The height of a line includes the internal leading. Without it the em size remains, the size
    // in pixels at which the reference has to measure the same font.
    const int em = metrics.height - metrics.internalLeading;
    const std::string text = "Hello world";
    const double independent = test::independentWidths(test::fontFileOf("Arial"), em, {text}).at(0);

    const std::u16string characters = core::utf8_to_utf16(text);
    context->drawTextCStringAt(characters.data(), int32_t(characters.size()), 5, 3, logFont, *createSolidBrush(0xFF000000));
    const PngPixels p = picture(*context);
    // Again an inside-out box, this time by opacity: text is smoothed, so a pixel counts as ink
    // once it is more than half opaque.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y).a > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "nothing was drawn";
    // Glyphs ink inside their advances, give or take a pixel of side bearing.
    EXPECT_GE(left, 5);
    EXPECT_LE(left, 7);
    // The text starts at 5. For a reference width of 70.4 the last ink may lie between 5 + 70 - 4
    // = 71 and 5 + 71 + 1 = 77.
    EXPECT_LE(right, 5 + int(std::ceil(independent)) + 1);
    EXPECT_GE(right, 5 + int(independent) - 4);
    // The y passed in is the top of the line and not the baseline, so the ink lies between 3 and 3
    // plus the line height.
    EXPECT_GE(top, 3);
    EXPECT_LE(bottom, 3 + metrics.height);
}

TEST_F(RasterGraphicsInteropTest, TextTurnedByOrientationRunsUpwards)
{
    auto context = createRasterGraphicsContext({30, 120});
    core::Font font;
    font.setFaceName(u"Arial");
    font.setSize(100);  // tenths of a point
    core::Y4LogFont logFont;
    context->resolveLogFont(font, logFont, 96, nullptr, core::CompositeID{}, 100, 0, false);
    // The angle is in tenths of a degree, so 900 is a quarter turn anticlockwise. It is set after
    // the font is resolved, since resolving fills in the structure.
    logFont.orientation = 900;
    const std::u16string text = u"Hello world";
    // The text starts near the bottom, at y = 110, because it grows towards smaller y and needs
    // the room above.
    context->drawTextCStringAt(text.data(), int32_t(text.size()), 5, 110, logFont, *createSolidBrush(0xFF000000));
    const PngPixels p = picture(*context);
    int top = p.height, bottom = -1, left = p.width, right = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y).a > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top);
    // A line that was not turned would be far wider than tall, so the factor of 3 clearly
    // separates the two cases.
    EXPECT_GT(bottom - top, 3 * (right - left)) << "the line should stand upright";
    EXPECT_LE(bottom, 110);
}

TEST_F(RasterGraphicsInteropTest, TextInARectangleWrapsAlignsAndIsCut)
{
    auto context = createRasterGraphicsContext({200, 100});
    core::Font font;
    font.setFaceName(u"Arial");
    font.setSize(100);
    core::Y4LogFont logFont;
    context->resolveLogFont(font, logFont, 96, nullptr, core::CompositeID{}, 100, 0, false);
    core::FontMetrics metrics;
    context->getFontMetrics(logFont, metrics);
    // The trailing blank is measured with the word, so the rectangle below holds one word and its
    // blank but not a second word.
    core::Rect word;
    context->measureTextExtent(u"wwww ", 5, 0, 0, logFont, false, word);

    struct Case {
        const char16_t* text;
        bool wrap;
        int32_t lines;
    };
    // Without wrapping the three words stay on one line although they are too wide for it. A line
    // feed starts a new line even then.
    for (const Case c : {Case{u"wwww wwww wwww", true, 3}, Case{u"wwww wwww wwww", false, 1}, Case{u"a\nb", false, 2}}) {
        // The rectangle is made anew per case because measuring writes to it: the bottom of 9999
        // is replaced by 7 plus the height of the lines found.
        core::Rect rect{5, 7, 5 + word.width() + 2, 9999};
        GraphicsTextFormat format;
        format.wrap = c.wrap;
        // The length -1 stands for the whole text.
        EXPECT_EQ(context->measureTextInRect(c.text, -1, logFont, format, rect), c.lines);
        EXPECT_EQ(rect.bottom, 7 + c.lines * metrics.height);
    }

    // Draws on a canvas of its own, so that the ink of one call never mixes with that of another
    // and the extents can be compared.
    auto inkOf = [&](const std::u16string& text, int32_t maxLength, const GraphicsTextFormat& format) {
        auto canvas = createRasterGraphicsContext({200, 100});
        canvas->drawTextInRect(text, maxLength, {0, 0, 200, 100}, logFont, *createSolidBrush(0xFF000000), format);
        const PngPixels p = picture(*canvas);
        core::Rect ink{p.width, p.height, -1, -1};
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y).a > 128) ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                                               std::max(ink.bottom, y)};
        return ink;
    };
    GraphicsTextFormat centred;
    centred.horizontal = kTextCenter;
    centred.vertical = kTextBottom;
    const core::Rect middle = inkOf(u"Hello", -1, centred);
    ASSERT_GE(middle.right, middle.left);
    // The last column is 199, so 199 - right is the room on the right; the 3 pixels allow for the
    // bearings of the glyphs and for rounding.
    EXPECT_NEAR(middle.left, 199 - middle.right, 3) << "as much room on either side";
    EXPECT_GT(middle.top, 100 - metrics.height - 2) << "at the bottom";
    const core::Rect whole = inkOf(u"Hello", -1, {}), cut = inkOf(u"Hello", 1, {});
    EXPECT_LT(cut.right - cut.left, (whole.right - whole.left) / 3) << "only the H";
    EXPECT_EQ(inkOf(u"Hello", 0, {}), whole) << "0 draws all";
}

TEST_F(RasterGraphicsInteropTest, BadInputIsRefusedAndTheContextKeepsWorking)
{
    // Sizes of zero, below zero and far too large are refused when the context is created. The
    // last would need ten thousand million pixels.
    EXPECT_THROW(createRasterGraphicsContext({0, 10}), core::IllegalArgumentException);
    EXPECT_THROW(createRasterGraphicsContext({-3, 10}), core::IllegalArgumentException);
    EXPECT_THROW(createRasterGraphicsContext({100000, 100000}), core::IllegalArgumentException);

    // The same context takes the refused calls below and the valid ones between them, so the final
    // pixels show whether any of them did harm.
    auto context = createRasterGraphicsContext({8, 8});
    core::Y4Picture out;
    EXPECT_THROW(context->getPictureInFormat(out, image::kJpegPicture), core::IllegalArgumentException);
    EXPECT_THROW(context->setTransform({NAN, 0, 0, 1, 0, 0}), core::IllegalArgumentException);
    EXPECT_THROW(context->drawPolyline(GraphicsPen{}, nullptr, 3), core::IllegalArgumentException);
    const core::Point points[] = {{0, 0}, {1, 1}};
    EXPECT_THROW(context->drawPolygon(GraphicsPen{}, points, -1), core::IllegalArgumentException);
    context->drawArc(penOf(kRed), 0, 0, 4, 4, INFINITY, 90);  // angles that are not finite draw nothing
    EXPECT_THROW(createHatchBrush(32, kWhite, kRed), core::IllegalArgumentException);
    // The unusable dashes and the width that is not a number are replaced, not refused: the line
    // must come out solid and one pixel high, as checked at the end.
    GraphicsPen odd = penOf(kRed);
    odd.dashStyle = kDashCustom;
    odd.customDashes = {-1, 0};  // no pattern: drawn solid
    odd.width = NAN;
    context->drawLine(odd, 0, 2, 7, 2);
    // Fills the stack of saved states to its limit, so the next save must throw. The same number
    // of restores then empties it.
    for (int i = 0; i < kMaxGraphicsStates; ++i) context->saveState();
    EXPECT_THROW(context->saveState(), core::IllegalArgumentException);
    for (int i = 0; i < kMaxGraphicsStates; ++i) context->restoreState();
    context->restoreState();  // one too many: nothing to return to

    context->fillRectangle(*createSolidBrush(kBlue), 0, 4, 8, 1, nullptr);
    const PngPixels p = picture(*context);
    // Red in row 2 alone proves two things: the odd pen painted its line from end to end, and the
    // arc with the infinite angle left no pixel in other rows.
    EXPECT_EQ(extentOf(p, kRedPixel), (core::Rect{0, 2, 7, 2}));
    // Blue over the full width shows that painting still works after the refusals and the surplus
    // restore.
    EXPECT_EQ(extentOf(p, kBluePixel), (core::Rect{0, 4, 7, 4}));
}

}  // namespace
}  // namespace tabra
