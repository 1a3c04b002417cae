// The drawing renderer on a real document: its raster pictures read back through Pillow (frames,
// fills, groups, black-and-white pictures, pattern tiles), its outlines as recorded calls, and
// its refusals.
#include "layout/render/DrawingRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Line.h"
#include "core/Settings.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/RecordingGraphicsContext.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/RasterGraphicsContext.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/measure/ZoomScale.h"
#include "model/pool/PictureHolder.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::PngPixels;
using test::Rgba;

// Renders drawings built in a fresh document, then checks either the pixels read back from the
// finished picture or the calls that a recording context kept. The fixture registers the classes,
// creates the document and points the renderer at it with 96 dpi metrics, which the expected pixel
// numbers rest on. A test builds a format, puts it on a drawing with drawingOf and paints it
// through the renderer's public calls. The compatibility version is shared by the whole process,
// so the fixture saves it before a test and puts it back afterwards.
constexpr Rgba kClearPixel{0, 0, 0, 0};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};

class DrawingRendererInteropTest : public test::GraphicsProcess {
protected:
    DrawingRendererInteropTest() : savedVersion_(core::settings().compatibilityVersion())
    {
        process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        process().registerClass({.clsid = DrawingRenderer::kClassId, .creator = DrawingRenderer::creator});
        EXPECT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
        // Fixed metrics keep the expected numbers the same on every machine. They are filled in
        // before their address goes to setTarget.
        metrics.horizontalResolution = 96;
        metrics.verticalResolution = 96;
        metrics.charWidth = 7;
        renderer = core::query<IDrawingRenderer>(createDrawingRenderer().get());
        painter = core::query<IDrawingPainter>(renderer.get());
        EXPECT_TRUE(renderer && painter) << "the process makes the renderer with both interfaces";
        renderer->setTarget(document.get(), &metrics, nullptr, nullptr);
    }
    ~DrawingRendererInteropTest() override
    {
        // The references are dropped by hand so that the renderer and document are released before
        // the version is put back; the members' own destructors would run only after this body.
        renderer = nullptr;
        painter = nullptr;
        document = nullptr;
        core::settings().setCompatibilityVersion(savedVersion_);
    }

    // A drawing of the type whose format has the properties (colour properties take colours).
    core::ComPtr<DrawingItem> drawingOf(uint32_t type, const CellFormat& format)
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), type);
        // The format goes into the document's pool and the drawing keeps just its index, so the
        // drawing makes sense only together with this document.
        drawing->getContent().setFormatIndex(uint64_t(document->addFormat(format)));
        return drawing;
    }
    // Adds the colour to the document and returns its index, which is what the colour properties
    // of a format store in place of the RGB value.
    uint32_t color(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(document->addColor(core::Color(r, g, b))); }
    // Adds a line of the given type and width in points to the document and returns its index,
    // ready for kPropLeftBorder.
    uint32_t line(uint32_t type, uint32_t points)
    {
        return uint32_t(document->addLine(core::Y4Line(type, points, core::kDrawingLineStyleClass)));
    }
    // A red 3-point solid outline around a blue fill. On a drawing the left border property
    // carries the line for the whole outline, while the right border property holds a mask of the
    // sides to draw: 0x0F gives all four, 2 only the top.
    CellFormat framed(uint32_t sides)
    {
        CellFormat format;
        format.setProperty(kPropLeftBorder, line(1, 3));
        format.setProperty(kPropRightBorder, sides);
        format.setProperty(kPropBorderColor, color(255, 0, 0));
        format.setProperty(kPropBackColor, color(0, 0, 255));
        return format;
    }
    // Paints the drawing into a picture and decodes it. Pixel (0, 0) is the top left of the
    // bounds, not of rect: with bounds starting at (8, 8), the rectangle's corner (10, 10) is
    // pixel (2, 2).
    PngPixels render(DrawingItem& drawing, const core::Rect& rect, core::Rect* bounds = nullptr, bool outline = true)
    {
        core::Y4Picture picture;
        painter->renderDrawingToPicture(picture, drawing, rect, outline, rect, bounds, 0);
        return test::pixelsOf(picture);
    }

    core::ComPtr<ITabraDocument> document;
    // Declared before the renderer, so it is destroyed after it; setTarget was given its address.
    ZoomScale metrics;
    core::ComPtr<IDrawingRenderer> renderer;
    core::ComPtr<IDrawingPainter> painter;

