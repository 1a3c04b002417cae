/*
 * Draws through a context attached to a page and compares the content text it produces. Device
 * units become points by a factor of 0.12, with y turned over from a page top at 96, so (600, 800)
 * lands on (72, 0). What a context draws moves to the page when it is finished, and it can be
 * finished once; tests that draw several cases therefore attach a new context for each. Shapes sit
 * in their own q and Q, while clips leave groups open that a restore, a reset or the finish has to
 * close. The rest covers transforms, limits, refused arguments and the measuring calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "export/pdf/PdfGraphicsContextFixture.h"
#include "export/pdf/PdfTestSupport.h"
#include "layout/graphics/GraphicsArguments.h"

namespace tabra::test {
namespace {

using PdfGraphicsContextTest = PdfGraphicsContextFixture;

// The pen text of an opaque black pen one point wide.
const std::string kBlackPen = " 0.00 0.00 0.00 RG  1.00 w  0 J  0 j  [] 0 d  ";

TEST_F(PdfGraphicsContextTest, ContentIsBracketedAndMovesIntoThePageOnce)
{
    // The bracket is written even when nothing was drawn.
    EXPECT_EQ(finished(), " q q  Q Q ");
    EXPECT_FALSE(pdfContext->finishInto());
    EXPECT_EQ(writtenBy([&] { context->drawLine(pen(), 0, 0, 10, 10); }), "");  // a finished context is closed
    // Never attached to a page, so finishing has nowhere to put the content and answers false.
    const core::ComPtr<pdf::IPdfGraphicsContext> loose = pdf::createPdfGraphicsContext(createMeasureGraphics());
    EXPECT_FALSE(loose->finishInto());
    EXPECT_THROW(pdf::createPdfGraphicsContext(nullptr), core::IllegalArgumentException);
}

TEST_F(PdfGraphicsContextTest, AContextKeepsItsPainterAlive)
{
    core::ComPtr<PDFPagePainter> own = PDFPagePainter::create(createMeasureGraphics());
    own->setPaginator(paginator.get());
    own->setLayouter(layouter.get());
    own->beginPageState();
    const core::ComPtr<pdf::IPdfGraphicsContext> held = pdf::createPdfGraphicsContext(createMeasureGraphics());
    held->attachToPage(*own);
    // After the reset below, the context holds the reference that keeps this pointer valid, so it
    // may be used only while held lives.
    PDFPagePainter* raw = own.get();
    own.reset();
    graphicsOf(held)->drawLine(pen(), 0, 0, 10, 10);
    EXPECT_TRUE(held->finishInto());
    // The line's own group closes first, then the two levels of the context's bracket.
    EXPECT_NE(raw->currentPage().content.find(" l S Q  Q Q "), std::string::npos);
}

TEST_F(PdfGraphicsContextTest, BaseTransformMapsDeviceUnitsToPagePoints)
{
    // 0.12 is 72 / 600, and m22 is negative because device y runs down while page y runs up; 96 is
    // where device y 0 ends up.
    const GraphicsTransform base = pdfContext->getBaseTransform();
    EXPECT_FLOAT_EQ(base.m11, 0.12f);
    EXPECT_FLOAT_EQ(base.m22, -0.12f);
    EXPECT_FLOAT_EQ(base.dx, 0);
    EXPECT_FLOAT_EQ(base.dy, 96);
    // The constant has eight decimals. The comparison allows only a few units in the last place,
    // so an exact 600 / 72 would fail here.
    EXPECT_DOUBLE_EQ(pdfContext->unitsPerPoint(), 8.33333333);
    // A nested context works in plain device units, without the page's scale and flip.
    EXPECT_EQ(pdfContext->createSubContext()->getBaseTransform(), GraphicsTransform());
}

TEST_F(PdfGraphicsContextTest, LineIsOneMoveAndOneStrokedLineInItsOwnGroup)
{
    // The surrounding q and Q keep the pen's colour, width and dash from reaching the next shape.
    const std::string drawn = drawnBy([&] { context->drawLine(pen(), 0, 0, 600, 800); });
    EXPECT_EQ(drawn, " q " + kBlackPen + "0.00 96.00 m 72.00 0.00 l S Q ");
}

TEST_F(PdfGraphicsContextTest, RectangleOutlineIsClosedThroughFivePoints)
{
    // The last two numbers are a width and a height: the right edge is (60 + 120) * 0.12 = 21.60
    // and the bottom 96 - (80 + 160) * 0.12 = 67.20.
    const std::string drawn = drawnBy([&] { context->drawRectangle(pen(), 60, 80, 120, 160); });
    EXPECT_EQ(drawn, " q " + kBlackPen +
                         "7.20 86.40 m 21.60 86.40 l 21.60 67.20 l 7.20 67.20 l 7.20 86.40 l  h  S Q ");
}

// A fill paints its own path: no stroke operator follows it without a path.
TEST_F(PdfGraphicsContextTest, FilledRectangleCoversOneUnitLessThenTheOutlineOfTheSameSize)
{
    const core::ComPtr<IGraphicsBrush> red = createSolidBrush(0xFFFF0000);
    const GraphicsPen outline = pen();
    // Given 121 by 161, the fill covers 120 by 160, or 14.40 by 19.20 points. The height is
    // negative because the rectangle is written from its top edge. The outline then follows the
    // same 120 by 160 in a group of its own.
    const std::string drawn = drawnBy([&] { context->fillRectangle(*red, 60, 80, 121, 161, &outline); });
    EXPECT_EQ(drawn, " q 1.00 0.00 0.00 rg  0.12 w  7.20 86.40 14.40 -19.20 re f Q  q " + kBlackPen +
                         "7.20 86.40 m 21.60 86.40 l 21.60 67.20 l 7.20 67.20 l 7.20 86.40 l  h  S Q ");
}

TEST_F(PdfGraphicsContextTest, PolygonFillsByTheirFillModeAndPolylinesStayOpen)
{
    const core::Point points[] = {{0, 0}, {600, 0}, {300, 600}};
    const core::ComPtr<IGraphicsBrush> blue = createSolidBrush(0xFF0000FF);
    struct Case {
        int32_t mode;
        const char* ending;
    };
    // Only the even-odd mode gets the starred operator; an unknown mode such as 5 fills like
    // winding.
    for (const Case c : {Case{kFillEvenOdd, " h  f*  Q "}, Case{kFillWinding, " h  f  Q "}, Case{5, " h  f  Q "}}) {
        // Taking the text of one case finishes its context, and a finished context ignores
        // drawing, so the next case needs a new one.
        pdfContext = attached();
        context = graphicsOf(pdfContext);
        const std::string drawn = drawnBy([&] { context->fillPolygon(*blue, points, 3, c.mode, nullptr); });
        EXPECT_EQ(drawn, " q 0.00 0.00 1.00 rg  0.12 w  0.00 96.00 m 72.00 96.00 l 36.00 24.00 l " + std::string(c.ending))
            << c.mode;
    }
    pdfContext = attached();
    context = graphicsOf(pdfContext);
    // There is no h before the stroke, so the line from the last point back to the first is not
    // drawn.
    const std::string open = drawnBy([&] { context->drawPolyline(pen(), points, 3); });
    EXPECT_EQ(open, " q " + kBlackPen + "0.00 96.00 m 72.00 96.00 l 36.00 24.00 l  S Q ");
}

TEST_F(PdfGraphicsContextTest, BadPointListsAreRefusedAndEmptyOnesDrawNothing)
{
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0xFF000000);
    EXPECT_THROW(context->drawPolyline(pen(), nullptr, 3), core::IllegalArgumentException);
    // A negative count is refused like a null list with a positive count.
    EXPECT_THROW(context->drawPolygon(pen(), nullptr, -1), core::IllegalArgumentException);
    EXPECT_THROW(context->fillPolygon(*brush, nullptr, 2, 0, nullptr), core::IllegalArgumentException);
    // A null list is accepted when the count is 0, and not even an empty q and Q pair is written.
    EXPECT_EQ(drawnBy([&] {
                  context->drawPolyline(pen(), nullptr, 0);
                  context->fillPolygon(*brush, nullptr, 0, 0, nullptr);
              }),
              "");
}

TEST_F(PdfGraphicsContextTest, ArcsPiesAndEllipses)
{
    struct Case {
        const char* what;
        double start, sweep;
        bool pie;
        size_t curves;
        bool closed;
    };
    // One curve covers at most a quarter turn: 90 degrees take one, 135 take two and 360 take
    // four. A sweep of 1000 is held to one whole turn. Direction does not matter for the count, so
    // -135 also takes two.
    const Case cases[] = {
        {"quarter arc", 0, 90, false, 1, false},
        {"quarter pie", 0, 90, true, 1, true},
        {"backwards pie", 45, -135, true, 2, true},
        {"full pie", 30, 360, true, 4, false},  // a whole turn has no radius of its own
        {"beyond a turn", 0, 1000, false, 4, false},
    };
    for (const Case& c : cases) {
        pdfContext = attached();
        context = graphicsOf(pdfContext);
        const std::string drawn = drawnBy([&] {
            if (c.pie)
                context->drawPie(pen(), 0, 0, 600, 600, c.start, c.sweep);
            else
                context->drawArc(pen(), 0, 0, 600, 600, c.start, c.sweep);
        });
        EXPECT_EQ(countOf(drawn, " c "), c.curves) << c.what << drawn;
        EXPECT_EQ(countOf(drawn, " m "), 1u) << c.what << drawn;
        // Only a pie with a partial sweep is closed, and the same flag says whether the centre
        // occurs in the text.
        EXPECT_EQ(countOf(drawn, " h "), c.closed ? 1u : 0u) << c.what << drawn;
        // A pie's radii run through the centre (36, 60).
        EXPECT_EQ(drawn.find("36.00 60.00 l") != std::string::npos, c.closed) << c.what << drawn;
        EXPECT_NE(drawn.find(" S  Q "), std::string::npos) << c.what << drawn;
    }
}

TEST_F(PdfGraphicsContextTest, PieRadiiMeetTheArc)
{
    // The box is wider than high, which would show radii and arc computed from different ellipses.
    // Its centre (300, 150) lands on (36, 96 - 18 = 78).
    const std::string drawn = drawnBy([&] { context->drawPie(pen(), 0, 0, 600, 300, 90, 90); });
    // Clockwise on the screen from the bottom (36, 60) to the left (0, 78), then to the centre
    // (36, 78) and closed back to the bottom.
    EXPECT_NE(drawn.find(" 36.00 60.00 m "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(" 0.00 78.00 c  36.00 78.00 l  h "), std::string::npos) << drawn;
}

TEST_F(PdfGraphicsContextTest, ZeroSweepsAndAnglesThatAreNotFiniteDrawNothing)
{
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0xFF000000);
    // The four calls cover a zero sweep for an arc and a pie, a sweep that is not a number and an
    // infinite start. They must leave no text at all, since a NaN or infinity in the path would
    // spoil the content.
    EXPECT_EQ(drawnBy([&] {
                  context->drawArc(pen(), 0, 0, 100, 100, 10, 0);
                  context->drawPie(pen(), 0, 0, 100, 100, 10, 0);
                  context->fillPie(*brush, 0, 0, 100, 100, 0, std::nan(""), nullptr);
                  context->drawArc(pen(), 0, 0, 100, 100, HUGE_VAL, 90);
              }),
              "");
}

TEST_F(PdfGraphicsContextTest, FilledEllipseIsFilledWithoutAStrokeAndOutlinedOneUnitSmaller)
{
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0xFF00FF00);
    const GraphicsPen outline = pen();
    const std::string drawn = drawnBy([&] { context->fillEllipse(*brush, 0, 0, 601, 601, &outline); });
    const size_t fill = drawn.find(" f  Q ");
    ASSERT_NE(fill, std::string::npos) << drawn;
    // Only the part before the end of the fill is searched, because the outline that follows does
    // contain a stroke.
    EXPECT_EQ(drawn.substr(0, fill).find(" S "), std::string::npos) << drawn;
    // Four curves for the fill and four for the outline.
    EXPECT_EQ(countOf(drawn, " c "), 8u) << drawn;
    // At the full 601 units the right end would be at 72.12.
    EXPECT_NE(drawn.find(" 72.00 60.00 m "), std::string::npos) << drawn;  // the right end of the 600-unit ellipse
}

TEST_F(PdfGraphicsContextTest, PathSegmentsThatContinueWriteNoJoiningLine)
{
    // Each segment starts exactly where the one before it ended; only the first needs a move, and
    // no extra line is written between them.
    core::ComPtr<IGraphicsPath> path = createGraphicsPath();
    path->addLine(PathPoint{0, 0}, PathPoint{600, 0});
    path->addBezier(PathPoint{600, 0}, PathPoint{600, 300}, PathPoint{300, 600}, PathPoint{0, 600});
    path->addLine(PathPoint{0, 600}, PathPoint{0, 300});
    path->addLine(PathPoint{0, 300}, PathPoint{0, 0});
    const std::string drawn = drawnBy([&] { context->drawPath(pen(), *path); });
    // The last line comes back to the first point, yet no h is written: meeting the start does not
    // close the path by itself.
    EXPECT_EQ(drawn, " q " + kBlackPen +
                         " 0.00 96.00 m  72.00 96.00 l 72.00 60.00 36.00 24.00 0.00 24.00 c  0.00 60.00 l  0.00 96.00 l "
                         "  S  Q ");
}

TEST_F(PdfGraphicsContextTest, PathsFollowTheWorldTransformAndScaleTheirPen)
{
    // The world transform applies before the page mapping: 150 * 2 * 0.12 = 36.00 across and 96 -
    // 200 * 2 * 0.12 = 48.00 up. The one point pen doubles as well.
    context->setTransform({2, 0, 0, 2, 0, 0});
    const std::string drawn = drawnBy([&] { context->drawPath(pen(), *rectanglePath({0, 0, 150, 200})); });
    EXPECT_NE(drawn.find(" 2.00 w "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(" 0.00 96.00 m  36.00 96.00 l  36.00 48.00 l  0.00 48.00 l  h "),
              std::string::npos)
        << drawn;
}

TEST_F(PdfGraphicsContextTest, FilledPathsUseTheirFillModeAndThenTheirOutline)
{
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0xFFFFFFFF);
    const GraphicsPen outline = pen();
    const std::string even = drawnBy([&] { context->fillPath(*brush, *rectanglePath({0, 0, 60, 60}, kFillEvenOdd), &outline); });
    // The fill's group is closed before the outline's opens, so the path is written twice and the
    // brush colour does not carry over to the stroke.
    EXPECT_NE(even.find(" h   f*  Q  q " + kBlackPen), std::string::npos) << even;
    EXPECT_NE(even.find(" h   S  Q "), std::string::npos) << even;
}

TEST_F(PdfGraphicsContextTest, TransformsReplaceAndComposeAndRefuseWhatIsNotFinite)
{
    const GraphicsTransform scaled{2, 0, 0, 2, 0, 0};
    context->setTransform(scaled);
    EXPECT_EQ(context->getTransform(), scaled);
    // The new matrix applies first and the existing one after it, so the shift of 10 is scaled to
    // 20.
    context->multiplyTransform({1, 0, 0, 1, 10, 0});
    EXPECT_EQ(context->getTransform(), (GraphicsTransform{2, 0, 0, 2, 20, 0}));
    context->multiplyTransform({0, 1, -1, 0, 0, 0});  // a quarter turn before the rest
    EXPECT_EQ(context->getTransform(), (GraphicsTransform{0, 2, -2, 0, 20, 0}));
    EXPECT_THROW(context->setTransform({NAN, 0, 0, 1, 0, 0}), core::IllegalArgumentException);
    // 3e38 still fits a float, but multiplied by the 2 already in force it overflows. The product
    // has to be checked, not just the argument.
    EXPECT_THROW(context->multiplyTransform({3e38f, 0, 0, 3e38f, 0, 0}), core::IllegalArgumentException);
    // A refused transform leaves the one in force untouched.
    EXPECT_EQ(context->getTransform(), (GraphicsTransform{0, 2, -2, 0, 20, 0}));
}

TEST_F(PdfGraphicsContextTest, ClipsIntersectByFillModeAndCloseWithTheContext)
{
    const std::string drawn = drawnBy([&] {
        context->setClip(*rectanglePath({0, 0, 60, 60}, kFillWinding), kClipIntersect);
        context->setClipRect({0, 0, 120, 120}, kClipIntersect);
        context->setClip(*rectanglePath({0, 0, 60, 60}, kFillEvenOdd), kClipIntersect);
    });
    // Two winding clips, the path and the rectangle, and one even-odd clip.
    EXPECT_EQ(countOf(drawn, " W n q "), 2u) << drawn;
    EXPECT_EQ(countOf(drawn, " W* n q "), 1u) << drawn;
    // Each clip opens one group before its path and another after it, so it takes two Q to close.
    // Three clips give 15 characters at the end, the last opened being closed first.
    EXPECT_EQ(drawn.substr(drawn.size() - 15), " Q Q  Q Q  Q Q ") << drawn;
    // This is the 120-unit rectangle: 120 * 0.12 = 14.40 across, and down to 96 - 14.40 = 81.60. A
    // rectangle clip also writes the line back to its start before the h.
    EXPECT_NE(drawn.find(" q  0.00 96.00 m  14.40 96.00 l  14.40 81.60 l  0.00 81.60 l  0.00 96.00 l  h   W n q "),
              std::string::npos)
        << drawn;
}

TEST_F(PdfGraphicsContextTest, RestoringAStateClosesTheClipsSetSinceItsSave)
{
    const std::string drawn = drawnBy([&] {
        context->restoreState();  // nothing saved: nothing happens
        context->setClipRect({0, 0, 60, 60}, kClipIntersect);
        context->saveState();
        context->setTransform({2, 0, 0, 2, 0, 0});
        context->setClipRect({0, 0, 30, 30}, kClipIntersect);
        context->setClipRect({0, 0, 20, 20}, kClipIntersect);
        // Closes the clips of 30 and 20 units and brings the old transform back; the 60-unit clip
        // was set before the save and stays open.
        context->restoreState();
        EXPECT_EQ(context->getTransform(), GraphicsTransform());
    });
    // The restore writes no clip again, because the saved one was never closed.
    EXPECT_EQ(countOf(drawn, " W n q "), 3u) << drawn;
    // Two closed by the restore, the first by finishing.
    EXPECT_EQ(drawn.substr(drawn.size() - 15), " Q Q  Q Q  Q Q ") << drawn;
}

TEST_F(PdfGraphicsContextTest, RestoringAfterAResetSetsTheSavedClipsAgain)
{
    core::ComPtr<IGraphicsPath> first = rectanglePath({0, 0, 60, 60});
    const std::string drawn = drawnBy([&] {
        context->setClip(*first, kClipIntersect);
        context->saveState();
        // A PDF clip can only shrink inside a group, so removing it means closing its groups, even
        // though the saved state still counts on it.
        context->resetClip();
        context->setClip(*rectanglePath({0, 0, 600, 600}), kClipIntersect);  // not the saved clip
        // The clip now open is not the saved one: it is closed, and the saved clip, whose groups
        // are gone, is written anew.
        context->restoreState();
    });
    const std::string firstClip = " q  0.00 96.00 m  7.20 96.00 l  7.20 88.80 l  0.00 88.80 l  h   W n q ";
    const std::string secondClip = " q  0.00 96.00 m  72.00 96.00 l  72.00 24.00 l  0.00 24.00 l  h   W n q ";
    // The comparison covers the whole text, so it also shows that saveState writes nothing itself.
    EXPECT_EQ(drawn, firstClip + " Q Q " + secondClip + " Q Q " + firstClip + " Q Q ");
}

TEST_F(PdfGraphicsContextTest, StatesAndClipsStayBalancedWhateverTheOrder)
{
    using Step = void (*)(IGraphicsContext&);
    // These lambdas capture nothing, which lets them convert to plain function pointers taking the
    // context.
    const Step clip = [](IGraphicsContext& c) { c.setClipRect({0, 0, 50, 50}, kClipIntersect); };
    const Step save = [](IGraphicsContext& c) { c.saveState(); };
    const Step restore = [](IGraphicsContext& c) { c.restoreState(); };
    const Step reset = [](IGraphicsContext& c) { c.resetClip(); };
    // The orders include a restore without a matching save, a reset between a save and its
    // restore, nested saves, and a last clip that only the finish closes.
    const std::vector<std::vector<Step>> orders = {
        {clip, save, clip, restore, restore, clip},
        {save, clip, reset, clip, clip, restore, clip},
        {clip, save, reset, save, clip, restore, restore},
        {save, save, clip, restore, clip, reset, restore, restore},
    };
    for (size_t i = 0; i < orders.size(); ++i) {
        pdfContext = attached();
        context = graphicsOf(pdfContext);
        const std::string all = writtenBy([&] {
            for (Step step : orders[i]) step(*context);
            pdfContext->finishInto();
        });
        EXPECT_TRUE(balanced(all)) << i << ": " << all;
        // The page as a whole is checked as well, not just the part that this order added.
        EXPECT_TRUE(balanced(painter->currentPage().content)) << i;
    }
}

TEST_F(PdfGraphicsContextTest, NestingIsLimited)
{
    // Exactly the limit is accepted and one more is refused. Clips have their own limit, so they
    // can still be set once the states are used up.
    for (int32_t i = 0; i < kMaxGraphicsStates; ++i) context->saveState();
    EXPECT_THROW(context->saveState(), core::IllegalArgumentException);
    for (int32_t i = 0; i < pdf::kMaxGraphicsClips; ++i) context->setClipRect({0, 0, 10, 10}, kClipIntersect);
    EXPECT_THROW(context->setClipRect({0, 0, 10, 10}, kClipIntersect), core::IllegalArgumentException);
    // The refused calls must not leave a half-opened group; finishing closes the clips that were
    // accepted.
    EXPECT_TRUE(balanced(finished()));
}

TEST_F(PdfGraphicsContextTest, TranslucentColoursAreGraphicsStatesOfThePageOnePerName)
{
    const std::string drawn = drawnBy([&] {
        context->drawLine(pen(0x80FF0000), 0, 0, 10, 10);
        // 0x81 is 129, and 129 / 255 is cut to 50 percent just like 128 / 255.
        context->drawLine(pen(0x81FF0000), 0, 0, 10, 10);  // 50.6 %: the same name
        const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0x40000000);
        context->fillRectangle(*brush, 0, 0, 10, 10, nullptr);
    });
    EXPECT_EQ(countOf(drawn, " /a50 gs "), 2u) << drawn;
    EXPECT_EQ(countOf(drawn, " /a25 gs "), 1u) << drawn;
    const auto& states = painter->currentPage().alphaStates;
    // Two states for three drawings. The map is ordered by alpha, so a25 comes first, and under
    // a50 the alpha of the first line, 128 / 255, is kept.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.begin()->second, "a25");
    EXPECT_DOUBLE_EQ(states.rbegin()->first, 128.0 / 255.0);
    EXPECT_EQ(states.rbegin()->second, "a50");
}

TEST_F(PdfGraphicsContextTest, ReferenceOperationsReachTheMeasuringContext)
{
    // A separate measuring context gives the values to compare with, so the test depends on no
    // particular font sizes.
    const core::ComPtr<core::IGraphicsContext> reference = createMeasureGraphics();
    core::Y4LogFont ours, theirs;
    const core::Font font;
    context->resolveLogFont(font, ours, 96, nullptr, core::CompositeID(), 100, 0, false);
    reference->resolveLogFont(font, theirs, 96, nullptr, core::CompositeID(), 100, 0, false);
    EXPECT_EQ(ours, theirs);
    core::FontMetrics a, b;
    context->getFontMetrics(ours, a);
    reference->getFontMetrics(theirs, b);
    EXPECT_EQ(a, b);
    // Rules out that the metrics are equal merely because both are empty.
    EXPECT_GT(a.height, 0);
    core::Rect extentA, extentB;
    context->measureTextExtent(u"Wide text", -1, 3, 4, ours, true, extentA);
    reference->measureTextExtent(u"Wide text", -1, 3, 4, theirs, true, extentB);
    EXPECT_EQ(extentA, extentB);
    // Starts with a size other than zero, so the test sees that the call resets it; there are no
    // pixels to hand out.
    core::Size pixels{5, 5};
    EXPECT_EQ(context->beginPixelAccess(pixels), nullptr);
    EXPECT_EQ(pixels, (core::Size{0, 0}));
    // Filled beforehand for the same reason: the call has to empty it.
    core::Y4Picture picture = core::Y4Picture::fromBytes({1, 2, 3});
    context->getPicture(picture);
    EXPECT_TRUE(picture.isEmpty());
}

TEST_F(PdfGraphicsContextTest, TextIsMeasuredInTheRectanglesWidthWithoutAHeightLimit)
{
    core::Y4LogFont font;
    context->resolveLogFont(core::Font(), font, 600, nullptr, core::CompositeID(), 100, 0, false);
    core::FontMetrics metrics;
    context->getFontMetrics(font, metrics);
    // Only one unit high, yet three lines are counted: the height is a result, not a limit. The
    // width is ample, so only the line breaks split the text.
    core::Rect rect{100, 200, 100000, 201};
    EXPECT_EQ(context->measureTextInRect(u"one\ntwo\nthree", -1, font, GraphicsTextFormat{}, rect), 3);
    EXPECT_EQ(rect.bottom, 200 + 3 * metrics.height);
    // Left, top and right stay as they were given; just the bottom moves.
    EXPECT_EQ((core::Rect{100, 200, 100000, 200 + 3 * metrics.height}), rect);
    // Null text with a length of 4 is refused both when measuring and when drawing.
    EXPECT_THROW(context->measureTextInRect(nullptr, 4, font, GraphicsTextFormat{}, rect), core::IllegalArgumentException);
    EXPECT_THROW(context->drawText(nullptr, 4, 0, 0, font, *createSolidBrush(0xFF000000), false),
                 core::IllegalArgumentException);
}

TEST_F(PdfGraphicsContextTest, PicturesWithoutContentOrSizeDrawNothing)
{
    const std::string drawn = drawnBy([&] {
        context->drawPicture(core::Y4Picture(), 0, {0, 0}, {100, 100}, 1);
        // Has bytes but no width, so the call ends without output, as it does for the empty
        // picture above.
        context->drawPicture(core::Y4Picture::fromBytes({1, 2, 3}), 0, {0, 0}, {0, 100}, 1);
        context->setRenderMode(kRenderAntiAliased);
        context->setBackgroundMode(kBackgroundTransparent);
    });
    EXPECT_EQ(drawn, "");
    // The mode is remembered without any content being written, and it can still be read after the
    // text was taken.
    EXPECT_EQ(context->getBackgroundMode(), kBackgroundTransparent);
}

}  // namespace
}  // namespace tabra::test
