// The SVG markup of single elements and of the context's document: strokes and fills, classes,
// hatch patterns, shapes, texts, clip groups, ids and the document frame.
#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <limits>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "export/html/svg/SVGGraphicsContext.h"
#include "export/html/svg/SvgElementStyle.h"
#include "export/html/svg/SvgHatchPatterns.h"
#include "export/html/svg/SvgShapes.h"
#include "export/html/svg/SvgText.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/GraphicsPath.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra {
namespace {

// Compares the markup of the SVG writers with exact strings or searches it for telling parts. The
// fixture makes one context with the id 7 and an area of 100 by 50; drawing calls add to its body,
// style sheet and definitions, and finishDocument joins these into a document. Style class mode
// decides where pen and font attributes go: into shared class rules when on, onto each element
// when off. Tests that look for inline attributes therefore switch it off before drawing. Some
// writers are also called directly, without a drawing call.
std::string narrow(const std::u16string& text) { return core::utf16_to_utf8(text); }

// Counts occurrences that do not overlap, as the search goes on behind each hit. The part must not
// be empty, or the position would never advance.
size_t count(const std::u16string& text, std::u16string_view part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class SvgElementWritersTest : public test::GraphicsProcess {
protected:
    SvgElementWritersTest()
    {
        EXPECT_EQ(core::create_plain<SVGGraphicsContext>(ISVGGraphicsContext::iid, svg.putVoid()), S_OK);
        // The pointer from query is a temporary that is released at the end of this statement. The
        // plain pointer stays valid because svg holds the same object.
        context = static_cast<SVGGraphicsContext*>(core::query<IGraphicsContext>(svg).get());
        // The text 7 is the prefix of this context's names, as in S7_1 for a class and R7_1 for an
        // id.
        svg->init(createRasterGraphicsContext({1, 1}).get(), u"7", {0, 0, 100, 50}, false);
    }

    GraphicsPen pen(uint32_t color, float width = 1, int32_t dash = kDashSolid, int32_t cap = 0)
    {
        GraphicsPen p;
        p.color = color;
        p.width = width;
        p.dashStyle = dash;
        p.lineCap = cap;
        return p;
    }

    core::ComPtr<ISVGGraphicsContext> svg;
    SVGGraphicsContext* context = nullptr;
};

TEST_F(SvgElementWritersTest, PensBecomeStrokeAttributes)
{
    struct Case {
        GraphicsPen pen;
        const char16_t* expected;
    };
    svg->setStyleClassMode(false);
    // A width of 1.9 counts as 1, giving dashes of 2 and 1, while a width of 2 doubles them to 4
    // and 2. An alpha of 0x80 is 128 / 255 = 0.502 and is written with one decimal as 0.5. A fully
    // opaque pen gets no opacity attribute.
    const Case cases[] = {
        // A width below 2 is written as none; dashes scale by the truncated width.
        {pen(0xFF0000FF, 1.9f, kDashDash), u" stroke=\"rgb(0,0,255)\" stroke-dasharray=\"2.000000,1.000000\""},
        {pen(0xFF000000, 2, kDashDash), u" stroke=\"rgb(0,0,0)\" stroke-width=\"2\"  stroke-dasharray=\"4.000000,2.000000\""},
        // Round caps close gaps by a width: the dot of dash style 2 stays 0 long, its gap grows.
        {pen(0xFF000000, 1, kDashDot, 1),
         u" stroke=\"rgb(0,0,0)\" stroke-dasharray=\"0.000000,2.000000\" stroke-linecap=\"round\""},
        {pen(0x80000000), u" stroke=\"rgb(0,0,0)\" stroke-opacity=\"0.5\""},
        {pen(0x00000000), u" stroke=\"rgb(0,0,0)\" stroke-opacity=\"0.0\""},
        {pen(0xFF000000, 1, kDashCustom), u" stroke=\"rgb(0,0,0)\" stroke-dasharray=\"\""},
    };
    for (const Case& c : cases) {
        // A new style for each case keeps attributes of the previous pen out of the comparison.
        svg::ElementStyle style(*context);
        svg::applyPenStyle(style, c.pen);
        EXPECT_EQ(narrow(svg::elementAttributes(style, false)), narrow(c.expected));
    }
}

TEST_F(SvgElementWritersTest, EqualPensShareAClassAndHatchesNever)
{
    // The two lines differ only in position. Their pens are equal, so the body names the class
    // S7_1 twice while the style sheet holds one rule.
    context->drawLine(pen(0xFFFF0000), 0, 0, 10, 0);
    context->drawLine(pen(0xFFFF0000), 0, 5, 10, 5);
    const core::ComPtr<IGraphicsBrush> hatch = createHatchBrush(0, 0xFFFFFFFF, 0xFF000000);
    context->fillRectangle(*hatch, 0, 0, 8, 8, nullptr);
    context->fillRectangle(*hatch, 10, 0, 8, 8, nullptr);
    const std::u16string& body = context->body();
    EXPECT_EQ(count(body, u"class=\"S7_1\""), 2u);
    EXPECT_EQ(count(context->styleSheet(), u".S7_"), 1u);
    // The first id of the context, a hatch pattern of each element of its own.
    EXPECT_NE(body.find(u"<pattern id=\"R7_1\""), std::u16string::npos);
    // Ids count up within the context, so the second rectangle refers to R7_2 although it uses the
    // same brush object.
    EXPECT_NE(body.find(u"fill=\"url(#R7_2)\""), std::u16string::npos);
    EXPECT_EQ(narrow(svg::hatchPatternPath(0)), "<path d=\" M 0 0.5 H 8\" stroke-width=\"1\" />");
    // An index without a pattern gives an empty path and not an error.
    EXPECT_EQ(svg::hatchPatternPath(32), u"");
}

TEST_F(SvgElementWritersTest, ShapesInTheirElements)
{
    svg->setStyleClassMode(false);
    // An unfilled ellipse keeps its interior transparent without fill="none".
    context->drawEllipse(pen(0xFF000000), 0, 0, 20, 10);
    // The box of 20 by 10 at the origin becomes a centre and two radii, each half of a side.
    EXPECT_NE(context->body().find(u"fill-opacity=\"0\" cx=\"10\" cy=\"5\" rx=\"10\" ry=\"5\""), std::u16string::npos);
    EXPECT_EQ(context->body().find(u"fill=\"none\""), std::u16string::npos);
    const size_t before = count(context->body(), u"<ellipse");
    // A full turn has to be an ellipse element: an SVG arc whose start and end coincide draws
    // nothing. At 359.9 degrees the ends still differ, so a path will do.
    context->drawArc(pen(0xFF000000), 0, 0, 20, 20, 0, 360);
    EXPECT_EQ(count(context->body(), u"<ellipse"), before + 1);
    context->drawArc(pen(0xFF000000), 0, 0, 20, 20, 0, 359.9);
    EXPECT_NE(context->body().find(u"<path"), std::u16string::npos);
    // A rectangle one pixel wide with a pen is its line.
    const GraphicsPen outline = pen(0xFF000000);
    // The line ends at the last pixel that the height covers, 0 + 10 - 1 = 9.
    context->fillRectangle(*createSolidBrush(0xFF00FF00), 30, 0, 1, 10, &outline);
    EXPECT_NE(context->body().find(u"x1=\"30\" y1=\"0\" x2=\"30\" y2=\"9\""), std::u16string::npos);
    // A filled rectangle without a pen covers its width and height exactly.
    context->fillRectangle(*createSolidBrush(0xFF00FF00), 40, 0, 10, 6, nullptr);
    EXPECT_NE(context->body().find(u"x=\"40\" y=\"0\" width=\"10\" height=\"6\""), std::u16string::npos);
}

TEST_F(SvgElementWritersTest, NumbersUseAPointWhateverTheLocale)
{
    // The returned text belongs to the C library and may be overwritten by the next setlocale
    // call, so it is copied.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The loop stops at the first locale that is installed. The German and French ones write a
    // decimal comma, which would break the path data.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    const core::ComPtr<IGraphicsPath> path = createGraphicsPath();
    path->addLine(PathPoint{0.1f, 2.5f}, PathPoint{1e-7f, 3});
    std::u16string data;
    svg::writePathData(*path, data);
    // The locale applies to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());
    // The coordinates are floats written with the digits of a double, which is why 0.1f appears as
    // 0.10000000149011612.
    EXPECT_EQ(narrow(data), "M0.10000000149011612,2.5 L1.0000000116860974e-07,3 ");
    // The centre of the box is 5,5. Angle 0 points right to 10,5, and because y grows downwards a
    // sweep of 90 degrees ends at the bottom, 5,10.
    EXPECT_EQ(narrow(svg::writePieData(0, 0, 10, 10, 0, 90)), "M5.00,5.00 L10.00,5.00 A5.00,5.00 0 0,1 5.00,10.00 L5.00,5.00z ");
}

TEST_F(SvgElementWritersTest, TextsAreEscapedAndTurned)
{
    std::u16string out;
    // The carriage return needs a character reference, since an XML parser would otherwise turn
    // the pair of CR and LF into a single LF.
    svg::escapeText(u"<a & \"b\" 'c'>\r\n", out);
    EXPECT_EQ(narrow(out), "&lt;a &amp; &quot;b&quot; &apos;c&apos;&gt;&#xD;\n");
    core::Y4LogFont font;
    font.height = -12;
    font.setFaceName(u"Evil\" onload=\"x]]><b>");
    // Orientation is given in tenths of a degree and turns counterclockwise. SVG turns clockwise,
    // so 900 becomes a rotation by -90 about the text's position.
    font.orientation = 900;
    svg->setStyleClassMode(false);
    // A length of 0 writes an empty text element, although the string has three characters.
    const std::u16string plain = svg::writeText(u"abc", 0, 10, 20, font, 0xFF000000, *context, {0, 0, 100, 50}, false);
    EXPECT_NE(plain.find(u" rotate(-90,10,20)"), std::u16string::npos);
    EXPECT_NE(plain.find(u" ></text>"), std::u16string::npos);
    // The face can end neither the attribute nor, in a class rule, the CDATA section.
    EXPECT_EQ(plain.find(u"\" onload"), std::u16string::npos);
    EXPECT_EQ(plain.find(u"<b>"), std::u16string::npos);
    const std::u16string mirrored = svg::writeText(u"abc", -1, 10, 20, font, 0xFF000000, *context, {0, 0, 100, 50}, true);
    // Mirroring maps x to 100 - x over the area's width, so the pivot moves from 10 to 90 and the
    // rotation changes its sign.
    EXPECT_NE(mirrored.find(u"translate(100,0) scale(-1,1) rotate(90,90,20)"), std::u16string::npos);
    svg->setStyleClassMode(true);
    context->drawText(u"x", 1, 0, 0, font, *createSolidBrush(0xFF000000), false);
    EXPECT_EQ(context->styleSheet().find(u"]]>"), std::u16string::npos);
}

TEST_F(SvgElementWritersTest, DocumentFrameAndGroups)
{
    EXPECT_EQ(svg->finishDocument(false, false).find(u"<defs>"), std::u16string::npos);
    const core::ComPtr<ISVGGraphicsContext> moved = [] {
        core::ComPtr<ISVGGraphicsContext> c;
        core::create_plain<SVGGraphicsContext>(ISVGGraphicsContext::iid, c.putVoid());
        return c;
    }();
    moved->init(createRasterGraphicsContext({1, 1}).get(), u"2", {10, 20, 30, 40}, false);
    // The reference outlives the pointer that query returned, because moved keeps the object
    // alive.
    IGraphicsContext& drawn = *core::query<IGraphicsContext>(moved);
    drawn.saveState();
    drawn.setClipRect({0, 0, 5, 5}, kClipIntersect);
    // Each clip opens a group of its own, also when it only narrows the one before. The three
    // calls here account for the three groups counted at the end.
    drawn.setClipRect({1, 1, 4, 4}, kClipIntersect);
    drawn.restoreState();
    drawn.setClipRect({0, 0, 2, 2}, kClipIntersect);  // still open when the document ends
    drawn.resetClip();
    drawn.setTransform(GraphicsTransform{2, 0, 0, 2, 1, 1});
    // The context does not take over the transform: after setTransform it still reports the
    // identity.
    EXPECT_EQ(drawn.getTransform(), GraphicsTransform{});
    moved->animateTransform(3, 0, 0, 1, 1, 0, 1, false);
    const std::u16string reference = moved->clipAnimated({0, 0, 1, 1}, 2, 0, 1);
    // The three clips above used the ids 1 to 3, and animateTransform used none, so this reference
    // gets 4.
    EXPECT_EQ(narrow(reference), "\"url(#R2_4)\"");
    const std::u16string document = moved->finishDocument(false, true);
    // The area starts at 10,20. The body is moved back by that and by a further half pixel.
    EXPECT_NE(document.find(u"<g transform=\"translate(-10.5,-20.5) \""), std::u16string::npos);
    EXPECT_NE(document.find(u" display=\"block\""), std::u16string::npos);
    EXPECT_EQ(count(document, u"<g clip-path="), 3u);
    EXPECT_EQ(count(document, u"</g>"), 4u);  // three clip groups and the body's
    EXPECT_EQ(document.find(u"animateTransform"), std::u16string::npos);
    EXPECT_EQ(document.find(u"<clipPath id=\"R2_4\""), std::u16string::npos);
}

TEST_F(SvgElementWritersTest, TheReferenceContextIsHeldUntilTheEnd)
{
    const core::ComPtr<IGraphicsContext> reference = createRasterGraphicsContext({1, 1});
    // Release returns the count that remains, so a matched AddRef and Release reads the current
    // number without changing it.
    auto references = [&reference] {
        reference->AddRef();
        return reference->Release();
    };
    // Counts are compared with this starting value, so the test does not depend on how many
    // references a new context begins with.
    const uint32_t alone = references();
    {
        // The SVG context lives only in this block, and its destruction must give the reference
        // back.
        core::ComPtr<ISVGGraphicsContext> c;
        core::create_plain<SVGGraphicsContext>(ISVGGraphicsContext::iid, c.putVoid());
        c->init(reference.get(), u"1", {0, 0, 1, 1}, false);
        EXPECT_EQ(references(), alone + 1);
    }
    EXPECT_EQ(references(), alone);
}

TEST_F(SvgElementWritersTest, BevelFillsAndPlacements)
{
    context->fillSolidRect({0, 0, 10, 10}, 0xFFFFFFFF, true, nullptr);
    // Same size and colour as the first rectangle, only lower down. One gradient serves both, so
    // it cannot depend on the position.
    context->fillSolidRect({0, 10, 10, 20}, 0xFFFFFFFF, true, nullptr);
    EXPECT_EQ(count(context->definitions(), u"<linearGradient"), 1u);
    EXPECT_NE(context->definitions().find(u"rgb(171,171,171)"), std::u16string::npos);
    EXPECT_NE(context->definitions().find(u"stop-color:rgb(255,255,255)"), std::u16string::npos);
    core::Size picture{200, 100};
    core::Rect placed{};
    core::Point crop{};
    // A picture of 200 by 100 is halved to fit the width of 100, which makes it 50 high. Centred
    // in the 100 pixels of height it starts at (100 - 50) / 2 = 25 and ends at 75.
    ASSERT_TRUE(SVGGraphicsContext::computeImagePlacement({0, 0, 100, 100}, 2, picture, placed, crop, 1, 0));
    EXPECT_EQ(placed, (core::Rect{0, 25, 100, 75}));
}

TEST_F(SvgElementWritersTest, PicturesAreEmbeddedAndVectorPicturesKeptSafe)
{
    auto bytesOf = [](std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    const core::Y4Picture hostile = core::Y4Picture::fromBytes(
        bytesOf("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                "onload=\"alert(1)\"><script>alert(2)</script><rect width=\"20\" height=\"10\" fill=\"red\"/>"
                "<foreignObject/><image href=\"http://example.com/x.png\"/></svg>"));
    context->drawPicture(hostile, 1, {0, 0}, {40, 20}, 1);
    // The body is held by reference, so the checks further down also see the pictures drawn later.
    const std::u16string& body = context->body();
    EXPECT_NE(body.find(u"<rect width=\"20\" height=\"10\" fill=\"red\"/>"), std::u16string::npos) << narrow(body);
    // The rectangle stays word for word, while the script, the handler, the foreign object, the
    // outside image address and the XML declaration must leave no trace.
    for (const char16_t* gone : {u"alert", u"onload", u"script", u"foreignObject", u"example.com", u"<?xml"})
        EXPECT_EQ(body.find(gone), std::u16string::npos) << narrow(gone);
    // One that cannot be read safely is shown as an image, where it runs nothing.
    const core::Y4Picture entity = core::Y4Picture::fromBytes(
        bytesOf("<!DOCTYPE svg [<!ENTITY e \"x\">]><svg xmlns=\"http://www.w3.org/2000/svg\"><text>&e;</text></svg>"));
    context->drawPicture(entity, 1, {0, 0}, {40, 20}, 1);
    EXPECT_NE(body.find(u"xlink:href=\"data:image/svg+xml;base64,"), std::u16string::npos);
    // The picture's source is carried as base64, so its entity declaration does not appear as
    // markup in the body.
    EXPECT_EQ(body.find(u"ENTITY"), std::u16string::npos);
    // A raster picture goes in as PNG data.
    const core::ComPtr<IGraphicsContext> source = createRasterGraphicsContext({2, 2});
    core::Y4Picture png;
    source->getPictureInFormat(png, image::kPngPicture);
    // The source has 2 by 2 pixels and is drawn at 4 by 4, hence the scale of 4 / 2 = 2 after the
    // move to 5,5.
    context->drawPicture(png, 1, {5, 5}, {4, 4}, 1);
    EXPECT_NE(body.find(u"transform = \"translate(5.000000, 5.000000) scale(2.000000, 2.000000)\" "
                        u"preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,iVBOR"),
              std::u16string::npos)
        << narrow(body);
}

TEST_F(SvgElementWritersTest, ExtremeArgumentsStillWriteADocument)
{
    constexpr int32_t kMax = INT32_MAX;
    constexpr int32_t kMin = INT32_MIN;
    // The width is close to the largest float, about 3.4e38. Doubling it, or converting it to an
    // integer, leaves the range of the type.
    const GraphicsPen wide = pen(0xFF000000, 3e38f, kDashCustom, 1);
    // Every ordering comparison with NaN is false, so a limit tested with less or greater does not
    // catch this width.
    GraphicsPen notANumber = pen(0xFF000000, std::numeric_limits<float>::quiet_NaN());
    // Position plus size passes the 32-bit range here, as do sums of corners in the calls that
    // follow.
    context->drawRectangle(wide, kMax, kMax, kMax, kMax);
    context->drawRectangle(notANumber, kMin, kMin, kMin, kMin);
    context->drawEllipse(wide, kMax, kMin, kMax, kMax);
    context->fillEllipse(*createSolidBrush(0xFF000000), kMax, kMax, kMax, kMax, &wide);
    context->fillRectangle(*createSolidBrush(0xFF000000), kMax, kMax, 1, kMax, &wide);
    context->drawArc(wide, kMin, kMin, kMax, kMax, std::numeric_limits<double>::infinity(), 10);
    // At 1e300 adding or subtracting 360 changes nothing, so an angle brought into range by
    // repeated steps would never get there.
    context->fillPie(*createHatchBrush(3, 0, 0), kMax, kMax, kMax, kMax, 1e300, -1e300, nullptr);
    context->drawText(u"x", 1, kMax, kMax, core::Y4LogFont{}, *createSolidBrush(0), false);
    const core::Point points[] = {{kMax, kMin}, {kMin, kMax}};
    context->drawPolyline(wide, points, 2);
    // A null array with a count above zero is refused by an exception, before a point is read.
    EXPECT_THROW(context->drawPolyline(wide, nullptr, 3), core::IllegalArgumentException);
    // The refused call must leave the context usable, so that the document can still be finished.
    EXPECT_FALSE(svg->finishDocument(false, false).empty());
}

}  // namespace
}  // namespace tabra