private:
    // The version found at construction. The setting outlives the fixture, so a test that changes
    // it would otherwise affect the tests that run later.
    int32_t savedVersion_;
};

TEST_F(DrawingRendererInteropTest, ThreePointSolidLineFramesTheRectangleInItsColour)
{
    auto drawing = drawingOf(kRectangleDrawing, framed(0x0F));
    core::Rect bounds;
    const PngPixels p = render(*drawing, {10, 10, 50, 40}, &bounds);
    // 3 points at 96 dpi are 4 pixels: the bounds grow by 2 and the frame is 4 nested rectangles.
    EXPECT_EQ(bounds, (core::Rect{8, 8, 52, 42}));
    ASSERT_EQ(p.width, 44);
    ASSERT_EQ(p.height, 34);
    // The picture is 44 wide with 4 red pixels at either end, so red covers 0 to 3 and 40 to 43
    // and blue 4 to 39. Both sides of each seam are sampled to catch a frame that is one pixel
    // off.
    for (int x : {0, 3, 40, 43}) EXPECT_EQ(p.at(x, 17), kRedPixel) << "x " << x;
    for (int x : {4, 20, 39}) EXPECT_EQ(p.at(x, 17), kBluePixel) << "x " << x;
    for (int y : {0, 3, 30, 33}) EXPECT_EQ(p.at(22, y), kRedPixel) << "y " << y;
    for (int y : {4, 29}) EXPECT_EQ(p.at(22, y), kBluePixel) << "y " << y;
}

TEST_F(DrawingRendererInteropTest, OnlyTheTopSideGivesFourLinesStackedDownward)
{
    auto drawing = drawingOf(kRectangleDrawing, framed(2));
    const PngPixels p = render(*drawing, {10, 10, 50, 40});
    // The top line spans the full grown width, corners included, and takes rows 0 to 3.
    for (int y = 0; y < 4; ++y)
        for (int x : {0, 20, 43}) EXPECT_EQ(p.at(x, y), kRedPixel) << x << "," << y;
    // The bounds still grow by 2 on every side although only the top is drawn. The fill stays
    // within the rectangle, pixels 2 to 41 across and 2 to 31 down, which leaves the other margins
    // clear.
    EXPECT_EQ(p.at(0, 20), kClearPixel);
    EXPECT_EQ(p.at(43, 20), kClearPixel);
    EXPECT_EQ(p.at(20, 33), kClearPixel);
    EXPECT_EQ(p.at(20, 20), kBluePixel);
}

TEST_F(DrawingRendererInteropTest, WithoutPatternLeavesTheInsideUnfilled)
{
    CellFormat format = framed(0x0F);
    // Pattern 255 means no fill. The blue back colour from framed is still set, so a clear pixel
    // inside shows that the pattern value wins over it.
    format.setProperty(kPropPattern, 255);
    auto drawing = drawingOf(kRectangleDrawing, format);
    const PngPixels p = render(*drawing, {10, 10, 50, 40});
    EXPECT_EQ(p.at(0, 17), kRedPixel);
    EXPECT_EQ(p.at(20, 17), kClearPixel);
}

