// Drawings placed on the page layers of the CSS writers by a real layouter and drawing renderer:
// their positioned DIVs, their IMG tags and the image maps of the web-client form.
#include "export/html/drawings/DrawingMarkup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "export/html/svg/SVGGraphicsContext.h"
#include "image/ImageServices.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/render/DrawingRenderer.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {
namespace {

std::string narrow(const std::u16string& text) { return core::utf16_to_utf8(text); }

class DrawingLayersTest : public test::LayouterFixture {
protected:
    void SetUp() override
    {
        image::register_image_services(process_.process());
        for (const auto& [id, creator] :
             {std::pair{DrawingItem::kClassId, &DrawingItem::creator}, {PictureHolder::kClassId, &PictureHolder::creator},
              {DrawingRenderer::kClassId, &DrawingRenderer::creator},
              {SVGGraphicsContext::kClassId, &SVGGraphicsContext::creator}})
            process_.process().registerClass({.clsid = id, .creator = creator});
        bind();
        renderer = core::query<IDrawingRenderer>(createDrawingRenderer().get());
        ASSERT_TRUE(renderer);
        renderer->setTarget(document.get(), layouter->getMetrics(), measure.get(), layouter.get());
        painter = core::query<IDrawingPainter>(renderer);
        rectangle = DrawingItem::create();
        rectangle->initialize(document.get(), kRectangleDrawing);
        rectangle->setAnchor({{1, 1, 0, 0}, {3, 3, 0, 0}});
        document->insertDrawing(rectangle.get(), nullptr, false);
        context.document = document.get();
        context.layouter = layouter.get();
        context.painter = painter.get();
        context.imageMapIds = &imageMapIds;
        context.detailValues = &detailValues;
        context.chartSvgs = &chartSvgs;
    }
    void TearDown() override
    {
        rectangle.reset();
        painter.reset();
        renderer.reset();
        LayouterFixture::TearDown();
    }

    core::ComPtr<IDrawingRenderer> renderer;
    core::ComPtr<IDrawingPainter> painter;
    core::ComPtr<DrawingItem> rectangle;
    std::vector<uint32_t> imageMapIds;
    std::vector<core::Value> detailValues;
    HtmlChartSvgs chartSvgs;
    DrawingMarkupContext context;
};

TEST_F(DrawingLayersTest, TheWebClientFormPlacesTheDrawingAndItsImageMap)
{
    context.mode = kWebClientLayout;
    const core::Rect view = layouter->anchorRectToViewRect(anchorsOf(rectangle->getAnchor()), false);
    std::u16string out;
    writeDrawings(context, {rectangle}, {}, out);
    const std::string id = std::to_string(rectangle->getId());
    const std::string text = narrow(out);
    EXPECT_EQ(text.rfind("<div style=\"position:absolute;padding:0px;left:", 0), 0u) << text;
    EXPECT_NE(text.find("px;width:" + std::to_string(view.width()) + "px;height:" + std::to_string(view.height()) +
                        "px;\" did=\"" + id + "\"><IMG SRC = \"\" class=\"chartImage\" ALT = \"\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" dr=2 USEMAP=\"#chart" + id + "\" hidefocus=\"true\"></div>"), std::string::npos) << text;
    // The area of a drawing without a value: no link, and said so once, apart from the others.
    EXPECT_NE(text.find("<map name=chart" + id + "><area shape=\"rect\" coords=\"0,0," + std::to_string(view.width()) +
                        "," + std::to_string(view.height()) + "\" nohref did=" + id + "></map>"),
              std::string::npos)
        << text;
    EXPECT_EQ(imageMapIds, std::vector<uint32_t>{rectangle->getId()});
}

TEST_F(DrawingLayersTest, ADrawingOutsideThePageCellsIsLeftOut)
{
    context.mode = kPageLayout;
    DrawingLayerPlacement placement;
    placement.clipCells = core::Rect{5, 5, 9, 9};
    std::u16string out;
    writeDrawings(context, {rectangle}, placement, out);
    EXPECT_EQ(out, u"");
    placement.clipCells = core::Rect{3, 3, 9, 9};
    writeDrawings(context, {rectangle}, placement, out);
    EXPECT_NE(out.find(u"<div style="), std::u16string::npos);
    EXPECT_EQ(out.find(u"<map"), std::u16string::npos);
}

TEST_F(DrawingLayersTest, TheDrawingsSvgIsACompleteDocument)
{
    core::Rect bounds;
    const std::u16string svg = renderDrawingSvg(context, *rectangle, bounds);
    EXPECT_EQ(svg.rfind(u"<svg baseProfile=\"full\"", 0), 0u);
    EXPECT_NE(svg.find(u" display=\"block\""), std::u16string::npos);
    EXPECT_NE(svg.find(u"</svg>\n"), std::u16string::npos);
    EXPECT_GT(bounds.width(), 0);
}

}  // namespace
}  // namespace tabra::html
