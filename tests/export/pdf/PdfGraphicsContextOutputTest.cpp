// Texts and images drawn through a PDF graphics context: the page painter writes them, and they
// land in the content the context belongs to.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "export/pdf/PdfGraphicsContextFixture.h"
#include "export/pdf/PdfTestSupport.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"

namespace tabra::test {
namespace {

using PdfGraphicsContextOutputTest = PdfGraphicsContextFixture;

core::Y4LogFont textFont(IGraphicsContext& context)
{
    core::Y4LogFont font;
    context.resolveLogFont(core::Font(), font, 600, nullptr, core::CompositeID(), 100, 0, false);
    return font;
}

// A 2 x 2 picture, opaque red.
core::ComPtr<image::IPictureImage> redImage()
{
    const std::vector<uint8_t> bgra(16, 0);
    std::vector<uint8_t> pixels = bgra;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 255;
        pixels[i + 3] = 255;
    }
    return getPictureService()->getImageOrError(core::Y4Picture::fromBytes(image::encode_png(pixels.data(), {2, 2})));
}

TEST_F(PdfGraphicsContextOutputTest, TextsOfAContextOnAPageFollowItsGraphics)
{
    const core::ComPtr<IGraphicsBrush> black = createSolidBrush(0xFF000000);
    const std::string all = writtenBy([&] {
        context->setClipRect({0, 0, 300, 300}, kClipIntersect);
        context->drawText(u"Chart", -1, 60, 80, textFont(*context), *black, false);
        context->drawLine(pen(), 0, 0, 10, 10);
        pdfContext->finishInto();
    });
    const size_t closed = all.find(" l S Q  Q Q  Q Q ");
    ASSERT_NE(closed, std::string::npos) << all;
    const size_t text = all.find("BT");
    ASSERT_NE(text, std::string::npos) << all;
    EXPECT_GT(text, closed) << all;  // after the context's bracket and clips
    EXPECT_FALSE(painter->currentPage().fontsUsed.empty());
    EXPECT_TRUE(balanced(all)) << all;
}

// A nested context's texts are drawn with its group, wherever the group is drawn; the group
// lists the fonts they use and sets their colour whatever colour is in force where it is drawn.
TEST_F(PdfGraphicsContextOutputTest, TextsOfANestedContextStayInItsGroup)
{
    const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
    const core::ComPtr<IGraphicsBrush> red = createSolidBrush(0xFFFF0000);
    const std::string page = writtenBy([&] {
        graphicsOf(nested)->drawText(u"Label", -1, 60, 80, textFont(*context), *red, false);
    });
    EXPECT_EQ(page, "");
    EXPECT_TRUE(painter->currentPage().fontsUsed.empty());
    pdfContext->drawSubContextWithOpacity(*nested, 1);
    const PDFPageResources& group = painter->groups().at("group0");
    EXPECT_NE(group.content.find("BT"), std::string::npos) << group.content;
    EXPECT_NE(group.content.find("1.00 0.00 0.00 scn"), std::string::npos) << group.content;
    EXPECT_FALSE(group.fontsUsed.empty());
    // The page is still black where the group is not: its own red text sets red.
    const std::string after = writtenBy([&] { painter->selectFont(core::Font(), 0x0000FF, false, nullptr); });
    EXPECT_NE(after.find("1.00 0.00 0.00 scn"), std::string::npos) << after;
}

TEST_F(PdfGraphicsContextOutputTest, ImagesArePlacedOverTheirRectangleThroughTheWorldTransform)
{
    const core::ComPtr<image::IPictureImage> image = redImage();
    const std::string drawn = drawnBy([&] { context->drawImage(*image, {60, 80}, {120, 160}); });
    // The unit square over 7.2 to 21.6 points across and 67.2 to 86.4 up, its first row at the top.
    const size_t cm = drawn.find(" cm /");
    ASSERT_NE(cm, std::string::npos) << drawn;
    std::istringstream numbers(drawn.substr(drawn.rfind('q', cm) + 1, cm));
    const double expected[] = {14.4, 0, 0, 19.2, 7.2, 67.2};
    for (double want : expected) {
        double got = NAN;
        numbers >> got;
        EXPECT_NEAR(got, want, 0.001) << drawn;
    }
    EXPECT_EQ(painter->currentPage().imagesUsed.size(), 1u);
}

TEST_F(PdfGraphicsContextOutputTest, ImagesOfASizedContextBelongToItsGroup)
{
    const core::ComPtr<IGraphicsContext> tile = pdfContext->createSubContextSized(10, 10);
    const core::ComPtr<image::IPictureImage> image = redImage();
    tile->drawImage(*image, {0, 0}, {2, 2});
    pdfContext->drawSubContextWithOpacity(*pdfOf(*tile), 1);
    EXPECT_TRUE(painter->currentPage().imagesUsed.empty());
    const PDFPageResources& group = painter->groups().at("group0");
    EXPECT_EQ(group.imagesUsed.size(), 1u);
    EXPECT_NE(group.content.find(" cm /"), std::string::npos) << group.content;
}

}  // namespace
}  // namespace tabra::test