TEST_F(DrawingRendererInteropTest, BlackAndWhiteTurnsColoursGreyAndLeavesGreys)
{
    // A picture: red on the left, mid grey on the right.
    auto source = createRasterGraphicsContext({4, 4});
    // Brush colours are ARGB, so the leading FF makes both halves opaque.
    source->fillRectangle(*createSolidBrush(0xFFFF0000), 0, 0, 2, 4, nullptr);
    source->fillRectangle(*createSolidBrush(0xFF808080), 2, 0, 2, 4, nullptr);
    core::ComPtr<PictureHolder> holder = PictureHolder::create();
    core::Y4Picture redAndGrey;
    source->getPicture(redAndGrey);
    holder->setPicture(redAndGrey, nullptr);
    auto drawing = drawingOf(kPictureDrawing, CellFormat{});
    drawing->setPictureId(uint64_t(document->addPicture(holder.get())) + 1);  // ids are 1-based

    // A 1-point line grows the bounds by 1: the picture lies at (1, 1) to (9, 5).
    const PngPixels colour = render(*drawing, {0, 0, 8, 4}, nullptr, false);
    // The 4 by 4 picture is stretched to 8 by 4, so red covers pixels 1 to 4 across and grey 5 to
    // 8. Samples at 2 and 7 stay away from the seam.
    EXPECT_EQ(colour.at(2, 2), kRedPixel);
    renderer->setBlackAndWhite(true);
    const PngPixels grey = render(*drawing, {0, 0, 8, 4}, nullptr, false);
    // Pure red becomes 54, about 0.21 of 255, the weight of red in the luminance. A grey has equal
    // channels, so weighting them gives back the same 128.
    EXPECT_EQ(grey.at(2, 2), (Rgba{54, 54, 54, 255}));
    EXPECT_EQ(grey.at(7, 2), (Rgba{128, 128, 128, 255}));

    // The black-and-white flag is still on from above; one version below the threshold is enough
    // to make the renderer ignore it.
    core::settings().setCompatibilityVersion(kGreyPictureVersion - 1);
    EXPECT_EQ(render(*drawing, {0, 0, 8, 4}, nullptr, false).at(2, 2), kRedPixel) << "no grey before its version";
}

TEST_F(DrawingRendererInteropTest, PatternTilesFollowTheirHatchCells)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    struct Case {
        uint32_t pattern;
        int redCells;
        bool checkered;
    };
    // Pattern 1 is a checkerboard, so half of its 64 cells are red. Pattern 3 sets 2 cells. For 0
    // and 200 the whole tile comes out in the back colour instead of being refused.
    const Case cases[] = {{1, 32, true}, {3, 2, false}, {0, 0, false}, {200, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        core::Y4Picture tile;
        painter->renderPatternTile(tile, c.pattern, core::Color(255, 0, 0), core::Color(0, 0, 255));
        const PngPixels p = test::pixelsOf(tile);
        ASSERT_EQ(p.width, 8);
        ASSERT_EQ(p.height, 8);
        int red = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const Rgba at = p.at(x, y);
                EXPECT_TRUE(at == kRedPixel || at == kBluePixel) << x << "," << y;
                red += at == kRedPixel;
                if (c.checkered) {
                    // Cells whose coordinates add up to an even number take the pattern colour, so
                    // the top left cell is red. This pins the phase of the pattern, which the
                    // count of 32 alone would not.
                    EXPECT_EQ(at, (x + y) % 2 == 0 ? kRedPixel : kBluePixel);
                }
            }
        EXPECT_EQ(red, c.redCells);
    }
}

TEST_F(DrawingRendererInteropTest, GroupMembersTakeTheirShareOfTheGroup)
{
    CellFormat filled;
    filled.setProperty(kPropBackColor, color(255, 0, 0));
    auto member = drawingOf(kRectangleDrawing, filled);
    // A member's anchor is in ten-thousandths of the group: 5000 of a group 40 wide is 20, so the
    // member covers (0, 0) to (20, 20).
    member->setAnchor(CellArea::fromRect({0, 0, 5000, 5000}));
    auto group = drawingOf(kGroupDrawing, CellFormat{});
    group->addChild(*member);

    core::Rect bounds;
    const PngPixels p = render(*group, {0, 0, 40, 40}, &bounds);
    // The member's area grown by 1 for its line, and not the group's own 40 by 40.
    EXPECT_EQ(bounds, (core::Rect{-1, -1, 21, 21})) << "a group covers what its members cover";
    EXPECT_EQ(painter->getDrawingBounds(*group, {0, 0, 40, 40}), bounds);
    ASSERT_EQ(p.width, 22);
    // Pixel 1 is the member's first column and 20 its last, because the bounds start at -1. Pixel
    // 21 already lies in the margin.
    EXPECT_EQ(p.at(1, 1), kRedPixel);
    EXPECT_EQ(p.at(20, 20), kRedPixel);
    EXPECT_EQ(p.at(21, 21), kClearPixel);
}

