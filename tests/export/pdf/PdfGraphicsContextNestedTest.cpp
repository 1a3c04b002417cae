/*
 * Pins down what gradient drawing and nested contexts leave behind: the operators in the page's
 * content, and the gradients, masks, groups and tiling patterns that the painter records and the
 * content refers to by name. drawnBy() finishes the context it draws with, so further drawing
 * needs a freshly attached one. Names count up over the painter's life, starting with grad0, mask0
 * and group0. Expected coordinates are page points: a device point (x, y) becomes (x * 0.12, 96 -
 * y * 0.12).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Exception.h"
#include "export/pdf/PdfGraphicsContextFixture.h"
#include "export/pdf/PdfTestSupport.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra::test {
namespace {

using PdfGraphicsContextNestedTest = PdfGraphicsContextFixture;

// Runs along x of the unit square with opaque stops, so no soft mask is needed unless a test
// changes the colours.
GradientDesc redToBlue()
{
    GradientDesc gradient;
    gradient.linear = true;
    gradient.stopColors = {0xFFFF0000, 0xFF0000FF};
    gradient.stopPositions = {0, 1};
    gradient.x1 = 0;
    gradient.y1 = 0;
    gradient.x2 = 1;
    gradient.y2 = 0;
    return gradient;
}

// Points are row vectors, so the new x takes its share of y from m21, not m12.
PathPoint apply(const GraphicsTransform& t, float x, float y)
{
    return {x * t.m11 + y * t.m21 + t.dx, x * t.m12 + y * t.m22 + t.dy};
}

void expectNear(PathPoint got, float x, float y, const char* what)
{
    EXPECT_NEAR(got.x, x, 0.01) << what;
    EXPECT_NEAR(got.y, y, 0.01) << what;
}

// ---- Gradients ----------------------------------------------------------------------------------

TEST_F(PdfGraphicsContextNestedTest, GradientFillsUseTheShadingPatternAndTheFillMode)
{
    struct Case {
        int32_t mode;
        const char* ending;
    };
    for (const Case c : {Case{kFillEvenOdd, " h   f*  Q "}, Case{kFillWinding, " h   f  Q "}}) {
        // A case ends by finishing its context, which then draws nothing more, so the next needs a
        // new one on the same painter and page.
        pdfContext = attached();
        context = graphicsOf(pdfContext);
        std::string pattern;
        const std::string drawn = drawnBy([&] {
            context->fillGradient(*rectanglePath({0, 0, 600, 400}, c.mode), redToBlue(), GraphicsTransform());
            // The page keeps the names of both cases, grad0 and then grad1, so the last in order
            // is the one just drawn.
            pattern = *painter->currentPage().shadingPatternsUsed.rbegin();
        });
        EXPECT_EQ(drawn, " q  /Pattern cs /" + pattern + " scn  0.00 96.00 m  72.00 96.00 l  72.00 48.00 l  0.00 48.00 l " +
                             c.ending)
            << c.mode;
        EXPECT_TRUE(painter->currentPage().softMasksUsed.empty());
    }
}

// The gradient's unit square covers the bounds of the path as the caller gave it, placed by the
// transform and the world transform, in page points.
TEST_F(PdfGraphicsContextNestedTest, RelativeGradientsSpanThePathsBounds)
{
    context->setTransform({2, 0, 0, 2, 0, 0});
    context->fillGradient(*rectanglePath({30, 40, 150, 200}), redToBlue(), {1, 0, 0, 1, 0, 0});
    ASSERT_EQ(painter->gradients().size(), 1u);
    // Takes the unit square to page points: x grows by 36 - 7.2 = 28.8 and y by 48 - 86.4 = -38.4,
    // negative because points run upwards.
    const GraphicsTransform m = painter->gradients().begin()->second.gradient.transform;
    expectNear(apply(m, 0, 0), 7.2f, 86.4f, "top left");      // device (60, 80)
    expectNear(apply(m, 1, 1), 36.0f, 48.0f, "bottom right");  // device (300, 400)
    EXPECT_EQ(painter->gradients().begin()->second.box, painter->getPageBox());
}

TEST_F(PdfGraphicsContextNestedTest, UserSpaceGradientsKeepTheirGeometry)
{
    GradientDesc gradient = redToBlue();
    // Not stretched to the path's bounds: a gradient unit stays a device unit, so 600 of them span
    // 108 - 36 = 72 points, even past the page's right edge. The gradient's own shift by 300 and
    // the placement's by 400 add up to device (300, 400).
    gradient.userSpace = true;
    gradient.transform = {1, 0, 0, 1, 300, 0};
    context->fillGradient(*rectanglePath({0, 0, 600, 400}), gradient, {1, 0, 0, 1, 0, 400});
    const GraphicsTransform m = painter->gradients().begin()->second.gradient.transform;
    expectNear(apply(m, 0, 0), 36, 48, "origin");  // device (300, 400)
    expectNear(apply(m, 600, 0), 108, 48, "axis end");
}

TEST_F(PdfGraphicsContextNestedTest, StopsAreMadeWhatTheShadingWritersTake)
{
    struct Case {
        const char* what;
        std::vector<uint32_t> colors;
        std::vector<float> positions;
        std::vector<uint32_t> wantColors;
        std::vector<float> wantPositions;
        bool masked;
    };
    // At least two stops must come out, with as many positions as colours and no position below
    // the one before. A lone stop is doubled at 0 and 1, its 0.4 dropped; a colour without a
    // position is cut off; 0.2 and NAN become the 0.5 before them. A mask is expected as soon as
    // one stop isn't fully opaque, as with 0x80 or the transparent pair made for no stops.
    const Case cases[] = {
        {"no stops", {}, {}, {0, 0}, {0, 1}, true},
        {"one stop", {0xFF112233}, {0.4f}, {0xFF112233, 0xFF112233}, {0, 1}, false},
        {"more colours than positions", {0xFF000000, 0xFFFFFFFF, 0xFF00FF00}, {0, 1}, {0xFF000000, 0xFFFFFFFF}, {0, 1}, false},
        {"falling and not finite", {0xFF000000, 0xFFFFFFFF, 0x80FFFFFF}, {0.5f, 0.2f, NAN}, {0xFF000000, 0xFFFFFFFF, 0x80FFFFFF},
         {0.5f, 0.5f, 0.5f}, true},
    };
    for (const Case& c : cases) {
        GradientDesc gradient = redToBlue();
        gradient.stopColors = c.colors;
        gradient.stopPositions = c.positions;
        const size_t before = painter->gradients().size();
        context->fillGradient(*rectanglePath({0, 0, 60, 60}), gradient, GraphicsTransform());
        ASSERT_EQ(painter->gradients().size(), before + 1) << c.what;
        const std::string name = "grad" + std::to_string(before);
        const auto& entry = painter->gradients().at(name);
        EXPECT_EQ(entry.gradient.stopColors, c.wantColors) << c.what;
        EXPECT_EQ(entry.gradient.stopPositions, c.wantPositions) << c.what;
        EXPECT_EQ(!entry.maskName.empty(), c.masked) << c.what;
        EXPECT_EQ(painter->currentPage().softMasksUsed.count(entry.maskName), c.masked ? 1u : 0u) << c.what;
    }
    const std::string drawn = finished();
    // The first case, the one without stops, is masked and owns grad0 and mask0. gs stands after
    // q, so the mask ends with the matching Q.
    EXPECT_NE(drawn.find(" q /mask0 gs  /Pattern cs /grad0 scn "), std::string::npos) << drawn;
}

TEST_F(PdfGraphicsContextNestedTest, GradientStrokesPaintThePatternWithAScaledPenAndNoColour)
{
    context->setTransform({3, 0, 0, 3, 0, 0});
    const GraphicsPen outline = pen(0xFF00FF00);
    const std::string drawn = drawnBy([&] {
        context->strokeGradient(*rectanglePath({0, 0, 60, 60}), redToBlue(), {2, 0, 0, 2, 0, 0}, outline);
    });
    // The pen's 8.33 units are 1 point, and world scale 3 times placement scale 2 makes that 6.00.
    // A find() of 0 demands that the content begins this way.
    EXPECT_EQ(drawn.find(" q  /Pattern CS /grad0 SCN  6.00 w  0 J  0 j  [] 0 d   0.00 96.00 m "), 0u) << drawn;
    // RG would select the pen's green as the stroke colour and displace the pattern.
    EXPECT_EQ(drawn.find(" RG "), std::string::npos) << drawn;
    EXPECT_EQ(drawn.substr(drawn.size() - 10), " h   S  Q ") << drawn;
}

TEST_F(PdfGraphicsContextNestedTest, GradientsOverNothingOrThroughASingularPlacementDrawNothing)
{
    core::ComPtr<IGraphicsPath> line = createGraphicsPath();
    line->addLine(PathPoint{0, 10}, PathPoint{100, 10});  // no height to span
    const std::string drawn = drawnBy([&] {
        // A relative gradient is scaled to the path's bounds, and a height of 0 leaves a matrix
        // without an inverse, as does the all-zero placement below.
        context->fillGradient(*line, redToBlue(), GraphicsTransform());
        context->fillGradient(*rectanglePath({0, 0, 60, 60}), redToBlue(), {0, 0, 0, 0, 0, 0});
    });
    EXPECT_EQ(drawn, "");
    EXPECT_TRUE(painter->gradients().empty());
}

// ---- Nested contexts --------------------------------------------------------------------------

TEST_F(PdfGraphicsContextNestedTest, SizedSubContextsKnowTheirSizeAndMapDeviceUnitsToTheirPoints)
{
    const core::ComPtr<IGraphicsContext> sized = pdfContext->createSubContextSized(100, 50);
    const core::ComPtr<pdf::IPdfGraphicsContext> side = pdfOf(*sized);
    EXPECT_TRUE(side->isSized());
    EXPECT_EQ(side->getSize(), (core::Size{100, 50}));
    // Drawing in a sized context is given in points with y upwards, and this transform turns it
    // into device units: x * 600 / 72 and 800 - y * 800 / 96, so (72, 0) becomes (600, 800).
    const GraphicsTransform world = sized->getTransform();
    expectNear(apply(world, 0, 96), 0, 0, "the page's top left");  // its points (0, 96) are device (0, 0)
    expectNear(apply(world, 72, 0), 600, 800, "the page's bottom right");
    const core::ComPtr<pdf::IPdfGraphicsContext> plain = pdfContext->createSubContext();
    EXPECT_FALSE(plain->isSized());
    EXPECT_EQ(plain->getSize(), (core::Size{0, 0}));
    // Zero, a negative side and one past kMaxSubContextSize are refused with an exception, not
    // clamped.
    for (const core::Size size : {core::Size{0, 10}, core::Size{10, -1}, core::Size{pdf::kMaxSubContextSize + 1, 1}})
        EXPECT_THROW(pdfContext->createSubContextSized(size.cx, size.cy), core::IllegalArgumentException) << size.cx;
}

TEST_F(PdfGraphicsContextNestedTest, SubContextsDrawnWithOpacityAreMaskedGroupsOfTheirContent)
{
    const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
    const core::ComPtr<IGraphicsContext> inner = graphicsOf(nested);
    const core::ComPtr<IGraphicsBrush> red = createSolidBrush(0x80FF0000);
    inner->fillRectangle(*red, 0, 0, 301, 401, nullptr);
    const std::string drawn = drawnBy([&] { pdfContext->drawSubContextWithOpacity(*nested, 0.5f); });
    EXPECT_EQ(drawn, " q /mask0 gs  /group0 Do  Q ");
    ASSERT_EQ(painter->groups().count("group0"), 1u);
    const PDFPageResources& group = painter->groups().at("group0");
    EXPECT_TRUE(group.isGroup);
    EXPECT_EQ(group.box(), painter->getPageBox());
    // The brush's own alpha, 128 / 255 = 0.50, becomes the state a50 inside the group, while the
    // opacity goes into mask0 around it. 301 and 401 units span 300 and 400, hence 36 and 48
    // points, with the height negative because the rectangle hangs down from y = 96.
    EXPECT_EQ(group.content, " q q  q 1.00 0.00 0.00 rg  /a50 gs  0.12 w  0.00 96.00 36.00 -48.00 re f Q  Q Q ");
    EXPECT_EQ(group.alphaStates.size(), 1u);  // the group's states are its own, not the page's
    EXPECT_TRUE(painter->currentPage().alphaStates.empty());
    const PDFPageResources& page = painter->currentPage();
    EXPECT_EQ(page.groupsUsed, (std::set<std::string>{"group0"}));
    EXPECT_EQ(page.softMasksUsed, (std::set<std::string>{"mask0"}));
    // The opacity travels by way of a gradient entry: grad0 carries the 0.5 that mask0 applies.
    EXPECT_FLOAT_EQ(painter->gradients().at("grad0").gradient.opacity, 0.5f);
}

TEST_F(PdfGraphicsContextNestedTest, OpaqueSubContextsNeedNoMaskAndAreDrawnOnce)
{
    const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
    const std::string drawn = drawnBy([&] {
        pdfContext->drawSubContextWithOpacity(*nested, 1);
        pdfContext->drawSubContextWithOpacity(*nested, 1);  // finished: nothing more
        // Drawing into a finished context is dropped: the group's content checked below is still
        // the bare q q and Q Q.
        graphicsOf(nested)->drawLine(pen(), 0, 0, 10, 10);
    });
    EXPECT_EQ(drawn, " q  /group0 Do  Q ");
    EXPECT_EQ(painter->groups().size(), 1u);
    EXPECT_EQ(painter->groups().at("group0").content, " q q  Q Q ");
}

TEST_F(PdfGraphicsContextNestedTest, GroupsInsideGroupsAreListedByTheGroupThatDrawsThem)
{
    const core::ComPtr<pdf::IPdfGraphicsContext> outer = pdfContext->createSubContext();
    const core::ComPtr<pdf::IPdfGraphicsContext> inner = outer->createSubContext();
    // The inner one has to be drawn first, as drawing the outer one finishes it. The inner group
    // is therefore group0 and the outer group1, so each group refers to one recorded earlier.
    outer->drawSubContextWithOpacity(*inner, 0.25f);
    pdfContext->drawSubContextWithOpacity(*outer, 1);
    ASSERT_EQ(painter->groups().size(), 2u);
    EXPECT_EQ(painter->groups().at("group1").groupsUsed, (std::set<std::string>{"group0"}));
    EXPECT_EQ(painter->groups().at("group1").softMasksUsed, (std::set<std::string>{"mask0"}));
    EXPECT_EQ(painter->currentPage().groupsUsed, (std::set<std::string>{"group1"}));
    // mask0 comes from the inner group's 0.25 and is listed where it is applied, in group1; the
    // outer group is drawn at 1 and needs none.
    EXPECT_TRUE(painter->currentPage().softMasksUsed.empty());
}

TEST_F(PdfGraphicsContextNestedTest, OnlyNestedContextsOfTheSamePainterFillShapes)
{
    const core::ComPtr<IGraphicsContext> raster = createRasterGraphicsContext({4, 4}, createMeasureGraphics());
    const core::ComPtr<PDFPagePainter> other = PDFPagePainter::create(createMeasureGraphics());
    other->setPaginator(paginator.get());
    other->setLayouter(layouter.get());
    other->beginPageState();
    const core::ComPtr<pdf::IPdfGraphicsContext> stranger = pdf::createPdfGraphicsContext(createMeasureGraphics());
    // Nested as required, but in another painter, whose groups this page can't refer to.
    stranger->attachAsNested(*other);
    // Has the right painter but is attached to the page, so it is no nested context that could
    // become a group.
    const core::ComPtr<pdf::IPdfGraphicsContext> onPage = attached();
    const std::string drawn = drawnBy([&] {
        pdfContext->fillWithSubContext(*raster, *rectanglePath({0, 0, 60, 60}), GraphicsTransform());
        pdfContext->fillWithSubContext(*graphicsOf(stranger), *rectanglePath({0, 0, 60, 60}), GraphicsTransform());
        pdfContext->fillWithSubContext(*graphicsOf(onPage), *rectanglePath({0, 0, 60, 60}), GraphicsTransform());
        pdfContext->fillWithSubContext(*context, *rectanglePath({0, 0, 60, 60}), GraphicsTransform());
        pdfContext->drawSubContextWithOpacity(*onPage, 0.5f);
    });
    EXPECT_EQ(drawn, "");
    EXPECT_TRUE(painter->groups().empty());
    EXPECT_TRUE(painter->patterns().empty());
}

TEST_F(PdfGraphicsContextNestedTest, SizedSubContextsFillShapesAsTilesOfTheirSize)
{
    const core::ComPtr<IGraphicsContext> tile = pdfContext->createSubContextSized(100, 50);
    const core::ComPtr<IGraphicsBrush> green = createSolidBrush(0xFF00FF00);
    core::ComPtr<IGraphicsPath> square = tile->createPath();
    square->addLine(PathPoint{0, 0}, PathPoint{10, 0});
    square->addLine(PathPoint{10, 0}, PathPoint{10, 10});
    square->closeFigure();
    tile->fillPath(*green, *square, nullptr);  // in the tile's own points
    const std::string drawn = drawnBy([&] {
        // The placement's 600 units move the path as well as the tile by 72 points, so the shape
        // runs from 72 to 144.
        pdfContext->fillWithSubContext(*tile, *rectanglePath({0, 0, 600, 400}), {1, 0, 0, 1, 600, 0});
    });
    EXPECT_EQ(drawn, " q  /Pattern cs /CustomPat257 scn  72.00 96.00 m  144.00 96.00 l  144.00 48.00 l  72.00 48.00 l  h   f  Q ");
    EXPECT_EQ(painter->currentPage().patternsUsed, (std::set<uint64_t>{257}));
    const CustomPatternDesc& pattern = painter->patterns().at(257);
    // The pattern just calls the group, so the tile's drawing exists once, in group0.
    EXPECT_EQ(pattern.content, "q /group0 Do Q\n");
    EXPECT_EQ(pattern.paintType, kColouredTiling);
    EXPECT_EQ(pattern.bboxWidth, 100);
    EXPECT_EQ(pattern.bboxHeight, 50);
    EXPECT_DOUBLE_EQ(pattern.xStep, 100);
    EXPECT_DOUBLE_EQ(pattern.yStep, 50);
    EXPECT_EQ(pattern.groupName, "group0");
    // The tile moves with the placement: 600 device units are 72 points.
    const AffineMatrix expected{1, 0, 0, 1, 72, 0};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(pattern.matrix[i], expected[i], 0.01) << i;
    const PDFPageResources& group = painter->groups().at("group0");
    EXPECT_EQ(group.box(), (PageBox{0, 0, 100, 50}));
    // The tile's transform and the page mapping cancel out: 10 points become 83.33 units and then
    // 10.00 points again.
    EXPECT_NE(group.content.find(" 0.00 0.00 m  10.00 0.00 l  10.00 10.00 l  h "), std::string::npos) << group.content;
}

// A tile without a size of its own is as large as the page: a tile of no size would repeat at
// steps of 0.
TEST_F(PdfGraphicsContextNestedTest, SubContextsWithoutASizeTileAtThePagesSize)
{
    const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
    const GraphicsPen outline = pen();
    const std::string drawn = drawnBy([&] {
        pdfContext->strokeWithSubContext(*graphicsOf(nested), *rectanglePath({0, 0, 60, 60}), {2, 0, 0, 2, 0, 0},
                                         outline);
    });
    EXPECT_EQ(drawn.find(" q  /Pattern CS /CustomPat257 SCN  2.00 w "), 0u) << drawn;
    EXPECT_EQ(drawn.substr(drawn.size() - 10), " h   S  Q ") << drawn;
    const CustomPatternDesc& pattern = painter->patterns().at(257);
    EXPECT_EQ(pattern.bboxWidth, 72);
    EXPECT_EQ(pattern.bboxHeight, 96);
    // Doubled about the page's top-left corner (0, 96): x doubles, y keeps the top.
    const AffineMatrix expected{2, 0, 0, 2, 0, -96};
    // The new y is 2y - 96, which leaves 96 where it is and sends 0 to -96.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(pattern.matrix[i], expected[i], 0.01) << i;
}

}  // namespace
}  // namespace tabra::test

namespace tabra::test {
namespace {

TEST_F(PdfGraphicsContextNestedTest, PdfA1DrawsTranslucentColoursGradientsAndGroupsOpaque)
{
    for (const int32_t level : {0, 1, 2, 3}) {
        painter->setPdfaLevel(level);
        // Starts the page's sets of used names afresh, so the counts below belong to this level
        // alone, while the painter's gradients go on accumulating.
        painter->beginPageState();
        pdfContext = attached();
        context = graphicsOf(pdfContext);
        GradientDesc fading = redToBlue();
        fading.stopColors = {0x80FF0000, 0xFF0000FF};
        // The fading gradient is recorded before the one made for the group's opacity, so this
        // count is its number.
        const size_t gradients = painter->gradients().size();
        const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
        const std::string drawn = drawnBy([&] {
            context->drawLine(pen(0x80000000), 0, 0, 10, 10);
            context->fillGradient(*rectanglePath({0, 0, 60, 60}), fading, GraphicsTransform());
            pdfContext->drawSubContextWithOpacity(*nested, 0.5f);
        });
        const bool transparent = level != 1;
        EXPECT_EQ(drawn.find(" gs ") != std::string::npos, transparent) << level << drawn;
        EXPECT_EQ(painter->currentPage().alphaStates.empty(), !transparent) << level;
        // One mask is for the gradient's translucent stop and one for the group's opacity of 0.5.
        EXPECT_EQ(painter->currentPage().softMasksUsed.size(), transparent ? 2u : 0u) << level;
        const auto& entry = painter->gradients().at("grad" + std::to_string(gradients));
        // Level 1 keeps the red and raises just its alpha, from 0x80 to 0xFF, which also makes the
        // mask needless.
        EXPECT_EQ(entry.gradient.stopColors.front(), transparent ? 0x80FF0000u : 0xFFFF0000u) << level;
        EXPECT_EQ(entry.maskName.empty(), !transparent) << level;
    }
}

}  // namespace
}  // namespace tabra::test
