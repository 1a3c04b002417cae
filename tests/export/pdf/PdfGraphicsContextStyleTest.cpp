/*
 * Turns pens and brushes into PDF paint styles and checks the exact operator text they give. A
 * style is made by lineStyle or brushStyle, which ask an AlphaNamer for a name when a colour is
 * translucent; penText then joins the parts of the style into the text that goes before a shape.
 * Widths go in as device units of 0.12 point and come out in points. The remaining tests call the
 * helpers for dashes, numbers, alpha names and colours directly. Spaces are part of the expected
 * strings, since the pieces are joined without a separator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "export/pdf/PdfGraphicsContextStyle.h"
#include "layout/graphics/GraphicsBrush.h"

namespace tabra::test {
namespace {

// Records every alpha named, as the page record's alpha states would.
struct AlphaLog {
    // Keyed by name, so a second alpha with the same name replaces the first; an empty map shows
    // that no alpha was asked for.
    std::map<std::string, double> named;
    pdf::AlphaNamer namer()
    {
        // Captures this, so the log has to outlive the namer and stay where it is while a style is
        // being made.
        return [this](double alpha) {
            const std::string name = pdf::alphaStateName(alpha);
            named[name] = alpha;
            return name;
        };
    }
};

// The width is in device units: 8.33333333 * 0.12 gives the 1.00 point expected below.
GraphicsPen pen(uint32_t color, float width, int32_t dash = kDashSolid, int32_t cap = 0, int32_t join = 0)
{
    GraphicsPen p;
    p.color = color;
    p.width = width;
    p.dashStyle = dash;
    p.lineCap = cap;
    p.lineJoin = join;
    return p;
}

TEST(PdfGraphicsContextStyleTest, OpaqueBluePenOfOnePointIsStrokedInBlueAtOnePoint)
{
    AlphaLog alphas;
    const pdf::PdfPaintStyle style = pdf::lineStyle(pen(0xFF0000FF, 8.33333333f), alphas.namer());
    // The second argument picks the fill colour instead of the stroke, the third scales the width
    // and the fourth leaves the colour out.
    EXPECT_EQ(pdf::penText(style, false, 1, false), " 0.00 0.00 1.00 RG  1.00 w  0 J  0 j  [] 0 d  ");
    EXPECT_EQ(style.strokeRgb, 0xFF0000u);  // blue in the high byte of 0x00BBGGRR
    EXPECT_TRUE(alphas.named.empty());
}

TEST(PdfGraphicsContextStyleTest, TranslucentColoursNameTheirAlphaState)
{
    AlphaLog alphas;
    const pdf::PdfPaintStyle line = pdf::lineStyle(pen(0x80FF0000, 1), alphas.namer());
    EXPECT_EQ(line.strokeColor, " 1.00 0.00 0.00 RG  /a50 gs ");
    ASSERT_EQ(alphas.named.count("a50"), 1u);
    // 0x80 is 128, and 128 / 255 = 0.50196; the name keeps whole percents, but the namer receives
    // the exact alpha.
    EXPECT_DOUBLE_EQ(alphas.named["a50"], 128.0 / 255.0);

    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0x4000FF00);
    const pdf::PdfPaintStyle fill = pdf::brushStyle(*brush, alphas.namer());
    EXPECT_EQ(fill.fillColor, "0.00 1.00 0.00 rg  /a25 gs ");
    EXPECT_EQ(fill.fillRgb, 0x00FF00u);
    // A brush style has no cap, join or dash text, and its width is a single device unit, 0.12
    // point.
    EXPECT_EQ(pdf::penText(fill, true, 1, false), "0.00 1.00 0.00 rg  /a25 gs  0.12 w  ");
}

TEST(PdfGraphicsContextStyleTest, HatchBrushesFillWithTheirClearColour)
{
    AlphaLog alphas;
    // The first of the two colours is the one written: 0x33, 0x66 and 0x99 are 51, 102 and 153,
    // over 255 giving 0.20, 0.40 and 0.60. The opaque black does not show up.
    const core::ComPtr<IGraphicsBrush> hatch = createHatchBrush(3, 0xFF336699, 0xFF000000);
    EXPECT_EQ(pdf::brushStyle(*hatch, alphas.namer()).fillColor, "0.20 0.40 0.60 rg ");
}

TEST(PdfGraphicsContextStyleTest, JoinsAndCapsMapToTheirPdfCodes)
{
    struct Case {
        int32_t cap, join;
        const char* capText;
        const char* joinText;
    };
    // Caps keep their number, but joins 1 and 2 change places. Values outside the known ones, such
    // as 7 and 9, give empty text, so no operator is written for them.
    const Case cases[] = {
        {0, 0, " 0 J ", " 0 j "}, {1, 1, " 1 J ", " 2 j "}, {2, 2, " 2 J ", " 1 j "}, {7, 9, "", ""},
    };
    AlphaLog alphas;
    for (const Case& c : cases) {
        const pdf::PdfPaintStyle style = pdf::lineStyle(pen(0xFF000000, 1, kDashSolid, c.cap, c.join), alphas.namer());
        EXPECT_EQ(style.cap, c.capText) << c.cap;
        EXPECT_EQ(style.join, c.joinText) << c.join;
    }
}

TEST(PdfGraphicsContextStyleTest, DashStylesScaleWithThePenWidth)
{
    struct Case {
        int32_t style, cap;
        float width;
        const char* dash;
    };
    // Pattern lengths grow with the width: 6.25 gives a unit of 1.00 and 12.5 a unit of 2.00, so a
    // 2-1 dash becomes 4-2. With caps a dot shrinks to 0 and the gaps go from 1 to 2, while the
    // long dash stays at 2. An unknown style writes no dash operator.
    const Case cases[] = {
        {kDashSolid, 0, 6.25f, " [] 0 d "},
        {kDashDash, 0, 6.25f, " [2.00 1.00 ] 0 d "},
        {kDashDrawingDashed, 0, 12.5f, " [4.00 2.00 ] 0 d "},
        {kDashDot, 0, 6.25f, " [1.00 1.00 ] 0.5 d "},           // a dot is one unit without caps
        {kDashDot, 1, 6.25f, " [0.00 2.00 ] 0.5 d "},           // round caps draw the dot, gaps grow
        {kDashDashDot, 2, 6.25f, " [2.00 2.00 0.00 2.00 ] 0 d "},
        {kDashDashDotDot, 0, 6.25f, " [2.00 1.00 1.00 1.00 1.00 1.00 ] 0 d "},
        {kDashDrawingDotted, 0, 6.25f, " [1.00 ] 0.5 d "},
        {kDashDrawingDashDotted, 0, 6.25f, " [3.00 1.00 1.00 ] 0 d "},
        {kDashDrawingDashDotDotted, 0, 6.25f, " [3.00 1.00 1.00 1.00 1.00 1.00 ] 0 d "},
        {42, 0, 6.25f, ""},
    };
    AlphaLog alphas;
    for (const Case& c : cases)
        EXPECT_EQ(pdf::lineStyle(pen(0xFF000000, c.width, c.style, c.cap), alphas.namer()).dash, c.dash) << c.style;
}

TEST(PdfGraphicsContextStyleTest, CustomDashesUseThePensLengthsAndOffset)
{
    GraphicsPen custom = pen(0xFF000000, 12.5f, kDashCustom);
    custom.customDashes = {3, 0.5f};
    custom.dashOffset = 1.5f;
    AlphaLog alphas;
    // At width 12.5 the lengths 3 and 0.5 double to 6 and 1, but the offset is written unscaled.
    EXPECT_EQ(pdf::lineStyle(custom, alphas.namer()).dash, " [6.00 1.00 ] 1.5 d ");
}

// Readers refuse negative or non-finite dash lengths and arrays of zeros: such pens draw solid.
TEST(PdfGraphicsContextStyleTest, DashPatternsReadersRefuseAreDrawnSolid)
{
    const std::vector<std::vector<float>> lengths = {{-1, 2}, {std::nanf(""), 1}, {HUGE_VALF, 1}};
    for (const auto& l : lengths) EXPECT_EQ(pdf::dashText(l, 6.25f, 0, true), " [] 0 d ") << l[0];
    EXPECT_EQ(pdf::dashText({0, 0}, 0, 0, false), " [] 0 d ");  // a pen without width
    // An offset that is not a number only falls back to 0; the pattern itself is kept.
    EXPECT_EQ(pdf::dashText({2, 1}, 6.25f, std::nanf(""), false), " [2.00 1.00 ] 0 d ");
}

TEST(PdfGraphicsContextStyleTest, PenTextScalesAndLeavesOutColourWhenAsked)
{
    AlphaLog alphas;
    const pdf::PdfPaintStyle style = pdf::lineStyle(pen(0xFFFF0000, 8.33333333f), alphas.namer());
    // Scale 2 turns the one point width into 2.00, and the red is missing because the last
    // argument is true.
    EXPECT_EQ(pdf::penText(style, false, 2, true), " 2.00 w  0 J  0 j  [] 0 d  ");
    // A width that is not positive keeps the width in force.
    const pdf::PdfPaintStyle thin = pdf::lineStyle(pen(0xFFFF0000, -3), alphas.namer());
    EXPECT_EQ(pdf::penText(thin, false, 1, true).find(" w "), std::string::npos);
}

TEST(PdfGraphicsContextStyleTest, NumbersStayWithinWhatReadersAccept)
{
    // The double nearest to 1.005 lies just below it, hence 1.00 and not 1.01. NaN becomes zero,
    // and huge or infinite values are held at a billion either way.
    EXPECT_EQ(pdf::contentNumber(1.005), "1.00");
    EXPECT_EQ(pdf::contentNumber(-2.5), "-2.50");
    EXPECT_EQ(pdf::contentNumber(std::nan("")), "0.00");
    EXPECT_EQ(pdf::contentNumber(1e300), "1000000000.00");
    EXPECT_EQ(pdf::contentNumber(-HUGE_VAL), "-1000000000.00");
}

TEST(PdfGraphicsContextStyleTest, AlphaNamesAreWholePercentages)
{
    EXPECT_EQ(pdf::alphaStateName(0.5), "a50");
    // Percentages are cut off, not rounded, so a nearly opaque colour is not named like a fully
    // opaque one; values above 1 are held at 100.
    EXPECT_EQ(pdf::alphaStateName(0.999), "a99");
    EXPECT_EQ(pdf::alphaStateName(0), "a0");
    EXPECT_EQ(pdf::alphaStateName(1), "a100");
    EXPECT_EQ(pdf::alphaStateName(7), "a100");
    EXPECT_EQ(pdf::colorText(0xFF336699), "0.20 0.40 0.60 ");
}

}  // namespace
}  // namespace tabra::test