TEST_F(DrawingRendererInteropTest, ALineKeepsItsDirectionAndBoundsGrowOutward)
{
    CellFormat format;
    format.setProperty(kPropLeftBorder, line(2, 3));
    auto drawing = drawingOf(kLineDrawing, format);
    auto recording = test::recordingContext(createRasterGraphicsContext({40, 40}));
    // The rectangle is given with its corners swapped. For a line this is its direction, so the
    // end points must reach the context unsorted.
    painter->drawOutline(*recording, *drawing, {30, 30, 10, 10});
    ASSERT_EQ(recording->lines.size(), 1u);
    EXPECT_EQ(recording->lines[0].from, (core::Point{30, 30}));
    EXPECT_EQ(recording->lines[0].to, (core::Point{10, 10}));
    EXPECT_EQ(recording->lines[0].pen.dashStyle, kDashDrawingDashed);
    EXPECT_EQ(recording->lines[0].pen.width, 4.0f);
    // Bounds are put in order first and then grown by half of the 4-pixel width: 10 - 2 = 8 and 30
    // + 2 = 32. A control with the same format gets the ordered rectangle with no growth.
    EXPECT_EQ(painter->getDrawingBounds(*drawing, {30, 30, 10, 10}), (core::Rect{8, 8, 32, 32}));
    EXPECT_EQ(painter->getDrawingBounds(*drawingOf(kControlDrawing, format), {30, 30, 10, 10}),
              (core::Rect{10, 10, 30, 30}));
}

