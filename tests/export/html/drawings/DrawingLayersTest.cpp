// Drawings placed on the page layers of the CSS writers by a real layouter and drawing renderer:
// their positioned DIVs, their IMG tags and the image maps of the web-client form.
#include "export/html/drawings/DrawingMarkup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Utf.h"
#include "export/html/css/ImageFiles.h"
#include "export/html/css/RecordingPictureUrlProvider.h"
#include "export/html/drawings/EmbeddedChartFakes.h"
#include "export/html/svg/SVGGraphicsContext.h"
#include "image/ImageServices.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/render/DrawingRenderer.h"
#include "model/drawing/DrawingItem.h"
#include "model/DocumentTestSupport.h"
#include "model/interface/IDocumentChangeSource.h"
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
        service = test::registerEmbeddedObjectService(process_.process());
    }
    void TearDown() override
    {
        chart.reset();
        chartObject.reset();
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
    test::FakeEmbeddedObjectService* service = nullptr;
    core::ComPtr<test::FakeChartObject> chartObject;
    core::ComPtr<DrawingItem> chart;

    // An embedded-object drawing holding a chart object of the class.
    void addChart(const GUID& classId = kChartClassId)
    {
        chartObject = test::makeChartObject();
        chartObject->classId = classId;
        chart = DrawingItem::create();
        chart->initialize(document.get(), kEmbeddedObjectDrawing);
        chart->setAnchor({{4, 1, 0, 0}, {6, 4, 0, 0}});
        chart->setDataSource(static_cast<ISelfRenderingObject*>(chartObject.get()));
        document->insertDrawing(chart.get(), nullptr, false);
    }
    std::string chartId() const { return std::to_string(chart->getId()); }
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

TEST_F(DrawingLayersTest, AChartsSvgIsDrawnByTheEmbeddedObjectServiceAtThePagesZoom)
{
    addChart();
    core::Rect bounds;
    const std::u16string svg = renderDrawingSvg(context, *chart, bounds);
    ASSERT_EQ(service->calls.size(), 1u);
    const auto& call = service->calls[0];
    EXPECT_GT(call.scale, 0.f);
    EXPECT_EQ(call.zoomWhileDrawn, std::lround(call.scale * 100));
    EXPECT_TRUE(call.displayBlock);
    EXPECT_FALSE(call.blackAndWhite);
    EXPECT_GT(call.rect.width(), 0);
    // The object's own zoom comes back; what it drew is in the document, in its colour.
    EXPECT_EQ(chartObject->zoom, 55);
    EXPECT_NE(svg.find(u"fill:rgb(0,160,0)"), std::u16string::npos) << narrow(svg);
    // The drawing's outline is drawn over it.
    EXPECT_NE(svg.find(u"<polyline"), std::u16string::npos) << narrow(svg);
    EXPECT_NE(svg.find(u"</svg>"), std::u16string::npos);
}

TEST_F(DrawingLayersTest, TheWebClientFormInlinesAChartThePlatformDoesNotShowItself)
{
    addChart();
    context.mode = kWebClientLayout;
    std::u16string out;
    writeDrawings(context, {chart}, {}, out);
    std::string text = narrow(out);
    EXPECT_NE(text.find("background-image:url('data:image/svg+xml;charset=utf-8;base64,"), std::string::npos) << text;
    EXPECT_NE(text.find("');\" did=\"" + chartId() + "\" class=\"tbr_chrt\"></div>"), std::string::npos) << text;
    ASSERT_EQ(chartSvgs.count(chart->getId()), 1u);
    EXPECT_TRUE(chartSvgs[chart->getId()].svg.empty());
    EXPECT_TRUE(imageMapIds.empty());

    // A kind the platform knows: the SVG goes to the host only, the layer stays empty and the
    // chart gets its image map.
    service->knownKind = true;
    chartSvgs.clear();
    out.clear();
    writeDrawings(context, {chart}, {}, out);
    text = narrow(out);
    EXPECT_EQ(text.find("background-image"), std::string::npos) << text;
    EXPECT_NE(text.find("px;\" did=\"" + chartId() + "\" class=\"tbr_chrt\"></div><map name=chart" + chartId()),
              std::string::npos)
        << text;
    ASSERT_EQ(chartSvgs.count(chart->getId()), 1u);
    EXPECT_NE(chartSvgs[chart->getId()].svg.find(u"<svg"), std::u16string::npos);
    EXPECT_EQ(imageMapIds, std::vector<uint32_t>{chart->getId()});
}

TEST_F(DrawingLayersTest, TheHostSaysWhetherAKeptChartHasDetails)
{
    addChart();
    // A kind the platform shows itself: the chart's SVG is kept for the host with its flag.
    service->knownKind = true;
    context.mode = kWebClientLayout;
    const auto keptFlag = [&] {
        chartSvgs.clear();
        std::u16string out;
        writeDrawings(context, {chart}, {}, out);
        EXPECT_EQ(chartSvgs.count(chart->getId()), 1u);
        return chartSvgs[chart->getId()].hasDetails;
    };
    chartObject->chartIndex = 2;
    EXPECT_FALSE(keptFlag()) << "no link factory";

    core::ComPtr<IRowSource> sourceObject;
    ASSERT_EQ(core::create_plain<test::FakeLinkedSource>(IRowSource::iid, sourceObject.putVoid()), S_OK);
    auto* source = static_cast<test::FakeLinkedSource*>(sourceObject.get());
    source->base = document.get();
    document->setDistributedKey({1, 2});
    core::query<IDocumentChangeSource>(document)->attachChangeSource(sourceObject.get());
    ASSERT_TRUE(document->getLinkFactory());

    struct Case {
        int32_t chartIndex;
        ChartDetails answer;
        bool expected;
    };
    for (const Case& c : {Case{2, {true, false}, true}, Case{2, {true, true}, false}, Case{0, {false, false}, false},
                          Case{0, {false, true}, false}, Case{-1, {true, false}, false}}) {
        chartObject->chartIndex = c.chartIndex;
        source->details = c.answer;
        source->detailQuestions.clear();
        EXPECT_EQ(keptFlag(), c.expected) << c.chartIndex << " " << c.answer.available << c.answer.withheld;
        const std::vector<std::pair<uint32_t, int32_t>> asked =
            c.chartIndex == -1 ? std::vector<std::pair<uint32_t, int32_t>>{}
                               : std::vector<std::pair<uint32_t, int32_t>>{{chart->getId(), c.chartIndex}};
        EXPECT_EQ(source->detailQuestions, asked);
    }
    EXPECT_EQ(chart->getChartIndex(), -1);
    EXPECT_EQ(rectangle->getChartIndex(), -1) << "not a chart";
}

TEST_F(DrawingLayersTest, AnObjectWithTheChartInterfaceButAnotherClassIsAPicture)
{
    addChart(kTabraDocumentClassId);
    context.mode = kWebClientLayout;
    std::u16string out;
    writeDrawings(context, {chart}, {}, out);
    const std::string text = narrow(out);
    EXPECT_EQ(text.find("background-image"), std::string::npos) << text;
    EXPECT_NE(text.find("class=\"tbr_chrt\"><IMG SRC = \"\" class=\"chartImage\""), std::string::npos) << text;
    EXPECT_TRUE(chartSvgs.empty());
}

TEST_F(DrawingLayersTest, ThePageLayoutsChartIsTheHostsUrlOfItsSvg)
{
    addChart();
    test::RecordingPictureUrlProvider provider(u"charts/7.svg");
    ImageFileOptions options;
    options.mode = kPageLayout;
    options.urlSources.urlProvider = &provider;
    ImageFiles images(options);
    PictureFileMap files;
    ImageFileCounters counters;
    context.mode = kPageLayout;
    context.images = &images;
    context.pictureFiles = &files;
    context.counters = &counters;
    std::u16string out;
    writeDrawings(context, {chart}, {}, out);
    EXPECT_NE(narrow(out).find("class=\"tbr_chrt\"><IMG SRC = \"charts/7.svg\" class=\"chartImage\" ALT = \"\""),
              std::string::npos)
        << narrow(out);
    ASSERT_EQ(provider.pictures.size(), 1u);
    const std::vector<uint8_t>& bytes = provider.pictures[0].bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "<svg");

    // Without a source of URLs the table layout's chart has no reference.
    options.urlSources = {};
    ImageFiles noSources(options);
    context.mode = kTableLayout;
    context.images = &noSources;
    out.clear();
    writeDrawingImage(context, *chart, layouter->anchorRectToViewRect(anchorsOf(chart->getAnchor()), false),
                      chart->getAnchor(), {}, out);
    EXPECT_EQ(narrow(out).rfind("<IMG SRC = \"\" ALT = \"\" width = ", 0), 0u) << narrow(out);
}

TEST_F(DrawingLayersTest, ImageMapLinksCarryTheExtensionsReferences)
{
    test::registerValueReferences(process_.process());
    rectangle->getContent().setValue(core::Value(core::Numeric(42)));
    context.mode = kWebClientLayout;
    std::u16string out;
    writeDrawings(context, {rectangle}, {}, out);
    const std::string text = narrow(out);
    EXPECT_NE(text.find("\" href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" r=42 did=" + std::to_string(rectangle->getId()) +
                        ">"),
              std::string::npos)
        << text;
    EXPECT_TRUE(detailValues.empty());
}

}  // namespace
}  // namespace tabra::html
