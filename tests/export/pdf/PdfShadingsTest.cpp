/*
 * Gradients are turned into PDF functions, shading patterns and soft masks, and the results are
 * compared as text and as a rendered page. A gradient's stops become simple two-colour functions
 * joined by a stitching function, which a shading pattern then uses along its line or between its
 * circles. A soft mask applies the same steps to the alpha values in gray and is reached through a
 * graphics state. The object numbers follow from the writer state, so most tests start with a new
 * one.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/Exception.h"
#include "export/pdf/PdfShadings.h"
#include "export/pdf/PdfTestSupport.h"

namespace tabra::test {
namespace {

using PdfShadingsTest = PdfWholeFileTest;

// Colours are 0xAARRGGBB, with one position from 0 to 1 for each. The line runs from left to right
// over 595 points, the width of an A4 page; tests that need another direction or kind overwrite
// the fields afterwards.
GradientDesc axial(std::vector<uint32_t> colors, std::vector<float> positions)
{
    GradientDesc gradient;
    gradient.linear = true;
    gradient.stopColors = std::move(colors);
    gradient.stopPositions = std::move(positions);
    gradient.x1 = 0;
    gradient.y1 = 0;
    gradient.x2 = 595;
    gradient.y2 = 0;
    return gradient;
}

TEST_F(PdfShadingsTest, ThreeStopsGiveTwoFunctionsAndOneBound)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 10;
    const GradientDesc gradient = axial({0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0, 0.25f, 1});
    // The two colour functions take 10 and 11, so the returned number 12 is that of the stitching
    // function written after them.
    EXPECT_EQ(pdf::writeStitchingFunction(state, output.get(), gradient, false), 12u);
    const std::string text = written();
    EXPECT_EQ(countOf(text, "/FunctionType 2\n"), 2u);
    EXPECT_NE(text.find("10 0 obj\n<<\n/C0 [ 1.000000 0.000000 0.000000 ]\n/C1 [ 0.000000 1.000000 0.000000 ]\n"),
              std::string::npos)
        << text;
    // Bounds hold the inner stops alone: 0 and 1 are already the domain, which leaves 0.25.
    // /Encode has one "0 1" pair for each of the two functions.
    EXPECT_NE(text.find("12 0 obj\n<<\n/Bounds [ 0.250000 ]\n/Functions [ 10 0 R 11 0 R ]\n/Encode [ 0 1 0 1 ]\n"
                        "/Domain [ 0 1 ]\n/FunctionType 3\n>>\nendobj\n"),
              std::string::npos)
        << text;
}

TEST_F(PdfShadingsTest, GrayFunctionsCarryTheAlphaTimesTheOpacity)
{
    pdf::PDFWriterState state;
    // The gray value comes from the alpha and not from the colour: opaque black gives 1 x 0.5 =
    // 0.5, and transparent white gives 0.
    GradientDesc gradient = axial({0xFF000000, 0x00FFFFFF}, {0, 1});
    gradient.opacity = 0.5f;
    pdf::writeStitchingFunction(state, output.get(), gradient, true);
    EXPECT_NE(written().find("/C0 [ 0.500000 ]\n/C1 [ 0.000000 ]\n"), std::string::npos) << written();
}

TEST_F(PdfShadingsTest, OneStopPaintsItsColourAndNoneIsAnError)
{
    pdf::PDFWriterState state;
    // A single stop is used for both ends of one function, so the colour is constant: 0x33, 0x66
    // and 0x99 divided by 255 are 0.2, 0.4 and 0.6.
    pdf::writeStitchingFunction(state, output.get(), axial({0xFF336699}, {0}), false);
    EXPECT_NE(written().find("/Functions [ 1 0 R ]"), std::string::npos) << written();
    EXPECT_EQ(countOf(written(), "/C0 [ 0.200000 0.400000 0.600000 ]\n/C1 [ 0.200000 0.400000 0.600000 ]\n"), 1u);
    // Without a stop there is no colour to paint, so the call throws instead of writing a function
    // with an empty list.
    EXPECT_THROW(pdf::writeStitchingFunction(state, output.get(), axial({}, {}), false), core::IllegalArgumentException);
}

TEST_F(PdfShadingsTest, RadialCoordinatesStartAtTheFocalPointWithRadiusZero)
{
    pdf::PDFWriterState state;
    GradientDesc gradient = axial({0xFFFF0000, 0xFF0000FF}, {0, 1});
    // For a radial gradient the two points change meaning, from the ends of a line to the centre
    // and the focus. The coordinates list the focus first with radius 0, then the centre with
    // radius 50, so the first stop's colour lies at the focus.
    gradient.linear = false;
    gradient.x1 = 100;  // centre
    gradient.y1 = 200;
    gradient.x2 = 110;  // focus
    gradient.y2 = 190;
    gradient.radius = 50;
    pdf::writeShadingPattern(state, output.get(), gradient, false);
    EXPECT_NE(written().find("/ShadingType 3\n/Coords [ 110.000000 190.000000 0.000000 100.000000 200.000000 50.000000 ]\n"),
              std::string::npos)
        << written();
}

TEST_F(PdfShadingsTest, MaskGroupContentIsPlainWithItsLengthGiven)
{
    pdf::PDFWriterState state;
    // The number returned is that of the graphics state, the object a page's resources refer to,
    // and not that of the mask's group or pattern.
    const uint32_t graphicsState =
        pdf::writeSoftMask(state, output.get(), axial({0xFF000000, 0x00000000}, {0, 1}), PageBox{0, 0, 50, 60});
    const std::string text = written();
    std::smatch match;
    // The content has no filter, so the expression can capture both the stated length and the text
    // itself, and the two can be compared directly.
    ASSERT_TRUE(std::regex_search(text, match, std::regex("/Length ([0-9]+)\n>>\nstream\n(q [^\n]*)\nendstream")))
        << text;
    EXPECT_EQ(std::stoul(match[1]), match[2].length());
    // The rectangle filled with the gradient is the given box, 50 by 60. The digits after
    // maskPattern are left open, so the test does not depend on that number.
    EXPECT_TRUE(std::regex_match(match[2].str(), std::regex("q /a0 gs /Pattern cs /maskPattern[0-9]+ scn 0.000000 "
                                                            "0.000000 50.000000 60.000000 re f Q")));
    EXPECT_NE(text.find(pdf::formatBytes("%u 0 obj\n<<\n/Type /ExtGState\n/AIS false\n/CA 1\n/ca 1\n/SMask ",
                                         graphicsState)),
              std::string::npos);
    // A luminosity mask reads brightness as opacity, which is why the alpha values are written as
    // gray.
    EXPECT_NE(text.find("/S /Luminosity\n"), std::string::npos);
}

TEST_F(PdfShadingsTest, DefaultGraphicsStateOfPatternsIsOneUntypedDictionary)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 3;
    EXPECT_EQ(pdf::writeDefaultExtGState(state, output.get()), 3u);
    EXPECT_EQ(written(), "3 0 obj\n<< \n/Type /ExtGState\n/AIS false\n/BM /Normal\n/CA 1.0\n/OP false\n/OPM 1\n/SA true\n"
                         "/SMask /None\n/ca 1.0\n/op false\n>>\nendobj\n");
    EXPECT_EQ(state.nextObjectNumber, 4u);
}

TEST_F(PdfShadingsTest, GradientAndSoftMaskRenderAsDrawnInterop)
{
    // Red to blue across the page, faded by a mask from opaque at the top to transparent at the bottom.
    const std::string path = saved(wholeFile({}, [this](pdf::PDFWriterState& state) {
        const uint32_t pattern =
            pdf::writeShadingPattern(state, output.get(), axial({0xFFFF0000, 0xFF0000FF}, {0, 1}), false);
        // PDF coordinates rise upwards, so a line from y = 842 to y = 0 begins with the opaque
        // stop at the top of the page.
        GradientDesc fade = axial({0xFF000000, 0x00000000}, {0, 1});
        fade.x1 = 0;
        fade.y1 = 842;
        fade.x2 = 0;
        fade.y2 = 0;
        const uint32_t mask = pdf::writeSoftMask(state, output.get(), fade, PageBox{0, 0, 595, 842});
        const uint32_t defaults = pdf::writeDefaultExtGState(state, output.get());
        // The names given here must match those in the page content below, where /mask0 and /grad0
        // select the two objects.
        return pdf::formatBytes("<< /Pattern << /grad0 %u 0 R >> /ExtGState << /mask0 %u 0 R /PGS %u 0 R >> >>", pattern,
                                mask, defaults);
    }, "q /mask0 gs /Pattern cs /grad0 scn 0 0 595 842 re f Q\n"));
    int status = -1;
    const std::string check = runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;
    // At 18 dots per inch, a quarter of a pixel per point, the page is about 149 pixels wide,
    // enough to sample its corners.
    const RenderedPage page = renderFirstPage(path, 18);
    ASSERT_GT(page.width, 100);
    const auto red = [](uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); };
    const auto blue = [](uint32_t c) { return static_cast<int>(c & 0xFF); };
    const auto green = [](uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); };
    // Rows count down from the top of the image. The samples lie a few pixels inside the edges,
    // where the gradient and mask have moved slightly from their end values, so the limits leave
    // room for that.
    const uint32_t topLeft = page.at(2, 2), topRight = page.at(page.width - 3, 2);
    EXPECT_GT(red(topLeft), 200);
    EXPECT_LT(blue(topLeft), 60);
    EXPECT_GT(blue(topRight), 200);
    EXPECT_LT(red(topRight), 60);
    EXPECT_LT(green(topLeft), 60);
    const uint32_t bottom = page.at(page.width / 2, page.height - 3);  // faded out: the white page
    EXPECT_GT(red(bottom), 220);
    EXPECT_GT(green(bottom), 220);
    EXPECT_GT(blue(bottom), 220);
}

}  // namespace
}  // namespace tabra::test