TEST_F(DrawingRendererInteropTest, AHugeLineWidthIsDrawnAtTheWidestLine)
{
    CellFormat format = framed(kOutlineTop);
    // Replaces the 3-point line that framed has set; the colours and the top side stay.
    format.setProperty(kPropLeftBorder, line(1, 1'000'000'000));
    auto drawing = drawingOf(kRectangleDrawing, format);
    auto recording = test::recordingContext(createRasterGraphicsContext({8, 8}));
    painter->drawOutline(*recording, *drawing, {0, 0, 4, 4});
    // A solid side is drawn as one line per pixel of width, so the number of recorded calls is the
    // width after capping. Without the cap this format would ask for over a billion calls.
    EXPECT_EQ(recording->lines.size(), size_t(kMaxDeviceLineWidth));
    // Half the width, rounded up: a width of 4 grows the bounds by 2 and a width of 1 by 1.
    const int32_t grow = (kMaxDeviceLineWidth + 1) / 2;
    EXPECT_EQ(painter->getDrawingBounds(*drawing, {0, 0, 4, 4}), (core::Rect{-grow, -grow, 4 + grow, 4 + grow}));
    core::Y4Picture out;
    EXPECT_THROW(painter->renderDrawingToPicture(out, *drawing, {0, 0, 4, 4}, true, {0, 0, 4, 4}, nullptr, 0),
                 core::IllegalArgumentException)
        << "a picture that large is refused";
}

TEST_F(DrawingRendererInteropTest, EarlierVersionsGiveOneUnitMoreAndTheRectangleAsBounds)
{
    // At this version the outline does not widen the bounds. The 40 by 30 rectangle yields a
    // picture of 41 by 31, against 44 by 34 for the same drawing in the first test.
    core::settings().setCompatibilityVersion(kInsideStrokeVersion);
    auto drawing = drawingOf(kRectangleDrawing, framed(0x0F));
    core::Rect bounds;
    const PngPixels p = render(*drawing, {10, 10, 50, 40}, &bounds);
    EXPECT_EQ(bounds, (core::Rect{10, 10, 50, 40}));
    EXPECT_EQ(p.width, 41);
    EXPECT_EQ(p.height, 31);
    EXPECT_EQ(p.at(0, 15), kRedPixel);
}

TEST_F(DrawingRendererInteropTest, ZeroHighDrawingPaintsNoContentButStillWorks)
{
    auto drawing = drawingOf(kTextDrawing, framed(0x0F));
    drawing->setText(core::LocalWString(u"#", u"never shown"));
    auto recording = test::recordingContext(createRasterGraphicsContext({60, 20}));
    // Top and bottom are both 5, so there is no height to put text in and the text call must be
    // left out altogether.
    painter->fillDrawing(*drawing, *recording, {10, 5, 50, 5});
    EXPECT_TRUE(recording->texts.empty());
    core::Rect bounds;
    render(*drawing, {10, 5, 50, 5}, &bounds);
    // The outline still counts: the flat rectangle grows by 2 on each side, which gives it a
    // height of 4.
    EXPECT_EQ(bounds, (core::Rect{8, 3, 52, 7}));
}

TEST_F(DrawingRendererInteropTest, TextDrawingsShowTheirTextAsTheirFormatSays)
{
    struct Case {
        const char* what;
        int property;  // -1: none
        uint32_t value;
        std::u16string text;
        std::u16string shown;
    };
    const Case cases[] = {
        {"plain text", -1, 0, u"hello", u"hello"},
        {"a parameter shows in angle brackets", kPropFillType, kFillParameter, u"hello", u"<hello>"},
        {"a blocked number wider than the drawing shows one # per character", kPropTextPlacement, 2,
         u"12345678901234567890", u"####################"},
        {"a blocked text that fits shows itself", kPropTextPlacement, 2, u"12", u"12"},
    };
    // The cast is unchecked and relies on createDrawingRenderer making a DrawingRenderer. The
    // pointer is borrowed; the fixture's reference keeps the object alive.
    auto* self = static_cast<DrawingRenderer*>(renderer.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellFormat format;
        // A negative property leaves the format empty, so the first case covers the default.
        if (c.property >= 0) format.setProperty(c.property, c.value);
        auto drawing = drawingOf(kTextDrawing, format);
        drawing->setText(core::LocalWString(u"#", c.text));
        auto recording = test::recordingContext(createRasterGraphicsContext({100, 40}));
        self->drawDrawing(*recording, *drawing, {0, 0, 60, 30}, true, {0, 0, 60, 30});
        ASSERT_EQ(recording->texts.size(), 1u);
        EXPECT_EQ(recording->texts[0].text, c.shown);
    }
}

TEST_F(DrawingRendererInteropTest, TextSitsAtTheBottomUnlessTheFormatSaysOtherwise)
{
    auto* self = static_cast<DrawingRenderer*>(renderer.get());
    auto yOf = [&](int vertical) {
        CellFormat format;
        // A negative value leaves the alignment unset, which is how the default is measured.
        if (vertical >= 0) format.setProperty(kPropVerticalAlignment, uint32_t(vertical));
        auto drawing = drawingOf(kTextDrawing, format);
        drawing->setText(core::LocalWString(u"#", u"x"));
        auto recording = test::recordingContext(createRasterGraphicsContext({100, 100}));
        self->drawDrawing(*recording, *drawing, {0, 0, 60, 90}, false, {0, 0, 60, 90});
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this lambda returns
        // an int. The next line therefore has to cope with an empty list itself.
        EXPECT_EQ(recording->texts.size(), 1u);
        return recording->texts.empty() ? -1 : recording->texts[0].y;
    };
    const int top = yOf(0), middle = yOf(6), bottom = yOf(8), unset = yOf(-1);
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
    EXPECT_EQ(unset, bottom);
    // The middle position halves a whole number of units, so an odd gap leaves the two parts one
    // unit apart.
    EXPECT_NEAR(middle - top, bottom - middle, 1);
}

TEST_F(DrawingRendererInteropTest, AnIncompleteTextIsMarkedUnlessMarksAreHidden)
{
    auto* self = static_cast<DrawingRenderer*>(renderer.get());
    CellFormat format;
    format.setProperty(kPropMarkIncomplete, 1);
    auto drawing = drawingOf(kTextDrawing, format);
    drawing->setText(core::LocalWString(u"#", u"x"));
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // Set on each pass because both passes share one renderer. The hidden pass records no line
        // at all, which shows that the single line of the other pass is the mark.
        renderer->setHideIncompleteMarks(hidden);
        auto recording = test::recordingContext(createRasterGraphicsContext({100, 50}));
        self->drawDrawing(*recording, *drawing, {10, 10, 60, 40}, false, {10, 10, 60, 40});
        if (hidden) {
            EXPECT_TRUE(recording->lines.empty());
            continue;
        }
        ASSERT_EQ(recording->lines.size(), 1u);
        // The content rectangle: the drawing's less half of its 1-unit line (nothing).
        EXPECT_EQ(recording->lines[0].from, (core::Point{12, 37}));
        // The mark runs 2 units inside the left and right edges and 3 above the bottom: 10 + 2 =
        // 12, 60 - 2 = 58 and 40 - 3 = 37.
        EXPECT_EQ(recording->lines[0].to, (core::Point{58, 37}));
        EXPECT_EQ(recording->lines[0].pen.dashStyle, kDashDot);
        EXPECT_EQ(recording->lines[0].pen.width, 1.0f);
    }
}

TEST_F(DrawingRendererInteropTest, CellTextLaysOutAsTheSheetWrapsIt)
{
    auto context = createRasterGraphicsContext({10, 10});
    core::Y4LogFont font;
    core::Font arial;
    arial.setFaceName(u"Arial");
    context->resolveLogFont(arial, font, 96, nullptr, core::CompositeID{}, 100, 0, false);
    std::vector<std::u16string> lines;
    // The box is wide enough for either line, so the newline alone causes the break.
    renderer->layoutCellText(*context, u"one two\nthree", CellFormat{}, 0, {0, 0, 1000, 100}, font, &lines);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"one two", u"three"}));
}

