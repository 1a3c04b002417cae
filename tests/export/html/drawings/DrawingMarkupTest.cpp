// The image maps of the web-client form and the data URLs of drawings: AREA shapes, links and
// tooltips, and SVG as UTF-8 bytes.
#include "export/html/drawings/DrawingMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Utf.h"
#include "export/html/drawings/EmbeddedChartFakes.h"
#include "export/html/svg/SvgDataUrl.h"

namespace tabra::html {
namespace {

std::string narrow(const std::u16string& text) { return core::utf16_to_utf8(text); }

// Counts the commas and adds one, so it suits lists without a trailing comma. The text may run on
// past the closing quote, as long as no further comma follows.
size_t numbersIn(const std::u16string& text)
{
    return size_t(std::count(text.begin(), text.end(), u',')) + 1;
}

TEST(DrawingMarkupTest, AreaShapesOfLinesEllipsesAndBoxes)
{
    struct Case {
        uint32_t kind;
        core::Rect rect;
        core::Point p1, p2;
        const char* expected;
    };
    // A line becomes a four-cornered band reaching 4 pixels to each side of it. A flat line at y
    // 20 gives the edges y 16 and y 24, an upright one at x 10 gives x 6 and x 14. The points are
    // taken relative to the rectangle's origin: in the third case (5,5) and (55,15) less (5,5) are
    // (0,0) and (50,10), so a corner may be negative, here 0,-4.
    const Case cases[] = {
        {kLineDrawing, {0, 0, 60, 30}, {10, 20}, {50, 20}, "poly\" coords=\"10,16,50,16,50,24,10,24,"},
        {kLineDrawing, {0, 0, 60, 30}, {10, 5}, {10, 25}, "poly\" coords=\"6,5,14,5,14,25,6,25,"},
        {kLineDrawing, {5, 5, 60, 30}, {5, 5}, {55, 15}, "poly\" coords=\"0,-4,50,6,50,14,0,4,"},
        {kRectangleDrawing, {0, 0, 30, 20}, {}, {}, "rect\" coords=\"0,0,30,20"},
    };
    for (const Case& c : cases) EXPECT_EQ(narrow(areaShape(c.kind, c.rect, c.p1, c.p2)), c.expected);
    // 36 segments, one more for each further 100 pixels of the smaller side beyond 200; the last
    // point repeats the first.
    const std::u16string large = areaShape(kEllipseDrawing, {0, 0, 300, 250}, {}, {});
    // The smaller side counts: 250 is 50 beyond 200, and a begun hundred adds a segment, which
    // makes 37 segments and 38 points of two numbers each.
    EXPECT_EQ(numbersIn(large.substr(large.find(u"coords=\"") + 8)), 2u * 38);
    const std::u16string small = areaShape(kEllipseDrawing, {0, 0, 150, 150}, {}, {});
    EXPECT_EQ(numbersIn(small.substr(small.find(u"coords=\"") + 8)), 2u * 37);
    // The outline starts at the rightmost point, halfway down: x 150, y 75 in a box of 150 by 150.
    EXPECT_NE(small.find(u"coords=\"150,75,"), std::u16string::npos);
}

TEST(DrawingMarkupTest, AreasLinkOrSayTheyDoNot)
{
    // Shared by all calls below: d is the position at which areaLink appended the value, so the
    // numbers run on from call to call. An empty value and one written as r append nothing, which
    // is why the last link gets d=2.
    std::vector<core::Value> values;
    EXPECT_EQ(narrow(areaLink(core::Value(), nullptr, values)), " nohref");
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(narrow(areaLink(core::Value(u"detail"), nullptr, values)),
              " href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" d=0");
    EXPECT_EQ(narrow(areaLink(core::Value(core::Numeric(4)), nullptr, values)),
              " href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" d=1");
    EXPECT_EQ(values.size(), 2u);
    // A value the host's extension stands for by a reference goes as that reference and is not
    // kept; one it refuses is indexed as before.
    const core::ComPtr<test::FakeValueReferences> references(new core::Object<test::FakeValueReferences>());
    EXPECT_EQ(narrow(areaLink(core::Value(core::Numeric(42)), references.get(), values)),
              " href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" r=42");
    EXPECT_EQ(narrow(areaLink(core::Value(u"detail"), references.get(), values)),
              " href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" d=2");
    EXPECT_EQ(values.size(), 3u);
}

TEST(DrawingMarkupTest, ChartHotAreasCarryEscapedTooltips)
{
    HtmlChartHotAreas hot;
    hot[5].push_back({{{1, 2}, {3, 4}, {5, 6}}, core::Value(u"x"), u"Tom & \"Jerry\" <3 'ok'"});
    hot[5].push_back({{{0, 0}, {1, 1}}, core::Value(), u""});
    std::vector<uint32_t> ids{5};
    // An entry from before the call must be gone afterwards: were it kept, the first area would
    // get d=1 and two values would remain.
    std::vector<core::Value> values{core::Value(u"left over from the last pass")};
    DrawingMarkupContext context;
    context.mode = kWebClientLayout;
    context.chartHotAreas = &hot;
    context.imageMapIds = &ids;
    context.detailValues = &values;
    std::u16string out;
    writeImageMaps(context, {}, out);
    EXPECT_EQ(narrow(out),
              "<map name=chart5 did=5>"
              "<area shape=\"poly\" coords=\"1,2,3,4,5,6\" href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\" d=0"
              " title=\"Tom &amp; &quot;Jerry&quot; &lt;3 &#39;ok&#39;\">"
              "<area shape=\"poly\" coords=\"0,0,1,1\" nohref>"
              "</map>");
    // One value for two areas, as the area with the empty value has no link and no title.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_TRUE(values[0].isString());
}

TEST(DrawingMarkupTest, SvgGoesIntoDataUrlsAsUtf8)
{
    // The two characters are five bytes in UTF-8, C3 A9 and E2 82 AC. The first three give w6ni,
    // the remaining two gqw and one padding sign.
    EXPECT_EQ(narrow(svg::svgDataUrl(u"\u00E9\u20AC")), "data:image/svg+xml;charset=utf-8;base64,w6nigqw=");
    EXPECT_EQ(narrow(svg::base64Text(std::vector<uint8_t>{'a', 'b'})), "YWI=");
    EXPECT_EQ(narrow(svg::base64Text(std::vector<uint8_t>{'a', 'b', 'c'})), "YWJj");
    EXPECT_EQ(narrow(svg::base64Text(std::vector<uint8_t>{})), "");
}

}  // namespace
}  // namespace tabra::html