TEST_F(DrawingRendererInteropTest, RefusalsAreClear)
{
    auto drawing = drawingOf(kRectangleDrawing, CellFormat{});
    std::u16string svg;
    // A try block rather than EXPECT_THROW, since the detail text is checked as well as the type.
    try {
        painter->renderDrawing(svg, *drawing, {0, 0, 10, 10}, true, {0, 0, 10, 10}, true, false, nullptr, false);
        FAIL() << "the layout layer's process has no SVG graphics context";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.detail(), u"the process makes no SVG graphics context");
    }
    // A second renderer that never gets setTarget. Both calls below must throw instead of working
    // without a document.
    core::ComPtr<IDrawingRenderer> fresh = core::query<IDrawingRenderer>(createDrawingRenderer().get());
    core::ComPtr<IDrawingPainter> untargeted = core::query<IDrawingPainter>(fresh.get());
    core::Y4Picture out;
    EXPECT_THROW(untargeted->renderPatternTile(out, 1, core::Color(1, 2, 3), core::Color(4, 5, 6)), core::Exception);
    EXPECT_THROW(untargeted->renderDrawingToPicture(out, *drawing, {0, 0, 10, 10}, true, {0, 0, 10, 10}, nullptr, 0),
                 core::Exception);
    // The size is judged by the drawing's own rectangle; the small second rectangle of 1 by 1 does
    // not bring the picture under the limit.
    EXPECT_THROW(painter->renderDrawingToPicture(out, *drawing, {0, 0, 100000, 100000}, true, {0, 0, 1, 1}, nullptr, 0),
                 core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
